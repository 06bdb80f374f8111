// The world a listening run plays in: its own X server (Xvfb), its own
// speech-dispatcher with a full log, the real game pointed at both, and the
// two things a player has: ears (the service's log, line by line as the game
// handed it over) and keys (xdotool). Nothing here looks at the screen or
// the save file.
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// "[Thu Dec 31 21:29:18 2026 : 362577] speechd: ..." → milliseconds since the epoch (the service runs in UTC).
function stamp(line) {
  const m = /^\[\w+ (\w+) +(\d+) (\d\d:\d\d:\d\d) (\d+) : (\d+)\]/.exec(line);
  if (!m) return undefined;
  return Date.parse(`${m[1]} ${m[2]} ${m[4]} ${m[3]} UTC`) + Number(m[5]) / 1000;
}

// Reads what the service was handed, as it is written: every queued message
// with its priority. The game says ring and focus moves as "text" (3) on one
// connection, events as "message" (2) on another.
export class Ears {
  constructor(logFile, record) {
    this.logFile = logFile;
    this.record = record;
    this.offset = 0;
    this.rest = "";
    this.partial = undefined;
    this.heard = []; // { at, text, kind: "move" | "event" }
    this.waiters = [];
    this.timer = setInterval(() => this.poll(), 15);
  }

  poll() {
    let fd;
    try {
      fd = fs.openSync(this.logFile, "r");
    } catch {
      return;
    }
    const buffer = Buffer.alloc(1 << 20);
    for (;;) {
      const n = fs.readSync(fd, buffer, 0, buffer.length, this.offset);
      if (n <= 0) break;
      this.offset += n;
      this.rest += buffer.toString("utf8", 0, n);
    }
    fs.closeSync(fd);
    const lines = this.rest.split("\n");
    this.rest = lines.pop();
    for (const line of lines) this.line(line);
  }

  line(line) {
    if (this.partial !== undefined) {
      this.partial.text += "\n" + line;
    } else {
      const at = line.indexOf("Queueing message |");
      if (at < 0) return;
      this.partial = { at: stamp(line), text: line.slice(at + "Queueing message |".length) };
    }
    const end = /\| with priority (\d)$/.exec(this.partial.text);
    if (!end) return;
    const text = this.partial.text.slice(0, end.index).replace(/\s+/g, " ").trim();
    const seen = Date.now();
    // The log takes its seconds and its microseconds from two readings of the
    // clock, so just after a second turns the seconds may be one behind.
    let at = this.partial.at;
    if (seen - at > 500 && seen - (at + 1000) > -100) at += 1000;
    const utterance = { at, text, kind: end[1] === "3" ? "move" : "event", seen };
    this.partial = undefined;
    this.heard.push(utterance);
    this.record({ heard: utterance.kind, text, at: new Date(utterance.at).toISOString() });
    for (const waiter of [...this.waiters]) waiter();
  }

  // The index past the last utterance heard: a mark to wait from.
  mark() {
    return this.heard.length;
  }

  // Waits for an utterance after `from` that `test` accepts; returns it with its index.
  async waitFor(test, { from = this.mark(), timeout = 30000, what = "an utterance" } = {}) {
    const deadline = Date.now() + timeout;
    let next = from;
    for (;;) {
      for (; next < this.heard.length; ++next) {
        const u = this.heard[next];
        if (test(u)) return { ...u, index: next };
      }
      const left = deadline - Date.now();
      if (left <= 0) throw new Error(`heard no ${what} in ${timeout / 1000} s`);
      await new Promise((done) => {
        const t = setTimeout(done, Math.min(left, 200));
        this.waiters.push(() => {
          clearTimeout(t);
          done();
        });
      });
      this.waiters = [];
    }
  }

  // Waits until nothing has been heard for `quiet` ms; returns what came since `from`.
  async settle(from, quiet = 700, timeout = 15000) {
    const deadline = Date.now() + timeout;
    let count = this.heard.length;
    let since = Date.now();
    while (Date.now() < deadline) {
      await sleep(40);
      if (this.heard.length !== count) {
        count = this.heard.length;
        since = Date.now();
      } else if (Date.now() - since >= quiet) break;
    }
    return this.heard.slice(from);
  }

  // The last move utterance heard (what the ring or focus is on), if any.
  lastMove() {
    for (let i = this.heard.length - 1; i >= 0; --i) if (this.heard[i].kind === "move") return this.heard[i];
    return undefined;
  }

  stop() {
    clearInterval(this.timer);
    this.poll();
  }
}

// Every process a world started, ended when this one ends.
const everyChild = new Set();
const endAll = () => {
  for (const child of everyChild) if (child.exitCode === null) child.kill();
};
process.on("exit", endAll);
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(130));

// Starts Xvfb, speech-dispatcher and the game in `dir`; returns the world.
export async function startWorld(options) {
  const children = [];
  try {
    return await startIn(options, children);
  } catch (error) {
    for (const child of children) if (child.exitCode === null) child.kill();
    throw error;
  }
}

async function startIn({ repo, game, dir, save, record, screen = "1920x1200x24" }, children) {
  fs.mkdirSync(dir, { recursive: true });
  const started = (child) => {
    children.push(child);
    everyChild.add(child);
    return child;
  };

  const displayFile = path.join(dir, "display");
  const displayOut = fs.openSync(displayFile, "w");
  started(
    spawn("Xvfb", ["-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"], {
      stdio: ["ignore", "ignore", fs.openSync(path.join(dir, "xvfb.log"), "w"), displayOut],
    }),
  );
  let display = "";
  for (let i = 0; i < 100 && !display; ++i) {
    await sleep(100);
    display = fs.readFileSync(displayFile, "utf8").trim();
  }
  if (!display) throw new Error("Xvfb did not start");
  display = `:${display}`;

  // The service's own configuration: audio to ALSA's null device (without a
  // sound card the default output hangs), everything logged.
  const conf = path.join(dir, "speechd-conf");
  fs.cpSync("/etc/speech-dispatcher", conf, { recursive: true });
  fs.appendFileSync(path.join(conf, "speechd.conf"), '\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n');
  const logDir = path.join(dir, "speechd-log");
  fs.mkdirSync(logDir, { recursive: true });
  const socket = path.join(dir, "speechd.sock");
  started(
    spawn(
      "speech-dispatcher",
      ["-s", "-t", "0", "-C", conf, "-P", path.join(dir, "speechd.pid"), "-l", "5", "-L", logDir, "-c", "unix_socket", "-S", socket],
      { stdio: "ignore", env: { ...process.env, TZ: "UTC" } },
    ),
  );
  for (let i = 0; i < 100 && !fs.existsSync(socket); ++i) await sleep(100);
  if (!fs.existsSync(socket)) throw new Error("speech-dispatcher made no socket");

  const ears = new Ears(path.join(logDir, "speech-dispatcher.log"), record);
  const env = { ...process.env, DISPLAY: display, SPEECHD_ADDRESS: `unix_socket:${socket}` };
  const gameProcess = started(
    spawn(game, [save], { stdio: ["ignore", fs.openSync(path.join(dir, "game.log"), "w"), "inherit"], env }),
  );
  let exited = undefined;
  gameProcess.on("exit", (code, signal) => {
    exited = { code, signal };
    record({ game: "exited", code, signal });
  });

  const keys = new Keys(env, record, () => exited);
  return {
    display,
    ears,
    keys,
    exited: () => exited,
    async stop() {
      ears.stop();
      for (const child of children.reverse()) if (child.exitCode === null) child.kill();
      await sleep(300);
    },
    repo,
  };
}

// The player's keys, sent with xdotool to the focused window.
export class Keys {
  constructor(env, record, exited) {
    this.env = env;
    this.record = record;
    this.exited = exited;
    this.sent = 0;
  }

  xdotool(...args) {
    if (this.exited()) throw new Error("the game has stopped");
    execFileSync("xdotool", args, { env: this.env });
  }

  // Keys one after the other (xdotool names), with a pause after each.
  async press(...names) {
    for (const name of names) {
      this.record({ sent: name });
      ++this.sent;
      this.xdotool("key", name);
      await sleep(150);
    }
  }

  // The switch: Space down, held briefly like a finger, let go. `when()` is
  // called once the key is down, and its answer recorded with the press.
  async tap(note, when = () => ({})) {
    ++this.sent;
    this.xdotool("keydown", "space");
    this.record({ sent: "space", ...note, ...when() });
    await sleep(70);
    this.xdotool("keyup", "space");
  }
}
