// Reads the picture table: one row per packaged picture, tab-separated.
import { readFileSync } from 'node:fs';

const COLUMNS = ['path', 'source', 'width', 'height', 'ground'];
const GROUNDS = new Set(['transparent', 'opaque', 'rounded']);

// Parses the table text into rows { path, kind, name, width, height, ground, line }.
// Throws one Error listing every malformed row, so a bad edit is fixed in one go.
export function parseTable(text) {
  const rows = [];
  const problems = [];
  const seen = new Set();
  let header = false;
  text.split('\n').forEach((raw, index) => {
    const line = index + 1;
    if (raw.trim() === '' || raw.startsWith('#')) return;
    const cells = raw.replace(/\r$/, '').split('\t');
    if (!header) {
      header = true;
      if (cells.join('\t') !== COLUMNS.join('\t')) problems.push(`line ${line}: the header must be "${COLUMNS.join('<tab>')}"`);
      return;
    }
    const row = parseRow(cells, line, problems);
    if (!row) return;
    if (seen.has(row.path)) problems.push(`line ${line}: "${row.path}" is listed twice`);
    seen.add(row.path);
    rows.push(row);
  });
  if (!header) problems.push('the table has no header row');
  if (problems.length) throw new Error(`pictures table:\n  ${problems.join('\n  ')}`);
  return rows;
}

function parseRow(cells, line, problems) {
  const where = `line ${line}`;
  if (cells.length !== COLUMNS.length) {
    problems.push(`${where}: expected ${COLUMNS.length} tab-separated cells, found ${cells.length}`);
    return null;
  }
  const [path, source, width, height, ground] = cells;
  const before = problems.length;
  if (!/^Images\/[^\\]+\.png$/.test(path) || path.includes('..')) problems.push(`${where}: "${path}" is not a path "Images/....png"`);
  const match = /^(emoji|drawing):(.+)$/.exec(source);
  if (!match) problems.push(`${where}: source "${source}" is neither emoji:<name> nor drawing:<file>`);
  else if (match[1] === 'drawing' && (!match[2].endsWith('.svg') || match[2].includes('..'))) problems.push(`${where}: drawing "${match[2]}" must be an .svg file inside the drawings folder`);
  const w = pixels(width), h = pixels(height);
  if (!w || !h) problems.push(`${where}: size "${width}" by "${height}" is not two whole numbers of pixels`);
  if (!GROUNDS.has(ground)) problems.push(`${where}: ground "${ground}" is not transparent, opaque or rounded`);
  if (problems.length !== before) return null;
  return { path, kind: match[1], name: match[2], width: w, height: h, ground, line };
}

function pixels(text) {
  return /^[1-9][0-9]{0,4}$/.test(text) ? Number(text) : 0;
}

// Reads and parses the table file.
export function readTable(file) {
  return parseTable(readFileSync(file, 'utf8'));
}
