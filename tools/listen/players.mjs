// Two players who cannot see the screen: one with the keyboard (Tab, Enter,
// Escape and a card's place typed as a letter and a number), one with a
// single switch (Space only) on the one-button ring, who presses a little
// late every time. Both decide only from what they hear.
import { sleep } from "./world.mjs";

const tileKind = (text) => /^(.+?) tile, row \d+, column \d+, layer \d+/.exec(text)?.[1];
const isTile = (u) => u.kind === "move" && tileKind(u.text) !== undefined;
const emptyPlace = /^Row \d+, column \d+, empty$/;

export class Choices {
  constructor(record) {
    this.record = record;
    this.count = 0;
    this.wrong = [];
  }

  // Notes a choice and whether what the game then said matches what was meant.
  check(meant, heard, ok) {
    ++this.count;
    this.record({ choice: meant, heard, ok });
    if (!ok) this.wrong.push({ meant, heard });
  }
}

// The keyboard player: moves the focus with Tab until it hears the target it wants, then Enter.
export class KeyboardPlayer {
  constructor(world, choices) {
    this.world = world;
    this.ears = world.ears;
    this.keys = world.keys;
    this.choices = choices;
  }

  // Tabs until the focus is on a target `test` accepts (at most `limit` presses); true when it got there.
  async focus(test, what, limit = 60) {
    const last = this.ears.lastMove();
    if (last && test(last.text)) return last;
    // A move the screen makes by itself (after a match, say) may still be on its way.
    const since = Date.now();
    const late = await this.ears
      .waitFor((h) => h.kind === "move", { from: this.ears.mark(), what: "a move", timeout: 2500 })
      .catch(() => undefined);
    if (late) {
      await this.ears.settle(late.index, 250, 3000);
      const waited = Date.now() - since;
      if (waited > 1000) this.choices.record({ note: `the focus's move was said ${waited} ms late` });
      if (test(this.ears.lastMove().text)) return this.ears.lastMove();
    }
    for (let i = 0; i < limit; ++i) {
      const from = this.ears.mark();
      await this.keys.press("Tab");
      const u = await this.ears.waitFor((h) => h.kind === "move", { from, what: "a focus move", timeout: 5000 });
      await this.ears.settle(u.index, 250, 3000);
      const now = this.ears.lastMove();
      if (test(now.text)) return now;
    }
    throw new Error(`Tab never reached ${what}`);
  }

  // Types a card's place ("B3": the letter, then the number), which turns it.
  async type(label, expect) {
    const from = this.ears.mark();
    await this.keys.press(label[0].toLowerCase(), ...label.slice(1).split(""));
    const after = await this.ears.settle(from, 700);
    const said = after.map((u) => u.text);
    this.choices.check(label, said, expect ? expect(said, label) : true);
    return { target: { text: `${label}, face down` }, said };
  }

  async choose(test, what, expect) {
    const target = await this.focus(test, what);
    const from = this.ears.mark();
    await this.keys.press("Return");
    const after = await this.ears.settle(from, 700);
    const said = after.map((u) => u.text);
    this.choices.check(target.text, said, expect ? expect(said, target.text) : true);
    return { target, said };
  }
}

// The switch player: waits for the ring to step off the wanted target, then
// presses Space 0.1 to 0.3 s after that step (a new lateness each press), so
// only the late-press grace makes the press choose what was meant.
export class SwitchPlayer {
  constructor(world, choices, random, dwell) {
    this.dwell = dwell * 1000;
    this.world = world;
    this.ears = world.ears;
    this.keys = world.keys;
    this.choices = choices;
    this.random = random;
    this.lateness = [];
  }

  // Waits (up to `timeout`) until the ring is on a target `test` accepts, then
  // until it steps off it, and presses late. Returns the target and what followed.
  async choose(test, what, expect, timeout = 400000) {
    const deadline = Date.now() + timeout;
    let from = Math.max(0, this.ears.heard.length - 1);
    for (;;) {
      const on = await this.ears.waitFor((u) => u.kind === "move", {
        from,
        what: `the ring on ${what}`,
        timeout: Math.max(1, deadline - Date.now()),
      });
      from = on.index + 1;
      if (!test(on.text)) continue;
      // The ring is on it; the next move is its step off. A ring with one target
      // (a dialog with one button) steps onto it again and says it again.
      const off = await this.ears
        .waitFor((u) => u.kind === "move", { from, what: "the ring's next step", timeout: 3 * this.dwell })
        .catch(() => undefined);
      if (!off) {
        const mark = this.ears.mark();
        await this.keys.tap({ meant: on.text, ringOn: on.text, alone: true });
        const after = await this.ears.settle(mark, 900);
        const said = after.map((u) => u.text);
        this.choices.check(on.text, said, expect ? expect(said, on.text) : said.length > 0 || this.world.exited());
        return { target: on, said };
      }
      // A name said and replaced at once was no place the ring rested on: only a
      // target held for about a step is left by the ring's own step.
      if (off.at - on.at < this.dwell / 2) continue;
      // Measured from when the step was said (the service's log), to when the key is down;
      // xdotool takes about 20 ms to put it down.
      const late = 100 + Math.floor(this.random() * 201);
      const wait = off.at + late - 20 - Date.now();
      if (wait > 0) await sleep(wait);
      const mark = this.ears.mark();
      let actual = 0;
      await this.keys.tap({ meant: on.text, ringOn: off.text, aimed: late }, () => {
        actual = Math.round(Date.now() - off.at);
        return { late: actual };
      });
      this.lateness.push(actual);
      const after = await this.ears.settle(mark, 900);
      const said = after.map((u) => u.text);
      // The grace puts the ring back on what the press chose, and says it.
      const back = after.find((u) => u.kind === "move");
      const ok = back !== undefined && back.text === on.text && (expect ? expect(said, on.text) : true);
      this.choices.check(on.text, said, ok);
      return { target: on, said };
    }
  }
}

// ---- The games, played the same way by either player. `choose(test, what, expect)`.

export const said = (lines, re) => lines.some((l) => re.test(l));

export async function build(player, ears) {
  await player.choose((t) => t.startsWith("Amenities tab"), "the Amenities tab");
  const building = await player.choose(
    (t) => / costs .*you have enough/.test(t),
    "a building the village can afford",
    (lines) => said(lines, /^Plot \d+, empty$/) || said(lines, /empty spot/),
  );
  const name = building.target.text.split(",")[0];
  await player.choose(
    (t) => /^Plot \d+, empty$/.test(t),
    "an empty plot",
    (lines) => said(lines, new RegExp(`^${name} added`)),
  );
  return name;
}

export async function openGame(player, name, ears) {
  // The games are on the Games tab; after a build the village shows the building tab.
  const onTab = /^(Games|Amenities|Landmarks) tab|, (Play|Continue)$|costs/;
  const tab = ears.heard.findLast((u) => u.kind === "move" && onTab.test(u.text));
  if (tab && !/^Games tab|, (Play|Continue)$/.test(tab.text))
    await player.choose((t) => t.startsWith("Games tab"), "the Games tab");
  await player.choose(
    (t) => t.startsWith(`${name}, Play`) || t.startsWith(`${name}, Continue`),
    `${name}'s Play`,
  );
}

// Jadestack's Classic to its end: a free tile whose partner the ring goes to, then that partner.
export async function jadestack(player, ears, log) {
  await player.choose((t) => t.startsWith("Classic layout"), "the Classic layout", (lines) => lines.some((l) => tileKind(l)));
  let matches = 0;
  let gone = new Set(); // the tiles of the last match, which a stale move may still name
  let shuffles = 0;
  while (matches < 32) {
    // Not a tile said ", chosen": choosing it again would put it down.
    const free = (t) => tileKind(t) !== undefined && !gone.has(t) && !t.endsWith(", chosen");
    const first = await player.choose(free, "a free tile", (lines) => lines.some((l) => tileKind(l) !== undefined));
    const kind = tileKind(first.target.text);
    const partner = ears.lastMove();
    if (tileKind(partner.text) !== kind || partner.text.startsWith(first.target.text)) {
      log(`no partner after ${first.target.text}: the ring went to ${partner.text}`);
      throw new Error(`the ring offered no partner for ${first.target.text}`);
    }
    const second = await player.choose(
      (t) => tileKind(t) === kind && !t.startsWith(first.target.text),
      `the other ${kind} tile`,
      (lines) => said(lines, /^\+\d+ /),
    );
    ++matches;
    gone = new Set([first.target.text, second.target.text]);
    // A dialog (the board cleared, or stuck) takes the ring off the tiles.
    await ears.settle(ears.mark(), 600);
    const last = ears.lastMove();
    const stuck = () => ears.heard.slice(-6).some((u) => u.kind === "event" && /^No more matches/.test(u.text));
    if (matches < 32 && last && !isTile(last) && stuck()) {
      // Stuck: shuffle and play on, as a player who wants the board cleared would.
      log(`the board is stuck after ${matches} matches: shuffling`);
      ++shuffles;
      const shuffled = await player.choose((t) => t.startsWith("Shuffle the tiles"), "Shuffle the tiles", (lines) =>
        said(lines, /^The tiles are shuffled/),
      );
      gone = new Set();
      if (shuffled.said.some((l) => /^No more matches/.test(l)) || !isTile(ears.lastMove())) {
        // Still stuck (the last two tiles one on the other): the season ends here.
        log("still stuck after the shuffle: ending the season");
        await player.choose((t) => t === "End the season", "End the season", (lines) => said(lines, /\?/));
        await player.choose((t) => t === "End the season", "End the season in its question", (lines) =>
          said(lines, /Season over|season is over/i),
        );
        return { matches, shuffles, endedStuck: true };
      }
    }
  }
  return { matches, shuffles };
}

// Quadrille's Poker Hands: every card on the place the ring offers.
export async function quadrille(player, ears) {
  await player.choose((t) => t.startsWith("Play Poker Hands"), "Play Poker Hands", (lines) =>
    lines.some((l) => emptyPlace.test(l)),
  );
  let placed = 0;
  for (let card = 0; card < 25; ++card) {
    const last = card === 24;
    await player.choose(
      (t) => emptyPlace.test(t),
      "an empty place",
      (lines) => (last ? lines.length > 0 : said(lines, /Next card: /)),
    );
    ++placed;
  }
  return placed;
}

// Pairfinder, sets of two that are the same, by memory: what each turned card showed is kept.
export async function pairfinder(player, ears, log, { byLabel } = {}) {
  await player.choose((t) => t.startsWith("Play, 12 cards"), "Play", (lines) => said(lines, /face down$/));
  const known = new Map(); // label → face, for cards seen and still face down
  const found = new Set();
  let tries = 0;
  const faceDown = (t) => /^([A-Z]\d+), face down$/.exec(t)?.[1];
  const mateOf = (label) => {
    for (const [other, face] of known) if (other !== label && face === known.get(label)) return other;
    return undefined;
  };
  const knownPair = () => {
    for (const label of known.keys()) if (mateOf(label)) return [label, mateOf(label)];
    return undefined;
  };
  // The card to turn: a card wanted by place, else any face-down card not seen yet.
  const turn = async (wanted, expect) => {
    const test = wanted ? (t) => faceDown(t) === wanted : (t) => faceDown(t) && !known.has(faceDown(t));
    const what = wanted ?? "a card not seen yet";
    if (byLabel && wanted) return player.type(wanted, expect);
    return player.choose(test, what, expect);
  };
  while (found.size < 6) {
    ++tries;
    const pair = knownPair();
    const first = await turn(pair?.[0], (lines) => lines.length > 0);
    const a = faceDown(first.target.text) ?? pair?.[0];
    const faceA = /^(.+?)\. Pick 1 more/.exec(first.said.find((l) => /Pick 1 more/.test(l)) ?? "")?.[1];
    if (!faceA) {
      log(`turning ${a} said ${JSON.stringify(first.said)}`);
      throw new Error(`turning ${a} did not say what it showed`);
    }
    known.set(a, faceA);
    const mate = mateOf(a);
    const second = await turn(mate, (lines) => lines.length > 0);
    const b = faceDown(second.target.text) ?? mate;
    // "B3, Owl": not the ring's own "B3, face down" before it.
    const shown = second.said.map((l) => new RegExp(`^${b}, (?!face down$)(.+)$`).exec(l)?.[1]).find(Boolean);
    if (!shown) {
      log(`turning ${b} said ${JSON.stringify(second.said)}`);
      throw new Error(`turning ${b} did not say what it showed`);
    }
    known.set(b, shown);
    if (shown === faceA) {
      found.add(faceA);
      known.delete(a);
      known.delete(b);
      if (found.size === 6) break;
    } else {
      await player.choose((t) => t === "Flip them back", "Flip them back", (lines) => lines.length > 0);
    }
  }
  return { sets: found.size, tries };
}

// Back to the village from a round's end.
export async function leaveRound(player) {
  await player.choose((t) => /village/i.test(t), "the way back to the village", (lines) => lines.length > 0);
}

// Settings, "Save and quit" and its question; true once the game has gone.
export async function quit(player, ears, world) {
  await player.choose((t) => t === "Settings", "Settings", (lines) => said(lines, /Save and quit/) || lines.length > 0);
  await player.choose((t) => t.startsWith("Save and quit"), "Save and quit", (lines) => said(lines, /Save and quit\?/));
  try {
    await player.choose((t) => t.startsWith("Save and quit"), "Save and quit in its question");
  } catch (error) {
    if (!world.exited()) throw error;
  }
  for (let i = 0; i < 50 && !world.exited(); ++i) await sleep(100);
  return world.exited() !== undefined;
}
