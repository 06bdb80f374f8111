// Prepares one of the project's SVG drawings for rendering at a table size.
import { inlineEmoji } from './emoji.mjs';

const ROOT = /<svg\b([^>]*)>/;

function attribute(text, name) {
  const match = new RegExp(`(?:^|\\s)${name}\\s*=\\s*("([^"]*)"|'([^']*)')`).exec(text);
  return match ? (match[2] ?? match[3]) : undefined;
}

// The drawing's own coordinate box [x, y, width, height], from its viewBox or its size.
export function drawingBox(rootAttributes) {
  const box = attribute(rootAttributes, 'viewBox');
  if (box !== undefined) {
    const numbers = box.trim().split(/[\s,]+/).map(Number);
    if (numbers.length === 4 && numbers.every(Number.isFinite) && numbers[2] > 0 && numbers[3] > 0) return numbers;
    return null;
  }
  const w = parseFloat(attribute(rootAttributes, 'width')), h = parseFloat(attribute(rootAttributes, 'height'));
  return w > 0 && h > 0 ? [0, 0, w, h] : null;
}

// Returns the drawing as an SVG document of exactly width by height pixels,
// with its emoji inlined. An opaque or rounded picture must keep the drawing's
// proportions (a letterbox would leave transparent bars); a transparent one
// is centred in the size, so a square house fits a wide slot undistorted.
export function prepareDrawing(svg, set, { width, height, ground }) {
  const root = ROOT.exec(svg);
  if (!root) throw new Error('it has no <svg> element');
  const box = drawingBox(root[1]);
  if (!box) throw new Error('its <svg> element has neither a valid viewBox nor a width and height');
  if (ground !== 'transparent' && Math.abs(box[2] / box[3] - width / height) > 0.005 * (width / height)) {
    throw new Error(`its proportions ${box[2]}:${box[3]} differ from the table's ${width} by ${height}, which would leave transparent bars`);
  }
  const rest = root[1].replace(/\s(?:width|height|viewBox)\s*=\s*("[^"]*"|'[^']*')/g, '');
  const sized = `<svg${rest} width="${width}" height="${height}" viewBox="${box.join(' ')}">`;
  const { svg: inlined, missing } = inlineEmoji(svg.replace(ROOT, () => sized), set);
  if (missing.length) throw new Error(`it uses unknown emoji: ${[...new Set(missing)].join(', ')}`);
  return inlined;
}
