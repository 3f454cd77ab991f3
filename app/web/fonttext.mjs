// Writes every character the game can show, one text file for the font subsetter: the characters
// of the content (texts, glyph pictures, names) and every character beyond ASCII
// written in the game's sources (the lives' infinity, the ellipsis). The page carries only these
// glyphs of its two fonts (app/web/CMakeLists.txt), with the Latin ranges besides.
//
//   node app/web/fonttext.mjs <source root> <out.txt>
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';

const [root, out] = process.argv.slice(2);
if (!root || !out) {
  console.error('usage: node fonttext.mjs <source root> <out.txt>');
  process.exit(2);
}

function* files(dir, exts) {
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) yield* files(path, exts);
    else if (exts.includes(extname(name))) yield path;
  }
}

const chars = new Set();
// Content files are JSON with comments: every character in them counts, and so does each one
// written as an escape (\u2699, or a pair of them beyond the first plane).
const escaped = /(?:\\u[dD][89abAB][0-9a-fA-F]{2}\\u[dD][c-fC-F][0-9a-fA-F]{2})|\\u[0-9a-fA-F]{4}/g;
for (const path of files(join(root, 'content'), ['.json'])) {
  const text = readFileSync(path, 'utf8');
  for (const c of text) chars.add(c);
  for (const e of text.match(escaped) || []) for (const c of JSON.parse(`"${e}"`)) chars.add(c);
}
for (const dir of ['game', 'app', 'platform'])
  for (const path of files(join(root, dir), ['.cpp', '.h']))
    for (const c of readFileSync(path, 'utf8')) if (c.codePointAt(0) > 126) chars.add(c);
chars.delete('\n');
writeFileSync(out, [...chars].sort().join('') + '\n');
