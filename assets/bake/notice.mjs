// Writes the licence notice of the emoji art from the data its packages carry.
import { readFileSync } from 'node:fs';

// The notice text: which set, by whom, under which licence, then the licence
// text itself with the set's author as the copyright holder.
export function emojiNotice(infoFile, licenceFile) {
  const info = JSON.parse(readFileSync(infoFile, 'utf8'));
  const licence = JSON.parse(readFileSync(licenceFile, 'utf8'));
  if (info.license?.spdx !== 'MIT') throw new Error(`the emoji set's licence is now "${info.license?.spdx}"; review the notice`);
  const text = licence.licenceText ?? licence.licenseText;
  const holder = info.author.name;
  return [
    `The card pictures and resource symbols of Hollowmere, and the emoji inside some of its drawings,`,
    `are made from ${info.name} by ${holder} (${info.author.url}),`,
    `licensed under the ${info.license.title} licence (${info.license.url}):`,
    '',
    text.replace('<year> <copyright holders>', holder).trim(),
    '',
  ].join('\n');
}
