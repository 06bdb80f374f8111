// The one voice every sound of the game is played on: a soft struck bar, made
// by adding a few sine partials that each die away on their own, under an
// envelope that rises over a few milliseconds and closes to exact silence, so
// that no sound starts or ends with a click.

export const SAMPLE_RATE = 44100;

// The calm scale: C major pentatonic, named by note and octave ("G5").
const STEPS = { C: 0, D: 2, E: 4, G: 7, A: 9 };

// The frequency of a note of the scale in equal temperament (A4 = 440 Hz);
// throws for a name outside the scale.
export function frequency(name) {
  const match = /^([CDEGA])([3-7])$/.exec(name);
  if (!match) throw new Error(`"${name}" is not a note of the scale (C, D, E, G or A, octaves 3 to 7)`);
  const semitonesFromA4 = STEPS[match[1]] - 9 + (Number(match[2]) - 4) * 12;
  return 440 * 2 ** (semitonesFromA4 / 12);
}

// The partials of the bar: frequency ratio, loudness and how fast each dies
// away relative to the fundamental. Few, low and quickly fading overtones keep
// the voice round rather than bright.
const PARTIALS = [
  { ratio: 1, level: 1, decay: 1 },
  { ratio: 2, level: 0.16, decay: 0.55 },
  { ratio: 3.96, level: 0.07, decay: 0.3 },
];
export const ATTACK_SECONDS = 0.006;
export const RELEASE_SECONDS = 0.05;

// A raised cosine from 0 to 1 over x in 0..1: a ramp with no corner at either end.
function smoothRamp(x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * Math.cos(Math.PI * x);
}

// Adds one struck note into the samples: `at` seconds from the start, ringing
// with the given time constant (seconds), at the loudness `velocity` (0..1);
// the note is closed smoothly by `end` seconds.
function strike(samples, { note, at, velocity, ring }, end) {
  const f = frequency(note);
  const first = Math.round(at * SAMPLE_RATE);
  const last = Math.min(samples.length, Math.round(end * SAMPLE_RATE));
  for (let i = first; i < last; i++) {
    const t = (i - first) / SAMPLE_RATE;
    const envelope = smoothRamp(t / ATTACK_SECONDS) * smoothRamp((end - i / SAMPLE_RATE) / RELEASE_SECONDS);
    let value = 0;
    for (const p of PARTIALS) {
      // An overtone above the hearing of a soft voice is left out rather than aliased.
      if (f * p.ratio > SAMPLE_RATE * 0.45) continue;
      value += p.level * Math.exp(-t / (ring * p.decay)) * Math.sin(2 * Math.PI * f * p.ratio * t);
    }
    samples[i] += velocity * envelope * value;
  }
}

// The samples (floats, peak `peak` of full scale) of a sound: its notes, each
// { note, at, velocity?, ring? }, over `seconds` in all.
export function render({ notes, seconds, peak }) {
  if (!(seconds > 0 && seconds <= 2)) throw new Error(`a sound lasts more than 0 and at most 2 seconds, not ${seconds}`);
  if (!(peak > 0 && peak < 1)) throw new Error(`a peak is below full scale, not ${peak}`);
  const samples = new Float64Array(Math.round(seconds * SAMPLE_RATE));
  for (const n of notes) {
    if (n.at < 0 || n.at >= seconds - RELEASE_SECONDS) throw new Error(`note ${n.note} at ${n.at} s starts too late for ${seconds} s`);
    strike(samples, { note: n.note, at: n.at, velocity: n.velocity ?? 1, ring: n.ring ?? 0.35 }, seconds);
  }
  let highest = 0;
  for (const s of samples) highest = Math.max(highest, Math.abs(s));
  if (highest === 0) throw new Error('a sound without notes is silent');
  return samples.map((s) => (s * peak) / highest);
}

// The samples as a 16-bit mono PCM WAV file.
export function wavFile(samples) {
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((s, i) => data.writeInt16LE(Math.max(-32767, Math.min(32767, Math.round(s * 32767))), i * 2));
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'ascii');
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVE', 8, 'ascii');
  header.write('fmt ', 12, 'ascii');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);  // PCM
  header.writeUInt16LE(1, 22);  // mono
  header.writeUInt32LE(SAMPLE_RATE, 24);
  header.writeUInt32LE(SAMPLE_RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36, 'ascii');
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}
