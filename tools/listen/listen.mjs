// Plays the real game by ear: see README.md beside this file.
//   node tools/listen/listen.mjs GAME OUT_DIR [RUN...]
// RUN is one of keys-village, keys-jadestack, keys-quadrille, keys-pairfinder,
// switch-jadestack, switch-quadrille, switch-pairfinder (default: all of them,
// each on its own X server, all at once). Each run writes OUT_DIR/RUN/: the
// heard utterances and sent keys (record.jsonl), the service's full log, and
// summary.json; the last line printed sums them up.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startWorld, sleep } from "./world.mjs";
import * as play from "./players.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");
const [game, out, ...asked] = process.argv.slice(2);
if (!game || !out) {
  console.error("usage: node tools/listen/listen.mjs GAME OUT_DIR [RUN...]");
  process.exit(2);
}
const runs = {
  "keys-village": { player: "keys", games: ["build"] },
  "keys-jadestack": { player: "keys", games: ["jadestack"] },
  "keys-quadrille": { player: "keys", games: ["quadrille"] },
  "keys-pairfinder": { player: "keys", games: ["pairfinder"] },
  "switch-jadestack": { player: "switch", games: ["build", "jadestack"] },
  "switch-quadrille": { player: "switch", games: ["quadrille"] },
  "switch-pairfinder": { player: "switch", games: ["pairfinder"] },
};
const chosen = asked.length ? asked : Object.keys(runs);
for (const name of chosen) if (!runs[name]) throw new Error(`no run called ${name}`);

// A small random generator with a seed, so a run's latenesses can be told again.
function mulberry(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

async function run(name) {
  const { player: kind, games } = runs[name];
  const dir = path.resolve(out, name);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const recordFile = fs.createWriteStream(path.join(dir, "record.jsonl"));
  const started = Date.now();
  const record = (e) => recordFile.write(JSON.stringify({ t: ((Date.now() - started) / 1000).toFixed(3), ...e }) + "\n");
  const log = (text) => record({ note: text });

  // The village of the screenshots (stores to build with), speech on; Pairfinder set to one
  // player and sets of two cards that are the same, nothing shown first and no surprises.
  const village = JSON.parse(fs.readFileSync(path.join(repo, "tools/screenshots/village.json"), "utf8"));
  village.Settings = { ...village.Settings, Speech: true, OneButton: "Off" };
  const dwell = Number(process.env.LISTEN_DWELL ?? 5);
  if (kind === "switch") Object.assign(village.Settings, { OneButton: "Slow", Dwell: dwell });
  village.Choices.pairfinder = {
    Mode: "Alone",
    Kind: "SamePicture",
    Face: "Pictures",
    SetSize: 2,
    Pack: "Nature",
    LookFirst: false,
    SurpriseCards: false,
  };
  const save = path.join(dir, "save.json");
  fs.writeFileSync(save, JSON.stringify(village, null, 2));

  const world = await startWorld({ repo, game, dir, save, record });
  const choices = new play.Choices(record);
  const seed = Number(process.env.LISTEN_SEED ?? Date.now() % 100000) + name.length;
  const player =
    kind === "keys" ? new play.KeyboardPlayer(world, choices) : new play.SwitchPlayer(world, choices, mulberry(seed), dwell);
  const summary = { run: name, player: kind, seed, games: {}, error: undefined };
  try {
    await world.ears.waitFor(() => true, { what: "the game's first words", timeout: 20000 });
    await world.ears.settle(0, 1500);
    for (const g of games) {
      const at = Date.now();
      if (g === "build") summary.games.build = { building: await play.build(player, world.ears) };
      if (g === "jadestack") {
        await play.openGame(player, "Jadestack", world.ears);
        summary.games.jadestack = await play.jadestack(player, world.ears, log);
      }
      if (g === "quadrille") {
        await play.openGame(player, "Quadrille", world.ears);
        summary.games.quadrille = { placed: await play.quadrille(player, world.ears) };
      }
      if (g === "pairfinder") {
        await play.openGame(player, "Pairfinder", world.ears);
        summary.games.pairfinder = await play.pairfinder(player, world.ears, log, { byLabel: kind === "keys" });
      }
      if (g !== "build") {
        await world.ears.settle(world.ears.mark(), 1500);
        summary.games[g].end = world.ears.heard
          .slice(-12)
          .filter((u) => u.kind === "event")
          .map((u) => u.text);
        await play.leaveRound(player);
      }
      summary.games[g].seconds = Math.round((Date.now() - at) / 1000);
    }
    summary.quit = await play.quit(player, world.ears, world);
  } catch (error) {
    summary.error = String(error.message ?? error);
    record({ error: summary.error });
  }
  summary.seconds = Math.round((Date.now() - started) / 1000);
  summary.presses = world.keys.sent;
  summary.choices = choices.count;
  summary.wrong = choices.wrong;
  if (kind === "switch") {
    const l = player.lateness;
    summary.lateMs = { min: Math.min(...l), max: Math.max(...l), mean: Math.round(l.reduce((a, b) => a + b, 0) / l.length) };
  }
  summary.utterances = world.ears.heard.length;
  await world.stop();
  recordFile.end();
  fs.writeFileSync(path.join(dir, "summary.json"), JSON.stringify(summary, null, 2));
  console.log(JSON.stringify(summary));
  return summary;
}

const results = await Promise.all(chosen.map((name) => run(name)));
const bad = results.filter((r) => r.error || r.wrong.length || !r.quit);
console.log(`listen: ${results.length} runs, ${bad.length} with a fault`);
process.exit(bad.length ? 1 : 0);
