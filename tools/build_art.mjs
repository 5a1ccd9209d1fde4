#!/usr/bin/env node
// Builds the art of the asset folder: reads every assets/**/art.json manifest, writes one
// SVG per entry (emoji icons from the Fluent flat set, or our own SVGs with emoji embedded)
// and rasterises them to PNG with rsvg-convert. Also copies the fonts and the JSON data assets.
// An entry may expand over a table of rows ("each") and fit words into a box ("fit"), so one
// template serves every language's titles:
//   "each": {"keys": ["lang", "text"], "rows": [["English", "Drums"], ...]}  (or a list of var
//           objects): one entry per row, the row's vars over the entry's, "{{var}}" in "out" too;
//   "fit": {"t": {"text": "{{text}}", "box": [x, y, w, h], "size": MAX, "minSize", "lines",
//           "lineHeight", "band", "font", "scale": {"outer": 0.28}}}: picks the largest size (and
//           line breaks, up to "lines") at which the words fit the box, measured with the font's
//           own advances, and defines {{t_size}}, {{t_lines}} (positioned <tspan>s) and {{t_outer}}.
//
// Usage: node build_art.mjs --src <assets dir> --out <built asset dir> --work <scratch dir>
//                           [--jobs N] [--rsvg PATH] [--force] [--quiet]
//
// Incremental: an entry's SVG is rewritten only when its text (or raster size) changed, and a
// PNG is rendered only when it is older than that SVG. Errors exit non-zero with a clear message.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const TOOLS_DIR = path.dirname(fileURLToPath(import.meta.url));
const MANIFEST_NAME = 'art.json';
const ICON_SET = '@iconify-json/fluent-emoji-flat';
const FONTS = [
  { src: '/usr/share/fonts/truetype/andika/Andika-Regular.ttf', pkg: 'fonts-sil-andika' },
  { src: '/usr/share/fonts/truetype/andika/Andika-Bold.ttf', pkg: 'fonts-sil-andika' },
  { src: '/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf', pkg: 'fonts-noto-core' },
];
const DEFAULT_PIVOT = [0.5, 0.5];
const DEFAULT_BORDER = [0, 0, 0, 0];
const DEFAULT_PPU = 100;
const ENTRY_KEYS = new Set(['out', 'icon', 'svg', 'size', 'vars', 'mirror', 'pivot', 'border', 'ppu', 'each', 'fit']);
const FIT_KEYS = new Set(['text', 'font', 'box', 'size', 'minSize', 'lines', 'lineHeight', 'band', 'scale']);

class ArtError extends Error {}

// ---------------------------------------------------------------------------------------------
// Command line

function parseArgs(argv) {
  const cpus = os.availableParallelism?.() ?? os.cpus().length;
  const opts = { jobs: Math.min(4, Math.max(2, cpus)), rsvg: 'rsvg-convert' };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new ArtError(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--src') opts.src = path.resolve(next());
    else if (a === '--out') opts.out = path.resolve(next());
    else if (a === '--work') opts.work = path.resolve(next());
    else if (a === '--rsvg') opts.rsvg = next();
    else if (a === '--jobs') opts.jobs = Math.max(1, parseInt(next(), 10) || 1);
    else if (a === '--force') opts.force = true;
    else if (a === '--quiet') opts.quiet = true;
    else if (a === '--help' || a === '-h') {
      console.log('usage: node build_art.mjs --src ASSETS --out BUILT_ASSETS --work SCRATCH [--jobs N] [--rsvg PATH] [--force] [--quiet]');
      process.exit(0);
    } else throw new ArtError(`unknown argument '${a}' (see --help)`);
  }
  for (const k of ['src', 'out', 'work']) if (!opts[k]) throw new ArtError(`--${k} is required (see --help)`);
  if (!fs.existsSync(opts.src)) throw new ArtError(`asset source folder '${opts.src}' does not exist`);
  return opts;
}

// ---------------------------------------------------------------------------------------------
// Files

function walk(dir, out = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p, out);
    else if (e.isFile()) out.push(p);
  }
  return out.sort();
}

function mtime(p) {
  try {
    return fs.statSync(p).mtimeMs;
  } catch {
    return -1;
  }
}

/// Writes text only when it differs, so mtimes tell what changed; returns true when written.
function writeIfChanged(file, text) {
  try {
    if (fs.readFileSync(file, 'utf8') === text) return false;
  } catch {}
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file + '.tmp', text);
  fs.renameSync(file + '.tmp', file);
  return true;
}

/// Copies when the target is missing, older or of another size; returns true when copied.
function copyIfNewer(src, dst) {
  const s = fs.statSync(src);
  let d = null;
  try {
    d = fs.statSync(dst);
  } catch {}
  if (d && d.size === s.size && d.mtimeMs >= s.mtimeMs) return false;
  fs.mkdirSync(path.dirname(dst), { recursive: true });
  fs.copyFileSync(src, dst + '.tmp');
  fs.renameSync(dst + '.tmp', dst);
  return true;
}

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    throw new ArtError(`${file}: not valid JSON: ${e.message}`);
  }
}

// ---------------------------------------------------------------------------------------------
// Icon set

let iconSet = null;
let iconSetFile = null;

function loadIconSet() {
  if (iconSet) return iconSet;
  const require = createRequire(path.join(TOOLS_DIR, 'package.json'));
  try {
    iconSetFile = require.resolve(`${ICON_SET}/icons.json`);
  } catch {
    throw new ArtError(`npm package ${ICON_SET} is not installed: run scripts/setup (or 'npm ci' in tools/)`);
  }
  iconSet = JSON.parse(fs.readFileSync(iconSetFile, 'utf8'));
  return iconSet;
}

function iconNames() {
  const set = loadIconSet();
  return [...Object.keys(set.icons), ...Object.keys(set.aliases ?? {})];
}

function suggestIcons(name) {
  const words = name.split(/[-_\s]+/).filter((w) => w.length >= 3);
  const all = iconNames().filter((n) => !/-(dark|light|medium|medium-dark|medium-light)$/.test(n));
  return all.filter((n) => words.some((w) => n.includes(w))).slice(0, 8);
}

/// Resolves an icon or alias to its body and view box, with flips and rotation applied.
function resolveIcon(name) {
  const set = loadIconSet();
  const chain = [];
  let cur = name;
  while (!set.icons[cur]) {
    const alias = set.aliases?.[cur];
    if (!alias) return null;
    if (chain.length > 16 || chain.includes(alias)) throw new ArtError(`icon alias loop at '${name}'`);
    chain.push(alias);
    cur = alias.parent;
  }
  const base = set.icons[cur];
  const icon = {
    body: base.body,
    left: base.left ?? set.left ?? 0,
    top: base.top ?? set.top ?? 0,
    width: base.width ?? set.width ?? 16,
    height: base.height ?? set.height ?? 16,
    hFlip: !!base.hFlip,
    vFlip: !!base.vFlip,
    rotate: base.rotate ?? 0,
  };
  // Aliases nearer the asked name override the box and add their transformations.
  for (const alias of chain.reverse()) {
    for (const k of ['left', 'top', 'width', 'height']) if (alias[k] !== undefined) icon[k] = alias[k];
    if (alias.hFlip) icon.hFlip = !icon.hFlip;
    if (alias.vFlip) icon.vFlip = !icon.vFlip;
    if (alias.rotate) icon.rotate += alias.rotate;
  }
  const { left: L, top: T, width: W, height: H } = icon;
  const transforms = [];
  let box = [L, T, W, H];
  const r = ((icon.rotate % 4) + 4) % 4;
  if (r) {
    const cx = L + W / 2, cy = T + H / 2;
    transforms.push(`rotate(${r * 90} ${cx} ${cy})`);
    if (r % 2) box = [cx - H / 2, cy - W / 2, H, W];
  }
  if (icon.hFlip) transforms.push(`translate(${2 * L + W} 0) scale(-1 1)`);
  if (icon.vFlip) transforms.push(`translate(0 ${2 * T + H}) scale(1 -1)`);
  const body = transforms.length ? `<g transform="${transforms.join(' ')}">${icon.body}</g>` : icon.body;
  return { body, viewBox: box };
}

let idCounter = 0;

/// Gives the ids inside an icon body a unique prefix, so several icons can share one SVG.
function uniqueIds(body) {
  const ids = [...body.matchAll(/\bid="([^"]+)"/g)].map((m) => m[1]);
  if (!ids.length) return body;
  const prefix = `i${++idCounter}-`;
  for (const id of ids) {
    const esc = id.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    body = body
      .replace(new RegExp(`\\bid="${esc}"`, 'g'), `id="${prefix}${id}"`)
      .replace(new RegExp(`url\\(#${esc}\\)`, 'g'), `url(#${prefix}${id})`)
      .replace(new RegExp(`href="#${esc}"`, 'g'), `href="#${prefix}${id}"`);
  }
  return body;
}

function iconSvg(name, where) {
  const icon = resolveIcon(name);
  if (!icon) throw unknownIcon(name, where);
  const [x, y, w, h] = icon.viewBox;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="${x} ${y} ${w} ${h}">` +
    `${icon.body}</svg>\n`
  );
}

function unknownIcon(name, where) {
  const hints = suggestIcons(name);
  return new ArtError(
    `${where}: unknown icon '${name}' in ${ICON_SET}` + (hints.length ? ` (did you mean: ${hints.join(', ')}?)` : ''),
  );
}

// ---------------------------------------------------------------------------------------------
// Own SVGs

function parseAttrs(text) {
  const attrs = {};
  for (const m of text.matchAll(/([\w:-]+)\s*=\s*"([^"]*)"/g)) attrs[m[1]] = m[2];
  return attrs;
}

function rootBox(svg, where) {
  const m = svg.match(/<svg\b[^>]*>/);
  if (!m) throw new ArtError(`${where}: no <svg> root element`);
  const a = parseAttrs(m[0]);
  if (a.viewBox) {
    const v = a.viewBox.trim().split(/[\s,]+/).map(Number);
    if (v.length === 4 && v.every(Number.isFinite)) return v;
  }
  const w = parseFloat(a.width), h = parseFloat(a.height);
  if (Number.isFinite(w) && Number.isFinite(h)) return [0, 0, w, h];
  throw new ArtError(`${where}: the <svg> root needs a viewBox or width and height`);
}

/// Fills {{name}} placeholders from the entry's vars; an unknown placeholder is an error.
function substituteVars(svg, vars, where) {
  return svg.replace(/\{\{\s*([\w-]+)\s*\}\}/g, (_, k) => {
    if (!(k in vars)) throw new ArtError(`${where}: placeholder {{${k}}} has no value in the entry's "vars"`);
    return String(vars[k]);
  });
}

/// Replaces <image href="icon:NAME" x y width height .../> with the icon's own vector body.
function embedIcons(svg, where) {
  return svg.replace(/<image\b([^>]*?)\/>/g, (tag, attrText) => {
    const a = parseAttrs(attrText);
    const href = a.href ?? a['xlink:href'] ?? '';
    if (!href.startsWith('icon:')) return tag;
    const name = href.slice(5);
    const icon = resolveIcon(name);
    if (!icon) throw unknownIcon(name, where);
    const { x = '0', y = '0', width, height, preserveAspectRatio } = a;
    if (!width || !height) throw new ArtError(`${where}: <image href="${href}"> needs width and height`);
    const rest = Object.entries(a)
      .filter(([k]) => !['href', 'xlink:href', 'x', 'y', 'width', 'height', 'preserveAspectRatio'].includes(k))
      .map(([k, v]) => ` ${k}="${v}"`)
      .join('');
    const [vx, vy, vw, vh] = icon.viewBox;
    const par = preserveAspectRatio ? ` preserveAspectRatio="${preserveAspectRatio}"` : '';
    const inner =
      `<svg x="${x}" y="${y}" width="${width}" height="${height}" viewBox="${vx} ${vy} ${vw} ${vh}"${par} overflow="visible">` +
      `${uniqueIds(icon.body)}</svg>`;
    return `<g${rest}>${inner}</g>`;
  });
}

/// Mirrors the whole drawing left-right inside its own view box.
function mirrorSvg(svg, where) {
  const [x, , w] = rootBox(svg, where);
  const open = svg.match(/<svg\b[^>]*>/)[0];
  const start = svg.indexOf(open) + open.length;
  const end = svg.lastIndexOf('</svg>');
  if (end < start) throw new ArtError(`${where}: no closing </svg>`);
  return `${svg.slice(0, start)}<g transform="translate(${2 * x + w} 0) scale(-1 1)">${svg.slice(start, end)}</g>${svg.slice(end)}`;
}

// ---------------------------------------------------------------------------------------------
// Fitting words: advance widths read from the font itself (cmap + hmtx), so a title's size and
// line breaks are chosen at build time and a long word never runs out of its picture.

const fontCache = new Map();

/// Reads the metrics of a TrueType font: units per em, cap height, advances by code point.
function loadFont(name) {
  if (fontCache.has(name)) return fontCache.get(name);
  const entry = FONTS.find((f) => path.basename(f.src).replace(/\.[ot]tf$/i, '') === name);
  if (!entry) throw new ArtError(`unknown font '${name}' (known: ${FONTS.map((f) => path.basename(f.src, '.ttf')).join(', ')})`);
  if (!fs.existsSync(entry.src)) throw new ArtError(`font ${entry.src} is missing: install ${entry.pkg} (scripts/setup)`);
  const b = fs.readFileSync(entry.src);
  const tables = {};
  for (let i = 0, n = b.readUInt16BE(4); i < n; i++) {
    const r = 12 + 16 * i;
    tables[b.toString('latin1', r, r + 4)] = b.readUInt32BE(r + 8);
  }
  for (const tag of ['head', 'hhea', 'hmtx', 'cmap']) if (tables[tag] === undefined) throw new ArtError(`font ${entry.src} has no '${tag}' table`);
  const upm = b.readUInt16BE(tables.head + 18);
  const numHMetrics = b.readUInt16BE(tables.hhea + 34);
  const ascender = b.readInt16BE(tables.hhea + 4);
  let capHeight = Math.round(ascender * 0.7);
  if (tables['OS/2'] !== undefined && b.readUInt16BE(tables['OS/2']) >= 2) capHeight = b.readInt16BE(tables['OS/2'] + 88);
  const advance = (glyph) => b.readUInt16BE(tables.hmtx + 4 * Math.min(glyph, numHMetrics - 1));
  // The best Unicode character map: format 12 (full range) or format 4 (basic plane).
  const cmap = tables.cmap;
  let sub = null;
  for (let i = 0, n = b.readUInt16BE(cmap + 2); i < n; i++) {
    const r = cmap + 4 + 8 * i;
    const platform = b.readUInt16BE(r), encoding = b.readUInt16BE(r + 2), off = cmap + b.readUInt32BE(r + 4);
    const format = b.readUInt16BE(off);
    const unicode = platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10));
    if (unicode && (format === 12 || (format === 4 && (!sub || sub.format !== 12)))) sub = { format, off };
  }
  if (!sub) throw new ArtError(`font ${entry.src} has no Unicode character map`);
  const glyphOf = (cp) => {
    const o = sub.off;
    if (sub.format === 12) {
      for (let g = 0, n = b.readUInt32BE(o + 12); g < n; g++) {
        const r = o + 16 + 12 * g;
        const start = b.readUInt32BE(r), end = b.readUInt32BE(r + 4);
        if (cp >= start && cp <= end) return b.readUInt32BE(r + 8) + (cp - start);
      }
      return 0;
    }
    if (cp > 0xffff) return 0;
    const segs = b.readUInt16BE(o + 6) / 2;
    const ends = o + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
    for (let s = 0; s < segs; s++) {
      if (cp > b.readUInt16BE(ends + 2 * s)) continue;
      const start = b.readUInt16BE(starts + 2 * s);
      if (cp < start) return 0;
      const delta = b.readInt16BE(deltas + 2 * s), range = b.readUInt16BE(ranges + 2 * s);
      if (range === 0) return (cp + delta) & 0xffff;
      const g = b.readUInt16BE(ranges + 2 * s + range + 2 * (cp - start));
      return g === 0 ? 0 : (g + delta) & 0xffff;
    }
    return 0;
  };
  const font = { name, file: entry.src, upm, capHeight, glyphOf, advance };
  fontCache.set(name, font);
  return font;
}

/// Width of text in em units of font; a character the font lacks is an error (it would show as a box).
function textEm(font, text, where) {
  let units = 0;
  for (const ch of text) {
    const g = font.glyphOf(ch.codePointAt(0));
    if (!g && ch !== ' ') throw new ArtError(`${where}: font ${font.name} has no glyph for '${ch}' (U+${ch.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')})`);
    units += font.advance(g);
  }
  return units / font.upm;
}

function escapeXml(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/// Every way to break words into n lines, in order.
function* splits(words, n) {
  if (n === 1) {
    yield [words.join(' ')];
    return;
  }
  for (let i = 1; i <= words.length - n + 1; i++) {
    for (const rest of splits(words.slice(i), n - 1)) yield [words.slice(0, i).join(' '), ...rest];
  }
}

/// Chooses font size and line breaks for one "fit" rule and returns the vars it defines:
/// NAME_size, NAME_lines (positioned <tspan>s), and NAME_<key> for each "scale" factor.
function fitText(name, rule, where, warn) {
  const font = loadFont(rule.font ?? 'Andika-Bold');
  const [bx, by, bw, bh] = rule.box;
  const maxSize = rule.size;
  const minSize = rule.minSize ?? maxSize * 0.5;
  const maxLines = rule.lines ?? 2;
  const lineHeight = rule.lineHeight ?? 1.05;
  // One line's ink from accents to descenders, in em: what the box height must hold per line.
  const band = rule.band ?? 1.2;
  const text = String(rule.text).trim();
  if (!text) throw new ArtError(`${where}: fit "${name}" has an empty text`);
  // A "\n" in the text forces the break; otherwise words may be spread over up to maxLines lines.
  const forced = text.split(/\s*\n\s*/);
  const options = [];
  if (forced.length > 1) options.push(forced);
  else {
    // Only plain spaces break: no-break spaces keep French punctuation with its word.
    const words = text.split(/ +/);
    for (let n = 1; n <= Math.min(maxLines, words.length); n++) for (const lines of splits(words, n)) options.push(lines);
  }
  let best = null;
  for (const lines of options) {
    const widest = Math.max(...lines.map((l) => textEm(font, l, where)));
    const size = Math.min(maxSize, bw / widest, bh / ((lines.length - 1) * lineHeight + band));
    // Two lines must earn their place: a clearly bigger font, not a near tie.
    const score = size * (lines.length === 1 ? 1.12 : 1);
    if (!best || score > best.score + 1e-9) best = { lines, size, score };
  }
  const size = Math.floor(best.size * 10) / 10;
  if (size < minSize) warn(`${where}: "${text}" fits only at size ${size} (minSize ${minSize}); shorten it or break it with \\n`);
  const cx = bx + bw / 2;
  const cy = by + bh / 2;
  const step = size * lineHeight;
  const lift = (size * font.capHeight) / font.upm / 2;
  const n = best.lines.length;
  const tspans = best.lines
    .map((l, i) => `<tspan x="${cx}" y="${(cy + (i - (n - 1) / 2) * step + lift).toFixed(1)}">${escapeXml(l)}</tspan>`)
    .join('');
  const vars = { [`${name}_size`]: size, [`${name}_lines`]: tspans };
  for (const [k, f] of Object.entries(rule.scale ?? {})) vars[`${name}_${k}`] = +(size * f).toFixed(2);
  return vars;
}

function checkFit(name, rule, bad) {
  if (typeof rule !== 'object' || rule === null || Array.isArray(rule)) return bad(`"fit.${name}" must be an object`);
  for (const k of Object.keys(rule)) if (!FIT_KEYS.has(k)) return bad(`"fit.${name}" has unknown field "${k}"`);
  if (typeof rule.text !== 'string') return bad(`"fit.${name}.text" must be a string`);
  if (!(isNumArray(rule.box, 4) && rule.box[2] > 0 && rule.box[3] > 0)) return bad(`"fit.${name}.box" must be [x, y, width, height]`);
  if (!(typeof rule.size === 'number' && rule.size > 0)) return bad(`"fit.${name}.size" must be the largest font size`);
  for (const k of ['minSize', 'lines', 'lineHeight', 'band'])
    if (rule[k] !== undefined && !(typeof rule[k] === 'number' && rule[k] > 0)) return bad(`"fit.${name}.${k}" must be a positive number`);
  if (rule.scale !== undefined && (typeof rule.scale !== 'object' || Object.values(rule.scale).some((v) => typeof v !== 'number')))
    return bad(`"fit.${name}.scale" must map names to numbers`);
  return true;
}

/// The rows of an "each" table as var objects: a list of objects, or {"keys": [...], "rows": [[...]]}.
function eachRows(each, bad) {
  if (Array.isArray(each)) {
    if (each.every((r) => r && typeof r === 'object' && !Array.isArray(r))) return each;
    bad('"each" must be a list of var objects, or {"keys": [...], "rows": [[...]]}');
    return null;
  }
  if (each && Array.isArray(each.keys) && Array.isArray(each.rows)) {
    const rows = [];
    for (const [i, r] of each.rows.entries()) {
      if (!Array.isArray(r) || r.length !== each.keys.length) {
        bad(`"each" row ${i} has ${Array.isArray(r) ? r.length : 'no'} values for ${each.keys.length} keys`);
        return null;
      }
      rows.push(Object.fromEntries(each.keys.map((k, j) => [k, r[j]])));
    }
    return rows;
  }
  bad('"each" must be a list of var objects, or {"keys": [...], "rows": [[...]]}');
  return null;
}

// ---------------------------------------------------------------------------------------------
// Manifests

function isNumArray(v, n) {
  return Array.isArray(v) && v.length === n && v.every((x) => typeof x === 'number' && Number.isFinite(x));
}

function loadEntries(src) {
  const entries = [];
  const errors = [];
  const seen = new Map();
  const manifests = walk(src).filter((f) => path.basename(f) === MANIFEST_NAME);
  for (const file of manifests) {
    const rel = path.relative(src, file);
    const doc = readJson(file);
    const list = Array.isArray(doc) ? doc : doc.entries;
    if (!Array.isArray(list)) {
      errors.push(`${rel}: expected {"entries": [...]}`);
      continue;
    }
    const defaults = doc.defaults ?? {};
    // An entry with "each" stands for one entry per row, its vars merged over the entry's.
    const expanded = [];
    list.forEach((raw, i) => {
      const e = { ...defaults, ...raw };
      const where = `${rel} entry ${i}`;
      if (e.each === undefined) return expanded.push({ e, where });
      const rows = eachRows(e.each, (msg) => errors.push(`${where}: ${msg}`));
      if (!rows) return;
      const { each, ...rest } = e;
      rows.forEach((row, r) => {
        const vars = { ...(rest.vars ?? {}), ...row };
        const at = `${where} row ${r}`;
        try {
          const out = typeof rest.out === 'string' ? substituteVars(rest.out, vars, at) : rest.out;
          let fit = rest.fit;
          if (fit && typeof fit === 'object')
            fit = Object.fromEntries(Object.entries(fit).map(([k, s]) =>
              [k, s && typeof s.text === 'string' ? { ...s, text: substituteVars(s.text, vars, at) } : s]));
          expanded.push({ e: { ...rest, out, vars, ...(fit ? { fit } : {}) }, where: at });
        } catch (err) {
          if (!(err instanceof ArtError)) throw err;
          errors.push(err.message);
        }
      });
    });
    expanded.forEach(({ e, where: at }) => {
      const where = `${at}${e.out ? ` ('${e.out}')` : ''}`;
      const bad = (msg) => errors.push(`${where}: ${msg}`);
      for (const k of Object.keys(e)) if (!ENTRY_KEYS.has(k)) bad(`unknown field "${k}"`);
      if (typeof e.out !== 'string' || !e.out || e.out.startsWith('/') || e.out.includes('..') || /\.png$/i.test(e.out))
        return bad('"out" must be a resource path like "UI/Panel" (relative, no extension)');
      if (seen.has(e.out)) return bad(`output '${e.out}' is also made by ${seen.get(e.out)}`);
      seen.set(e.out, where);
      if (!!e.icon === !!e.svg) return bad('give exactly one of "icon" or "svg"');
      if (e.icon && typeof e.icon !== 'string') return bad('"icon" must be a name');
      if (e.size !== undefined && !(typeof e.size === 'number' && e.size > 0) && !(isNumArray(e.size, 2) && e.size.every((v) => v > 0)))
        return bad('"size" must be a number (longest side, aspect kept) or [width, height] in pixels');
      if (e.icon && e.size === undefined) return bad('icon entries need a "size"');
      if (e.pivot !== undefined && !(isNumArray(e.pivot, 2) && e.pivot.every((v) => v >= 0 && v <= 1)))
        return bad('"pivot" must be [x, y] with values in 0..1');
      if (e.border !== undefined && !(isNumArray(e.border, 4) && e.border.every((v) => v >= 0)))
        return bad('"border" must be [left, top, right, bottom] in pixels');
      if (e.ppu !== undefined && !(typeof e.ppu === 'number' && e.ppu > 0)) return bad('"ppu" must be a positive number');
      if (e.vars !== undefined && (typeof e.vars !== 'object' || Array.isArray(e.vars))) return bad('"vars" must be an object');
      if (e.fit !== undefined) {
        if (!e.svg) return bad('"fit" needs an "svg" template to place the words in');
        if (typeof e.fit !== 'object' || Array.isArray(e.fit)) return bad('"fit" must map names to {text, box, size, ...}');
        for (const [name, rule] of Object.entries(e.fit)) if (checkFit(name, rule, bad) !== true) return;
      }
      let svgFile = null;
      if (e.svg) {
        svgFile = path.resolve(path.dirname(file), e.svg);
        if (!fs.existsSync(svgFile)) return bad(`SVG file '${e.svg}' not found (looked at ${path.relative(src, svgFile)})`);
      }
      entries.push({ ...e, where, svgFile });
    });
  }
  if (errors.length) throw new ArtError(`art manifest errors:\n  ${errors.join('\n  ')}`);
  return { entries, manifests };
}

function entrySvg(e) {
  idCounter = 0; // ids depend only on the entry itself, so unrelated edits rebuild nothing
  if (e.icon) return iconSvg(e.icon, e.where);
  let svg = fs.readFileSync(e.svgFile, 'utf8');
  let vars = e.vars ?? {};
  for (const [name, rule] of Object.entries(e.fit ?? {})) vars = { ...vars, ...fitText(name, rule, e.where, e.warn) };
  svg = substituteVars(svg, vars, e.where);
  svg = embedIcons(svg, e.where);
  if (e.mirror) svg = mirrorSvg(svg, e.where);
  rootBox(svg, e.where);
  return svg;
}

function rasterArgs(e) {
  if (e.size === undefined) return [];
  if (typeof e.size === 'number') return ['-w', String(e.size), '-h', String(e.size), '-a'];
  return ['-w', String(e.size[0]), '-h', String(e.size[1])];
}

function spriteMeta(e) {
  const pivot = e.pivot ?? DEFAULT_PIVOT;
  const border = e.border ?? DEFAULT_BORDER;
  const ppu = e.ppu ?? DEFAULT_PPU;
  const isDefault =
    pivot.every((v, i) => v === DEFAULT_PIVOT[i]) && border.every((v, i) => v === DEFAULT_BORDER[i]) && ppu === DEFAULT_PPU;
  return isDefault ? null : JSON.stringify({ pivot, border, ppu }) + '\n';
}

// ---------------------------------------------------------------------------------------------
// Rasterising

function runRsvg(rsvg, args) {
  return new Promise((resolve, reject) => {
    const p = spawn(rsvg, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    p.stderr.on('data', (d) => (err += d));
    p.on('error', (e) =>
      reject(new ArtError(e.code === 'ENOENT' ? 'rsvg-convert not found: install librsvg2-bin (scripts/setup)' : e.message)),
    );
    p.on('exit', (code) =>
      code === 0 ? resolve(err) : reject(new ArtError(`rsvg-convert ${args.join(' ')} failed (exit ${code}): ${err.trim()}`)),
    );
  });
}

async function runPool(tasks, jobs) {
  const errors = [];
  let next = 0;
  const worker = async () => {
    while (next < tasks.length) {
      const t = tasks[next++];
      try {
        await t();
      } catch (e) {
        errors.push(e.message);
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(jobs, tasks.length) }, worker));
  if (errors.length) throw new ArtError(errors.join('\n'));
}

// ---------------------------------------------------------------------------------------------

async function main() {
  const t0 = performance.now();
  const opts = parseArgs(process.argv.slice(2));
  const log = (...a) => opts.quiet || console.log(...a);
  const { entries } = loadEntries(opts.src);

  // Build every entry's SVG first, so a bad icon name fails before anything is rendered.
  const jobs = [];
  const outputs = new Set();
  const errors = [];
  for (const e of entries) {
    let svg;
    e.warn = (msg) => console.warn(`art: warning: ${msg}`);
    try {
      svg = entrySvg(e) + `<!-- raster: ${rasterArgs(e).join(' ') || 'intrinsic'} -->\n`;
    } catch (err) {
      if (!(err instanceof ArtError)) throw err;
      errors.push(err.message);
      continue;
    }
    const svgOut = path.join(opts.work, 'svg', e.out + '.svg');
    const png = path.join(opts.out, e.out + '.png');
    writeIfChanged(svgOut, svg);
    outputs.add(e.out + '.png');
    const sidecar = path.join(opts.out, e.out + '.sprite.json');
    const meta = spriteMeta(e);
    if (meta) {
      writeIfChanged(sidecar, meta);
      outputs.add(e.out + '.sprite.json');
    } else fs.rmSync(sidecar, { force: true });
    if (opts.force || mtime(png) < mtime(svgOut)) jobs.push({ e, svgOut, png });
  }
  if (errors.length) throw new ArtError(errors.join('\n'));

  // Fonts.
  let copied = 0;
  for (const f of FONTS) {
    if (!fs.existsSync(f.src)) throw new ArtError(`font ${f.src} is missing: install ${f.pkg} (scripts/setup)`);
    const rel = path.join('Fonts', path.basename(f.src));
    if (copyIfNewer(f.src, path.join(opts.out, rel))) copied++;
    outputs.add(rel);
  }

  // JSON data assets: every .json under the source folder that is not a manifest.
  for (const file of walk(opts.src)) {
    if (!file.endsWith('.json') || path.basename(file) === MANIFEST_NAME) continue;
    readJson(file);
    const rel = path.relative(opts.src, file);
    if (copyIfNewer(file, path.join(opts.out, rel))) copied++;
    outputs.add(rel);
  }

  await runPool(
    jobs.map(({ e, svgOut, png }) => async () => {
      fs.mkdirSync(path.dirname(png), { recursive: true });
      const tmp = png + '.tmp.png';
      let warnings;
      try {
        warnings = await runRsvg(opts.rsvg, [...rasterArgs(e), '-o', tmp, svgOut]);
      } catch (err) {
        fs.rmSync(tmp, { force: true });
        throw new ArtError(`${e.where}: ${err.message}`);
      }
      if (warnings.trim()) console.warn(`art: ${e.out}: ${warnings.trim()}`);
      fs.renameSync(tmp, png);
    }),
    opts.jobs,
  );

  // Remove what earlier runs made and no manifest asks for any more.
  const listFile = path.join(opts.work, 'outputs.json');
  let removed = 0;
  try {
    for (const rel of JSON.parse(fs.readFileSync(listFile, 'utf8'))) {
      if (!outputs.has(rel)) {
        fs.rmSync(path.join(opts.out, rel), { force: true });
        removed++;
        // Drop folders the removal left empty, up to the asset dir itself.
        for (let dir = path.dirname(path.join(opts.out, rel)); dir.startsWith(opts.out + path.sep); dir = path.dirname(dir)) {
          try {
            fs.rmdirSync(dir);
          } catch {
            break;
          }
        }
      }
    }
  } catch {}
  writeIfChanged(listFile, JSON.stringify([...outputs].sort(), null, 1) + '\n');

  const secs = ((performance.now() - t0) / 1000).toFixed(1);
  log(
    `art: ${jobs.length} rendered, ${entries.length - jobs.length} up to date, ${copied} files copied` +
      (removed ? `, ${removed} stale removed` : '') +
      ` (${opts.jobs} jobs, ${secs} s)`,
  );
}

main().catch((e) => {
  console.error(`build_art: error: ${e instanceof ArtError ? e.message : e.stack}`);
  process.exit(1);
});
