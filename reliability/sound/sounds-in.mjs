// Names the sounds in a recording of the game: the recording is cut where it
// falls silent, and each piece is matched against every baked sound, played
// at a pitch within 40 cents and at any gain, as the mixer would play it. One
// line per piece:
//   START_SECONDS CUE GAIN_DB CENTS LEFT_DB BEST_MATCH
// LEFT_DB is what the best match leaves unexplained, against the piece: a
// single sound leaves -35 dB or less; sounds on top of one another, or one cut
// short, leave much more, and above -20 dB the piece's CUE is "mixed" (its
// BEST_MATCH still names the closest sound).
//   node sounds-in.mjs RECORDING.wav FOLDER_OF_BAKED_SOUNDS
import { readFileSync, readdirSync } from "node:fs";
import { basename, join } from "node:path";

// The samples of a 16-bit or 32-bit float WAV file, mixed to one channel.
function readWave(path) {
  const bytes = readFileSync(path);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let format = 0, channels = 0, rate = 0, bits = 0;
  for (let at = 12; at + 8 <= bytes.length;) {
    const id = bytes.toString("ascii", at, at + 4);
    let size = view.getUint32(at + 4, true);
    if (id === "fmt ") {
      format = view.getUint16(at + 8, true);
      channels = view.getUint16(at + 10, true);
      rate = view.getUint32(at + 12, true);
      bits = view.getUint16(at + 22, true);
      if (format === 0xfffe) format = view.getUint16(at + 32, true);
    } else if (id === "data") {
      // A writer stopped before it finished its header leaves the size open.
      if (size === 0 || size === 0xffffffff || at + 8 + size > bytes.length) size = bytes.length - at - 8;
      const width = bits / 8;
      const frames = Math.floor(size / (width * channels));
      const samples = new Float32Array(frames);
      for (let i = 0; i < frames; ++i) {
        let sum = 0;
        for (let c = 0; c < channels; ++c) {
          const p = at + 8 + (i * channels + c) * width;
          sum += format === 3 ? view.getFloat32(p, true) : view.getInt16(p, true) / 32768;
        }
        samples[i] = sum / channels;
      }
      return { rate, samples };
    }
    at += 8 + size + (size & 1);
  }
  throw new Error(`${path}: no audio data`);
}

const Silent = 1e-5; // -100 dB: a sound of the game ends in exact silence
const Gap = 0.03; // seconds of silence between two pieces

function pieces(samples, rate) {
  const gap = Math.round(Gap * rate);
  const found = [];
  let start = -1, quietSince = 0;
  for (let i = 0; i < samples.length; ++i) {
    if (Math.abs(samples[i]) > Silent) {
      if (start < 0) start = i;
      quietSince = i + 1;
    } else if (start >= 0 && i - quietSince >= gap) {
      found.push([start, quietSince]);
      start = -1;
    }
  }
  if (start >= 0) found.push([start, quietSince]);
  return found;
}

// Where a sound begins: its first sample above a hundredth of its peak.
function onset(samples, from, to) {
  let peak = 0;
  for (let i = from; i < to; ++i) peak = Math.max(peak, Math.abs(samples[i]));
  for (let i = from; i < to; ++i) if (Math.abs(samples[i]) >= peak / 100) return i;
  return from;
}

// The template played at pitch p (its samples read p times as fast), from its onset.
function played(template, start, p, length) {
  const out = new Float32Array(length);
  for (let n = 0; n < length; ++n) {
    const x = start + n * p, i = Math.floor(x), f = x - i;
    if (i + 1 >= template.length) break;
    out[n] = template[i] * (1 - f) + template[i + 1] * f;
  }
  return out;
}

// The best gain of t against the piece s from offset `at`, and the energy left.
function fit(s, at, t) {
  let st = 0, tt = 0, ss = 0;
  for (let n = 0; n < t.length; ++n) {
    const v = at + n < s.length && at + n >= 0 ? s[at + n] : 0;
    st += v * t[n];
    tt += t[n] * t[n];
    ss += v * v;
  }
  const gain = tt > 0 ? st / tt : 0;
  return { gain, left: ss - gain * st };
}

const [, , recordingPath, folder] = process.argv;
if (!recordingPath || !folder) {
  console.error("usage: node sounds-in.mjs RECORDING.wav FOLDER_OF_BAKED_SOUNDS");
  process.exit(2);
}
const { rate, samples } = readWave(recordingPath);
const templates = readdirSync(folder)
  .filter((name) => name.endsWith(".wav"))
  .map((name) => {
    const { samples: t } = readWave(join(folder, name));
    return { name: basename(name, ".wav"), samples: t, start: onset(t, 0, t.length) };
  });

const cents = (c) => Math.pow(2, c / 1200);
for (const [from, to] of pieces(samples, rate)) {
  const begin = onset(samples, from, to);
  const energy = (() => {
    let e = 0;
    for (let i = begin; i < to; ++i) e += samples[i] * samples[i];
    return e;
  })();
  // First the first 40 ms, over a coarse grid of pitches and a few samples
  // either way of the onset; then the best ones finer over their whole length.
  const head = Math.round(0.04 * rate);
  const coarse = [];
  for (const t of templates)
    for (let c = -40; c <= 40; c += 2)
      for (let lag = -12; lag <= 12; lag += 1) {
        const { left } = fit(samples, begin + lag, played(t.samples, t.start, cents(c), head));
        coarse.push({ t, c, lag, left });
      }
  coarse.sort((a, b) => a.left - b.left);
  let best = null;
  for (const { t, c, lag } of coarse.slice(0, 6)) {
    const length = Math.max(to - begin, Math.ceil((t.samples.length - t.start) / cents(c)));
    for (let fine = c - 2; fine <= c + 2; fine += 0.25)
      for (let l = lag - 2; l <= lag + 2; ++l) {
        const { gain, left } = fit(samples, begin + l, played(t.samples, t.start, cents(fine), length));
        if (!best || left < best.left) best = { t, c: fine, gain, left };
      }
  }
  const leftDb = 10 * Math.log10(Math.max(best.left, 1e-12) / energy);
  const name = leftDb > -20 ? "mixed" : best.t.name;
  console.log(
    `${(begin / rate).toFixed(3)} ${name} ${(20 * Math.log10(Math.abs(best.gain))).toFixed(2)} ` +
      `${best.c.toFixed(2)} ${leftDb.toFixed(1)} ${best.t.name}`,
  );
}
