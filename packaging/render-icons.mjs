// Renders the application icon into a hicolor icon tree, one PNG per size:
//   node render-icons.mjs --svg icon.svg --icons icons.json --name ID --out DIR --sizes 32,48
// writes DIR/32x32/apps/ID.png and DIR/48x48/apps/ID.png. The drawing goes
// through the same preparation as the packaged pictures, so the desktop icon
// and the window icon cannot drift apart.
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { parseArgs } from 'node:util';
import { renderAsync } from '@resvg/resvg-js';
import { prepareDrawing } from '../assets/bake/drawing.mjs';
import { loadIconSet } from '../assets/bake/emoji.mjs';

function options() {
  const { values } = parseArgs({
    options: {
      svg: { type: 'string' }, icons: { type: 'string' }, name: { type: 'string' },
      out: { type: 'string' }, sizes: { type: 'string' },
    },
  });
  for (const key of ['svg', 'icons', 'name', 'out', 'sizes']) {
    if (!values[key]) throw new Error(`--${key} is required`);
  }
  const sizes = values.sizes.split(',').map(Number);
  if (!sizes.every((size) => Number.isInteger(size) && size > 0)) {
    throw new Error(`--sizes ${values.sizes}: expected positive whole numbers separated by commas`);
  }
  return { ...values, sizes };
}

// Writes through a temporary file so that an interrupted build leaves no half PNG
// that a later build would take for finished.
function writeAtomically(file, bytes) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.tmp`, bytes);
  renameSync(`${file}.tmp`, file);
}

async function main() {
  const args = options();
  const svg = readFileSync(args.svg, 'utf8');
  const set = loadIconSet(args.icons);
  for (const size of args.sizes) {
    const document = prepareDrawing(svg, set, { width: size, height: size, ground: 'transparent' });
    const image = await renderAsync(document, {
      font: { loadSystemFonts: false }, fitTo: { mode: 'original' }, background: 'rgba(0,0,0,0)',
    });
    if (image.width !== size || image.height !== size) {
      throw new Error(`the ${size} px icon came out ${image.width} by ${image.height}`);
    }
    writeAtomically(join(args.out, `${size}x${size}`, 'apps', `${args.name}.png`), image.asPng());
  }
}

main().catch((error) => {
  console.error(`render-icons: ${error.message}`);
  process.exit(1);
});
