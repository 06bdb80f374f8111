// Works out real moves on a board that the game wrote into its save file, so
// that take.sh can click or type them like a player.
//
// node moves.mjs jadestack SAVE GEOMETRY MATCHES
//   MATCHES pairs of free matching tiles, one "x y" line (canvas units) per
//   tile, then one more free tile to leave selected. Upper tiles go first, and
//   a pair is taken only when the board still holds a free pair after it.
//   GEOMETRY is the output of the game's jadestack-board-geometry tool.
// node moves.mjs quadrille SAVE
//   Where the next fourteen cards of a Poker Hands deck go, one "x y" line per
//   card in deck order: the top row and the left column are filled with the
//   cards that make the best two hands, the rest go to five other places.
// node moves.mjs pairfinder SAVE
//   The place labels of the cards, one set per line, in set order, such as
//   "A1 C3".
import { readFileSync } from "node:fs";

const [, , game, savePath, ...rest] = process.argv;
const save = JSON.parse(readFileSync(savePath, "utf8"));
const board = save.Games?.[game];
if (!board) {
  console.error(`moves: the save file holds no ${game} board`);
  process.exit(1);
}

// The board's layout as the game places it: its slots, its tiles' rectangles
// and the tables of the freedom rule, from the JSON that the game's
// jadestack-board-geometry tool writes.
function jadestackLayout(round, geometryPath) {
  const { Layouts } = JSON.parse(readFileSync(geometryPath, "utf8"));
  const name = round.Layout ?? Layouts[0].Name;
  const layout = Layouts.find((l) => l.Name === name);
  if (!layout) {
    console.error(`moves: ${geometryPath} has no layout named ${name}`);
    process.exit(1);
  }
  return layout;
}

function jadestackMoves(round, geometryPath, matches) {
  const layout = jadestackLayout(round, geometryPath);
  const kinds = round.Board.Kinds;
  const removed = [...round.Board.Removed];
  const gone = (tiles) => tiles.every((t) => removed[t]);
  const isFree = (t) => !removed[t] && gone(layout.Above[t]) && (gone(layout.LeftOf[t]) || gone(layout.RightOf[t]));
  const freePairs = () => {
    const free = kinds.map((_, t) => t).filter(isFree);
    const pairs = [];
    for (const a of free) for (const b of free) if (a < b && kinds[a] === kinds[b]) pairs.push([a, b]);
    const z = (t) => layout.Slots[t][2];
    return pairs.sort((p, q) => z(q[0]) + z(q[1]) - z(p[0]) - z(p[1]));
  };
  const centre = (t) => {
    const [x, y, w, h] = layout.Rects[t];
    return `${Math.round(x + w / 2)} ${Math.round(y + h / 2)}`;
  };
  const lines = [];
  for (let n = 0; n < matches; ++n) {
    const pair = freePairs().find(([a, b]) => {
      removed[a] = removed[b] = true;
      const stillPlayable = freePairs().length > 0;
      removed[a] = removed[b] = false;
      return stillPlayable;
    });
    if (!pair) break;
    removed[pair[0]] = removed[pair[1]] = true;
    lines.push(centre(pair[0]), centre(pair[1]));
  }
  const [last] = freePairs();
  if (last) lines.push(centre(last[0]));
  return lines;
}

// A rough order of poker hands, enough to prefer a pair to nothing and a
// flush to a pair.
function pokerValue(cards) {
  const counts = new Map();
  for (const c of cards) counts.set(c.Rank, (counts.get(c.Rank) ?? 0) + 1);
  const groups = [...counts.values()].sort((a, b) => b - a);
  const ranks = [...counts.keys()].sort((a, b) => a - b);
  const flush = cards.every((c) => c.Suit === cards[0].Suit);
  const run = ranks.length === 5 && (ranks[4] - ranks[0] === 4 || ranks.join() === "2,3,4,5,14");
  if (run && flush) return 9;
  if (groups[0] === 4) return 8;
  if (groups[0] === 3 && groups[1] === 2) return 7;
  if (flush) return 6;
  if (run) return 5;
  if (groups[0] === 3) return 4;
  if (groups[0] === 2 && groups[1] === 2) return 3;
  return groups[0] === 2 ? 2 : 0;
}

function quadrillePlaces(round) {
  const row = [0, 1, 2, 3, 4], column = [0, 5, 10, 15, 20];
  const places = [...new Set([...row, ...column]), 6, 12, 18, 8, 21];
  const cards = round.Deck.slice(0, places.length);
  const value = (order) => {
    const at = (place) => cards[order[places.indexOf(place)]];
    return pokerValue(row.map(at)) + pokerValue(column.map(at));
  };
  // Random orders, best kept: fourteen cards leave too many orders to try them all.
  let best = cards.map((_, i) => i);
  for (let trial = 0; trial < 20000; ++trial) {
    const order = [...best];
    for (let i = order.length - 1; i > 0; --i) {
      const j = Math.floor(Math.random() * (i + 1));
      [order[i], order[j]] = [order[j], order[i]];
    }
    if (value(order) > value(best)) best = order;
  }
  // best[k] is the card at places[k]; the cards come in deck order.
  const placeOf = new Map(best.map((card, k) => [card, places[k]]));
  return cards.map((_, card) => {
    const place = placeOf.get(card);
    const [r, c] = [Math.floor(place / 5), place % 5];
    return `${Math.round(50 + c * 142.8 + 67)} ${266 + r * 120 + 56}`;
  });
}

function pairfinderSets(round) {
  const label = (i) => String.fromCharCode(65 + (i % round.Columns)) + (Math.floor(i / round.Columns) + 1);
  const sets = new Map();
  round.Cards.forEach((card, i) => {
    if (!sets.has(card.Set)) sets.set(card.Set, []);
    sets.get(card.Set).push(label(i));
  });
  return [...sets.keys()].sort((a, b) => a - b).map((k) => sets.get(k).join(" "));
}

if (game === "jadestack") console.log(jadestackMoves(board, rest[0], Number(rest[1] ?? 8)).join("\n"));
else if (game === "quadrille") console.log(quadrillePlaces(board).join("\n"));
else if (game === "pairfinder") console.log(pairfinderSets(board).join("\n"));
else {
  console.error(`moves: no moves for ${game}`);
  process.exit(1);
}
