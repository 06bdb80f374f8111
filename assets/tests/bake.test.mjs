// Tests of the bake script: the table reader, the emoji inlining, the sizing
// of drawings, and an incremental bake of a two-picture table.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { parseTable } from '../bake/table.mjs';
import { findIcon, inlineEmoji } from '../bake/emoji.mjs';
import { prepareDrawing } from '../bake/drawing.mjs';
import { ownerOf } from '../bake/embed.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const HEADER = 'path\tsource\twidth\theight\tground';

const ICONS = {
  width: 32,
  height: 32,
  icons: {
    dot: { body: '<defs><radialGradient id="g"/></defs><circle fill="url(#g)" r="4"/>' },
    tall: { body: '<rect/>', height: 40 },
  },
  aliases: { 'dot-mirrored': { parent: 'dot', hFlip: true } },
};

test('the table reader refuses each kind of malformed row and names its line', () => {
  const cases = [
    ['a wrong header', 'path\tsource\n', /header must be/],
    ['a missing cell', `${HEADER}\nImages/a.png\temoji:dot\t1\t1\n`, /line 2: expected 5 .* found 4/],
    ['a path outside Images', `${HEADER}\nFonts/a.png\temoji:dot\t1\t1\topaque\n`, /line 2: "Fonts\/a.png" is not a path/],
    ['a path leaving the folder', `${HEADER}\nImages/../a.png\temoji:dot\t1\t1\topaque\n`, /is not a path/],
    ['an unknown source kind', `${HEADER}\nImages/a.png\tfile:a.svg\t1\t1\topaque\n`, /neither emoji:<name> nor drawing:<file>/],
    ['a drawing that is not SVG', `${HEADER}\nImages/a.png\tdrawing:a.png\t1\t1\topaque\n`, /must be an .svg file/],
    ['a zero size', `${HEADER}\nImages/a.png\temoji:dot\t0\t1\topaque\n`, /not two whole numbers/],
    ['a fractional size', `${HEADER}\nImages/a.png\temoji:dot\t1.5\t1\topaque\n`, /not two whole numbers/],
    ['an unknown ground', `${HEADER}\nImages/a.png\temoji:dot\t1\t1\tclear\n`, /not transparent, opaque or rounded/],
    ['a path listed twice', `${HEADER}\nImages/a.png\temoji:dot\t1\t1\topaque\nImages/a.png\temoji:dot\t2\t2\topaque\n`, /line 3: "Images\/a.png" is listed twice/],
    ['no header at all', '# only a comment\n', /no header row/],
  ];
  for (const [what, text, message] of cases) {
    assert.throws(() => parseTable(text), message, what);
  }
});

test('the table reader keeps comments out and reads a row with spaces in its path', () => {
  const rows = parseTable(`# comment\n${HEADER}\r\n\nImages/cards/Hot dog.png\temoji:hot-dog\t512\t256\ttransparent\r\n`);
  assert.deepEqual(rows, [{ path: 'Images/cards/Hot dog.png', kind: 'emoji', name: 'hot-dog', width: 512, height: 256, ground: 'transparent', line: 4 }]);
});

test('an emoji use becomes a nested svg placed where the use was', () => {
  const { svg, missing } = inlineEmoji('<svg><use href="emoji:tall" x="10" y="20" width="30" height="40" opacity="0.5"/></svg>', ICONS);
  assert.deepEqual(missing, []);
  assert.equal(svg, '<svg><g opacity="0.5"><svg x="10" y="20" width="30" height="40" viewBox="0 0 32 40"><rect/></svg></g></svg>');
});

test('two uses of emoji get their own ids, so gradients never mix', () => {
  const { svg } = inlineEmoji('<use href="emoji:dot" width="8" height="8"/><use xlink:href="emoji:dot" x="9"></use>', ICONS);
  assert.match(svg, /id="emoji1-g".*url\(#emoji1-g\).*id="emoji2-g".*url\(#emoji2-g\)/);
  assert.doesNotMatch(svg, /id="g"|url\(#g\)/);
});

test('other uses stay as they are, unknown emoji are reported', () => {
  const source = '<use href="#mine"/><use href="emoji:nope"/><use href="emoji:nope" x="1"/>';
  const { svg, missing } = inlineEmoji(source, ICONS);
  assert.equal(svg, source);
  assert.deepEqual(missing, ['nope', 'nope']);
});

test('an alias resolves to its parent and applies its mirror', () => {
  const icon = findIcon(ICONS, 'dot-mirrored');
  assert.match(icon.body, /^<g transform="translate\(32 0\) scale\(-1 1\)">/);
  assert.equal(findIcon(ICONS, 'absent'), null);
});

test('a drawing is rendered at the table size, with its own viewBox kept', () => {
  const cases = [
    ['from a viewBox', '<svg xmlns="http://www.w3.org/2000/svg" width="10" viewBox="0 0 400 500">', 'viewBox="0 0 400 500"'],
    ['from width and height alone', "<svg width='400' height='500'>", 'viewBox="0 0 400 500"'],
  ];
  for (const [what, root, box] of cases) {
    const out = prepareDrawing(`${root}<use href="emoji:dot"/></svg>`, ICONS, { width: 80, height: 100, ground: 'opaque' });
    assert.ok(out.includes(`width="80" height="100" ${box}`), what);
    assert.ok(!out.includes('width="10"'), what);
    assert.match(out, /<svg viewBox="0 0 32 32">/, what);
  }
});

test('an opaque drawing must keep its proportions, a transparent one may be centred', () => {
  const wide = '<svg viewBox="0 0 200 100"></svg>';
  assert.throws(() => prepareDrawing(wide, ICONS, { width: 100, height: 100, ground: 'opaque' }), /proportions 200:100/);
  assert.doesNotThrow(() => prepareDrawing(wide, ICONS, { width: 100, height: 100, ground: 'transparent' }));
  assert.throws(() => prepareDrawing('<svg></svg>', ICONS, { width: 1, height: 1, ground: 'transparent' }), /neither a valid viewBox/);
  assert.throws(() => prepareDrawing('<svg viewBox="0 0 1 1"><use href="emoji:nope"/></svg>', ICONS, { width: 1, height: 1, ground: 'transparent' }), /unknown emoji: nope/);
});

test('every packaged path has exactly one owner', () => {
  const cases = [
    ['Fonts/AtkinsonHyperlegible-Bold.ttf', 'Shell'], ['Images/icon.png', 'Shell'],
    ['Images/symbols/Sun.png', 'Shell'], ['Images/meadow/Fall.png', 'Village'],
    ['Images/buildings/Pagoda.png', 'Village'], ['Images/Pairfinder/cards/Hot dog.png', 'Pairfinder'],
    ['Images/Quadrille/suits/Clubs.png', 'Quadrille'], ['Images/Jadestack/tile.png', 'Jadestack'],
    ['Layouts/Jadestack/MoonPond.json', 'JadestackLayouts'],
  ];
  for (const [path, owner] of cases) assert.equal(ownerOf(path), owner, path);
  assert.throws(() => ownerOf('Images/other.png'), /no asset source takes/);
});

function bake(dir, ...extra) {
  const result = spawnSync(process.execPath, [
    join(root, 'assets', 'bake.mjs'), '--table', join(dir, 'table.tsv'), '--drawings', join(dir, 'drawings'),
    '--icons', join(root, 'node_modules/@iconify-json/fluent-emoji/icons.json'),
    '--out', join(dir, 'baked'), '--sources', join(dir, 'generated'), ...extra], { encoding: 'utf8' });
  return { code: result.status, text: result.stdout + result.stderr };
}

test('a bake renders what changed only, and refuses a missing drawing unless allowed', () => {
  const dir = mkdtempSync(join(tmpdir(), 'hollowmere-bake-'));
  try {
    mkdirSync(join(dir, 'drawings'));
    writeFileSync(join(dir, 'table.tsv'), `${HEADER}\nImages/symbols/Sun.png\temoji:sun\t64\t64\ttransparent\n` +
      'Images/Jadestack/tile.png\tdrawing:tile.svg\t40\t50\topaque\n');
    const tile = join(dir, 'drawings', 'tile.svg');
    writeFileSync(tile, '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 5"><rect width="4" height="5" fill="#eee"/><use href="emoji:sun" width="4" height="4"/></svg>');

    assert.match(bake(dir).text, /2 rendered, 0 unchanged, 0 missing/);
    const sun = join(dir, 'baked', 'Images', 'symbols', 'Sun.png');
    const before = statSync(sun).mtimeMs;
    assert.match(bake(dir).text, /0 rendered, 2 unchanged/);
    writeFileSync(tile, readFileSync(tile, 'utf8').replace('#eee', '#ddd'));
    assert.match(bake(dir).text, /1 rendered, 1 unchanged/);
    assert.equal(statSync(sun).mtimeMs, before);
    assert.match(readFileSync(join(dir, 'generated', 'JadestackAssets.cpp'), 'utf8'), /\{"Images\/Jadestack\/tile.png", /);

    rmSync(tile);
    const refused = bake(dir);
    assert.notEqual(refused.code, 0);
    assert.match(refused.text, /missing drawings:\n.*tile.svg \(for Images\/Jadestack\/tile.png\)/);
    const allowed = bake(dir, '--allow-missing');
    assert.equal(allowed.code, 0, allowed.text);
    assert.match(allowed.text, /skipped Images\/Jadestack\/tile.png/);
    assert.match(readFileSync(join(dir, 'generated', 'JadestackAssets.cpp'), 'utf8'), /JadestackAssets\(\) \{ return \{\}; \}/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
