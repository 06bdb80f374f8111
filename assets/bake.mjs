// Bakes Hollowmere's pictures and sounds: renders every row of
// assets/pictures.tsv from SVG into PNG, synthesizes every sound of
// assets/sounds/table.mjs into a WAV file, copies the fonts, and generates the
// C++ sources that compile them into the program. Only pictures whose SVG or size changed are rendered
// again; the rest are kept from the previous bake.
//
// node assets/bake.mjs --table FILE --drawings DIR --icons FILE --out DIR
//   --sources DIR [--file PATH=SOURCE]... [--notice FILE --emoji-info FILE
//   --mit FILE] [--allow-missing]
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { renderAsync } from '@resvg/resvg-js';
import { readTable } from './bake/table.mjs';
import { emojiDocument, findIcon, loadIconSet } from './bake/emoji.mjs';
import { prepareDrawing } from './bake/drawing.mjs';
import { ownerNames, ownerOf, ownerSource } from './bake/embed.mjs';
import { emojiNotice } from './bake/notice.mjs';
import { render, wavFile } from './sounds/voice.mjs';
import { SOUNDS } from './sounds/table.mjs';

// Changing how pictures are rendered must change this, so every picture is rendered anew.
const RENDERER = 'resvg-2.6.2/1';

function options() {
  const { values } = parseArgs({
    options: {
      table: { type: 'string' }, drawings: { type: 'string' }, icons: { type: 'string' },
      out: { type: 'string' }, sources: { type: 'string' }, file: { type: 'string', multiple: true, default: [] },
      notice: { type: 'string' }, 'emoji-info': { type: 'string' }, mit: { type: 'string' },
      'allow-missing': { type: 'boolean', default: false },
    },
  });
  for (const key of ['table', 'drawings', 'icons', 'out', 'sources']) {
    if (!values[key]) throw new Error(`--${key} is required`);
  }
  return values;
}

function writeIfChanged(file, bytes) {
  if (existsSync(file) && readFileSync(file).equals(Buffer.from(bytes))) return false;
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.tmp`, bytes);
  renameSync(`${file}.tmp`, file);
  return true;
}

// The SVG document for a row, or null when its drawing does not exist yet.
function documentFor(row, icons, drawings) {
  if (row.kind === 'emoji') return emojiDocument(icons, row.name, row.width, row.height);
  const file = join(drawings, row.name);
  if (!existsSync(file)) return null;
  try {
    return prepareDrawing(readFileSync(file, 'utf8'), icons, row);
  } catch (error) {
    throw new Error(`${file} (for ${row.path}): ${error.message}`);
  }
}

function checkEmojiNames(rows, icons) {
  const unknown = rows.filter((row) => row.kind === 'emoji' && !findIcon(icons, row.name));
  if (unknown.length) {
    throw new Error(`unknown Fluent Emoji icons:\n  ${unknown.map((r) => `line ${r.line}: ${r.name} (${r.path})`).join('\n  ')}`);
  }
}

async function renderAll(jobs, fonts, out) {
  const font = { loadSystemFonts: false, fontFiles: fonts, defaultFontFamily: 'Atkinson Hyperlegible' };
  const queue = [...jobs];
  const worker = async () => {
    for (let job = queue.shift(); job; job = queue.shift()) {
      const image = await renderAsync(job.svg, { font, fitTo: { mode: 'original' }, background: 'rgba(0,0,0,0)' });
      if (image.width !== job.row.width || image.height !== job.row.height) {
        throw new Error(`${job.row.path} came out ${image.width} by ${image.height}, not ${job.row.width} by ${job.row.height}`);
      }
      writeIfChanged(join(out, job.row.path), image.asPng());
    }
  };
  await Promise.all(Array.from({ length: Math.min(4, availableParallelism()) }, worker));
}

function readManifest(file) {
  try {
    return JSON.parse(readFileSync(file, 'utf8'));
  } catch {
    return {};
  }
}

function copyFiles(pairs, out) {
  return pairs.map((pair) => {
    const [path, source] = pair.split('=');
    if (!path || !source || !existsSync(source)) throw new Error(`--file ${pair}: expected PATH=SOURCE of an existing file`);
    writeIfChanged(join(out, path), readFileSync(source));
    return { path, file: resolve(out, path) };
  });
}

// Synthesizes every sound into the output folder; a sound whose samples did not change keeps its file.
function bakeSounds(out) {
  return SOUNDS.map((sound) => {
    writeIfChanged(join(out, sound.path), wavFile(render(sound)));
    ownerOf(sound.path);
    return { path: sound.path, file: resolve(out, sound.path) };
  });
}

function writeSources(entries, sourcesDir) {
  for (const owner of ownerNames) {
    const files = entries.filter((entry) => ownerOf(entry.path) === owner);
    mkdirSync(sourcesDir, { recursive: true });
    writeFileSync(join(sourcesDir, `${owner}Assets.cpp`), ownerSource(owner, files));
  }
}

async function main() {
  const started = performance.now();
  const args = options();
  const rows = readTable(args.table);
  const icons = loadIconSet(args.icons);
  checkEmojiNames(rows, icons);
  rows.forEach((row) => ownerOf(row.path));

  const manifestFile = join(args.out, '.bake-manifest.json');
  const manifest = readManifest(manifestFile);
  const next = {};
  const jobs = [], missing = [], baked = [];
  for (const row of rows) {
    const svg = documentFor(row, icons, args.drawings);
    if (svg === null) {
      missing.push(row);
      continue;
    }
    const hash = createHash('sha256').update(RENDERER).update('\0').update(svg).digest('hex');
    next[row.path] = hash;
    baked.push({ path: row.path, file: resolve(args.out, row.path) });
    if (manifest[row.path] !== hash || !existsSync(join(args.out, row.path))) jobs.push({ row, svg });
  }
  if (missing.length && !args['allow-missing']) {
    throw new Error(`missing drawings:\n  ${missing.map((r) => `${join(args.drawings, r.name)} (for ${r.path})`).join('\n  ')}`);
  }
  const fonts = args.file.map((pair) => pair.split('=')[1]).filter((f) => f.endsWith('.ttf'));
  await renderAll(jobs, fonts, args.out);
  mkdirSync(args.out, { recursive: true });
  writeFileSync(manifestFile, `${JSON.stringify(next, null, 1)}\n`);

  const copied = copyFiles(args.file, args.out);
  const sounds = bakeSounds(args.out);
  writeSources([...copied, ...baked, ...sounds], args.sources);
  if (args.notice) writeIfChanged(args.notice, emojiNotice(args['emoji-info'], args.mit));

  for (const row of missing) console.log(`bake: skipped ${row.path}: ${join(args.drawings, row.name)} does not exist yet, so the program lacks this picture`);
  const seconds = ((performance.now() - started) / 1000).toFixed(1);
  console.log(`bake: ${jobs.length} rendered, ${baked.length - jobs.length} unchanged, ${missing.length} missing, ${copied.length} files copied, ${sounds.length} sounds, in ${seconds} s`);
}

main().catch((error) => {
  console.error(`bake: ${error.message}`);
  process.exit(1);
});
