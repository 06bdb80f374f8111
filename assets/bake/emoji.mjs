// Turns Fluent Emoji icons (the Iconify JSON set) into SVG markup.
import { readFileSync } from 'node:fs';

// Loads an Iconify JSON icon set from its icons.json file.
export function loadIconSet(file) {
  return JSON.parse(readFileSync(file, 'utf8'));
}

// Returns { body, width, height } for an icon or alias, or null when the set has no such name.
export function findIcon(set, name) {
  let flipH = false, flipV = false;
  let current = name;
  for (let depth = 0; depth < 8; depth += 1) {
    const alias = set.aliases?.[current];
    if (!alias) break;
    flipH = flipH !== Boolean(alias.hFlip);
    flipV = flipV !== Boolean(alias.vFlip);
    current = alias.parent;
  }
  const icon = set.icons[current];
  if (!icon) return null;
  flipH = flipH !== Boolean(icon.hFlip);
  flipV = flipV !== Boolean(icon.vFlip);
  const width = icon.width ?? set.width ?? 16;
  const height = icon.height ?? set.height ?? 16;
  let body = icon.body;
  if (flipH || flipV) {
    const sx = flipH ? -1 : 1, sy = flipV ? -1 : 1;
    body = `<g transform="translate(${flipH ? width : 0} ${flipV ? height : 0}) scale(${sx} ${sy})">${body}</g>`;
  }
  return { body, width, height, left: icon.left ?? 0, top: icon.top ?? 0 };
}

function viewBox(icon) {
  return `${icon.left} ${icon.top} ${icon.width} ${icon.height}`;
}

// Gives every id in the body a prefix (and every reference to one), so two
// icons placed in one drawing cannot pick up each other's gradients.
export function prefixIds(body, prefix) {
  return body
    .replace(/\bid="([^"]+)"/g, (_, id) => `id="${prefix}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${prefix}${id})`)
    .replace(/href="#([^"]+)"/g, (_, id) => `href="#${prefix}${id}"`);
}

// A whole SVG document that shows one icon at the given pixel size.
export function emojiDocument(set, name, width, height) {
  const icon = findIcon(set, name);
  if (!icon) throw new Error(`there is no Fluent Emoji icon "${name}"`);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${viewBox(icon)}">${icon.body}</svg>`;
}

const USE = /<use\b([^>]*?)(?:\/>|>\s*<\/use>)/g;
const ATTRIBUTE = /([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*')/g;
const PLACEMENT = new Set(['x', 'y', 'width', 'height']);

// Replaces every <use href="emoji:NAME" .../> by a nested <svg> holding that
// icon, placed by the use's x, y, width and height; its other attributes
// (transform, opacity, ...) go on a group around it. Returns { svg, missing }
// where missing lists the unknown icon names.
export function inlineEmoji(svg, set) {
  const missing = [];
  let count = 0;
  const out = svg.replace(USE, (whole, attributeText) => {
    const attributes = [...attributeText.matchAll(ATTRIBUTE)].map(([, key, value]) => [key, value.slice(1, -1)]);
    const href = attributes.find(([key]) => key === 'href' || key === 'xlink:href');
    if (!href || !href[1].startsWith('emoji:')) return whole;
    const name = href[1].slice('emoji:'.length);
    const icon = findIcon(set, name);
    if (!icon) {
      missing.push(name);
      return whole;
    }
    count += 1;
    const place = attributes.filter(([key]) => PLACEMENT.has(key)).map(([k, v]) => ` ${k}="${v}"`).join('');
    const rest = attributes.filter(([key]) => !PLACEMENT.has(key) && key !== href[0]).map(([k, v]) => ` ${k}="${v}"`).join('');
    const nested = `<svg${place} viewBox="${viewBox(icon)}">${prefixIds(icon.body, `emoji${count}-`)}</svg>`;
    return rest ? `<g${rest}>${nested}</g>` : nested;
  });
  return { svg: out, missing };
}
