// Leaves a Jadestack board in a save file with only PAIRS pairs of one kind,
// each tile free, far from the others on the lowest layer, so that a player
// can take them in any order and the last one clears the board. Prints the
// tiles' places, one "x y" line (canvas units) per tile, in the order to click.
//   node keep-pairs.mjs SAVE GEOMETRY PAIRS
// GEOMETRY is the output of the game's jadestack-board-geometry tool.
import { readFileSync, writeFileSync } from "node:fs";

const [, , savePath, geometryPath, pairsText] = process.argv;
const save = JSON.parse(readFileSync(savePath, "utf8"));
const round = save.Games?.jadestack;
if (!round) {
  console.error("keep-pairs: the save file holds no jadestack board");
  process.exit(1);
}
const layout = JSON.parse(readFileSync(geometryPath, "utf8")).Layouts.find((l) => l.Name === (round.Layout ?? "Classic"));
const wanted = 2 * Number(pairsText);
const kept = [];
const touches = (a, b) => layout.LeftOf[a].includes(b) || layout.RightOf[a].includes(b) || layout.Above[a].includes(b);
for (let t = 0; t < layout.Slots.length && kept.length < wanted; ++t)
  if (layout.Slots[t][2] === 0 && kept.every((k) => !touches(t, k) && !touches(k, t))) kept.push(t);
if (kept.length < wanted) {
  console.error(`keep-pairs: found only ${kept.length} tiles apart`);
  process.exit(1);
}
const kind = round.Board.Kinds[kept[0]];
round.Board.Removed = round.Board.Removed.map((_, t) => !kept.includes(t));
for (const t of kept) round.Board.Kinds[t] = kind;
writeFileSync(savePath, JSON.stringify(save, null, 2));
for (const t of kept) {
  const [x, y, w, h] = layout.Rects[t];
  console.log(`${Math.round(x + w / 2)} ${Math.round(y + h / 2)}`);
}
