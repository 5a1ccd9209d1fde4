// Parts of the colouring pages: our own line-art props (sun, clouds, trees, fences, ...) and
// emoji subjects turned into outlines. The emoji itself is embedded by the art pipeline
// (<image href="icon:NAME">); here we only add the CSS that turns its colour regions into white
// regions with black borders of one page line, so every page has the same thick, closed lines.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
const HERE = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.resolve(HERE, '../../../tools/package.json'));
const ICONS = require('@iconify-json/fluent-emoji-flat/icons.json');

export const W = 1300, H = 900;
const LINE = 10;

function iconBody(name) {
  let i = ICONS.icons[name];
  if (!i && ICONS.aliases?.[name]) i = ICONS.icons[ICONS.aliases[name].parent];
  if (!i) throw new Error('no icon ' + name);
  return i.body;
}
function lum(hex) {
  let h = hex.replace('#', '');
  if (h.length === 3) h = h.split('').map((c) => c + c).join('');
  const [r, g, b] = [0, 2, 4].map((k) => parseInt(h.slice(k, k + 2), 16) / 255);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

let sid = 0;
/// An emoji as a colouring outline: white regions, black borders of `line` px, dark details filled.
/// opts: {x, y, s (px), flip, keep: [fills not to blacken], hide: [fills to drop], dark: [extra fills to blacken], line}
export function subject(icon, o) {
  const id = `s${sid++}`;
  const body = iconBody(icon);
  const s = o.s;
  const sw = ((o.line ?? LINE) * 32) / s;
  // Small dark parts (eyes, nostrils) stay filled black; big dark parts become colourable regions.
  const paths = [...body.matchAll(/<path\b[^>]*?fill="(#[0-9a-fA-F]{3,6})"[^>]*?\bd="([^"]*)"/g)].map((m) => ({ fill: m[1], d: m[2] }));
  const sel = (p) => `#${id} path[d^="${p.d.slice(0, 48)}"]`;
  const dark = paths.filter((p) => (lum(p.fill) < 0.16 && p.d.length < (o.smallDark ?? 130) && !(o.keep ?? []).includes(p.fill)) || (o.dark ?? []).includes(p.fill)).map(sel);
  const hide = (o.hide ?? []).map((f) => `#${id} [fill="${f}"]`);
  // some emoji draw a grey silhouette under a white body: drop it, or the page gets double borders
  if (o.dropFirst) hide.push(`#${id} svg > g > path:first-child`);
  const css = [`#${id} * { fill:#fff !important; stroke:#000 !important; stroke-width:${sw.toFixed(3)}px !important; stroke-linejoin:round !important; stroke-linecap:round !important }`];
  if (dark.length) css.push(`${dark.join(', ')} { fill:#000 !important }`);
  if (hide.length) css.push(`${hide.join(', ')} { display:none }`);
  const tf = o.flip ? ` transform="translate(${2 * o.x + s} 0) scale(-1 1)"` : '';
  return `<style>${css.join('\n')}</style>\n<image href="icon:${icon}" x="${o.x}" y="${o.y}" width="${s}" height="${s}" id="${id}"${tf}/>`;
}

// ---- our own props, drawn with the page line (white fill unless noted) ----
const P = (d, extra = '') => `<path d="${d}"${extra}/>`;
export const sun = (x, y, r = 60) => {
  let rays = '';
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4, c = Math.cos(a), s = Math.sin(a);
    rays += P(`M${(x + c * (r + 22)).toFixed(1)} ${(y + s * (r + 22)).toFixed(1)} L${(x + c * (r + 52)).toFixed(1)} ${(y + s * (r + 52)).toFixed(1)}`);
  }
  return rays + `<circle cx="${x}" cy="${y}" r="${r}"/>`;
};
export const cloud = (x, y, k = 1) =>
  `<path transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}" d="M-90 30 C-130 30 -130 -20 -88 -20 C-86 -60 -30 -70 -10 -40 C10 -80 80 -70 80 -20 C120 -22 126 30 90 30 Z"/>`;
export const flower = (x, y, r = 28, stem = 90) => {
  let petals = '';
  for (let i = 0; i < 5; i++) {
    const a = (i * 2 * Math.PI) / 5 - Math.PI / 2;
    petals += `<circle cx="${(x + Math.cos(a) * r).toFixed(1)}" cy="${(y + Math.sin(a) * r).toFixed(1)}" r="${(r * 0.72).toFixed(1)}"/>`;
  }
  return P(`M${x} ${y} L${x} ${y + stem}`) + P(`M${x} ${y + stem * 0.62} C${x + 30} ${y + stem * 0.4} ${x + 56} ${y + stem * 0.5} ${x + 60} ${y + stem * 0.56} C${x + 40} ${y + stem * 0.76} ${x + 16} ${y + stem * 0.72} ${x} ${y + stem * 0.62} Z`) + petals + `<circle cx="${x}" cy="${y}" r="${(r * 0.6).toFixed(1)}"/>`;
};
export const tuft = (x, y, k = 1) => `<path transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}" d="M-40 0 L-30 -46 L-16 -8 L0 -60 L16 -8 L30 -46 L40 0 Z"/>`;
export const star = (x, y, r = 36, rot = 0) => {
  let d = '';
  for (let i = 0; i < 10; i++) {
    const a = (i * Math.PI) / 5 - Math.PI / 2 + (rot * Math.PI) / 180, rr = i % 2 ? r * 0.48 : r;
    d += `${i ? 'L' : 'M'}${(x + Math.cos(a) * rr).toFixed(1)} ${(y + Math.sin(a) * rr).toFixed(1)} `;
  }
  return P(d + 'Z');
};
export const heart = (x, y, r = 40) => P(`M${x} ${y + r} C${x - r * 1.6} ${y - r * 0.1} ${x - r * 0.8} ${y - r * 1.3} ${x} ${y - r * 0.45} C${x + r * 0.8} ${y - r * 1.3} ${x + r * 1.6} ${y - r * 0.1} ${x} ${y + r} Z`);
export const snowflake = (x, y, r = 30) => {
  let d = '';
  for (let i = 0; i < 3; i++) {
    const a = (i * Math.PI) / 3, c = Math.cos(a) * r, s = Math.sin(a) * r;
    d += `M${(x - c).toFixed(1)} ${(y - s).toFixed(1)} L${(x + c).toFixed(1)} ${(y + s).toFixed(1)} `;
  }
  return P(d, ' stroke-width="8"');
};
export const bubble = (x, y, r = 22) => `<circle cx="${x}" cy="${y}" r="${r}"/>` + P(`M${x - r * 0.5} ${y - r * 0.1} A${r * 0.5} ${r * 0.5} 0 0 1 ${x - r * 0.05} ${y - r * 0.5}`, ' stroke-width="6"');
export const rock = (x, y, w = 120, h = 60) => P(`M${x - w / 2} ${y} C${x - w / 2} ${y - h * 0.7} ${x - w * 0.2} ${y - h} ${x + w * 0.05} ${y - h} C${x + w * 0.35} ${y - h} ${x + w / 2} ${y - h * 0.6} ${x + w / 2} ${y} Z`);
export const tree = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}">${P('M-22 0 L-16 -120 L16 -120 L22 0 Z')}${P('M0 -330 C60 -330 100 -290 96 -240 C136 -220 136 -150 90 -130 C70 -100 -70 -100 -90 -130 C-136 -150 -136 -220 -96 -240 C-100 -290 -60 -330 0 -330 Z')}</g>`;
export const pine = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}">${P('M-18 0 L-18 -40 L18 -40 L18 0 Z')}${P('M0 -300 L70 -190 L40 -190 L100 -100 L60 -100 L120 -40 L-120 -40 L-60 -100 L-100 -100 L-40 -190 L-70 -190 Z')}</g>`;
export const palm = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}">${P('M-20 0 C-10 -100 -6 -200 8 -300 L28 -300 C18 -200 16 -100 22 0 Z')}${P('M18 -300 C-40 -340 -120 -320 -150 -260 C-90 -290 -40 -290 18 -300 Z')}${P('M18 -300 C80 -350 160 -330 180 -270 C120 -300 70 -300 18 -300 Z')}${P('M18 -300 C0 -370 40 -420 90 -420 C60 -380 40 -340 18 -300 Z')}${P('M18 -300 C-30 -380 -90 -390 -120 -360 C-70 -350 -30 -330 18 -300 Z')}</g>`;
export const bush = (x, y, k = 1) => `<path transform="translate(${x} ${y}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}" d="M-110 0 C-140 -10 -140 -70 -96 -70 C-100 -120 -30 -130 -14 -96 C0 -140 80 -136 84 -84 C130 -90 146 -10 110 0 Z"/>`;
export const fence = (x0, x1, y, h = 120) => {
  let d = P(`M${x0} ${y - h * 0.72} H${x1} V${y - h * 0.48} H${x0} Z`) + P(`M${x0} ${y - h * 0.32} H${x1} V${y - h * 0.08} H${x0} Z`);
  for (let x = x0 + 30; x < x1 - 40; x += 130) d += P(`M${x} ${y} V${y - h} L${x + 30} ${y - h - 30} L${x + 60} ${y - h} V${y} Z`);
  return d;
};
export const leaf = (x, y, k = 1, rot = 0) => `<g transform="translate(${x} ${y}) rotate(${rot}) scale(${k})" stroke-width="${(LINE / k).toFixed(2)}">${P('M0 0 C40 -40 120 -40 170 0 C120 40 40 40 0 0 Z')}${P('M10 0 L150 0', ' fill="none" stroke-width="' + (8 / k).toFixed(2) + '"')}</g>`;
export const wave = (y, amp = 18, len = 130, x0 = 0, x1 = W) => {
  let d = `M${x0} ${y}`;
  for (let x = x0; x < x1; x += len) d += ` q${len / 4} ${-amp} ${len / 2} 0 t${len / 2} 0`;
  return P(d, ' fill="none"');
};
export const ground = (y, bump = 20) => P(`M-20 ${y} C${W * 0.2} ${y - bump} ${W * 0.35} ${y + bump} ${W * 0.5} ${y} S${W * 0.85} ${y - bump} ${W + 20} ${y + bump * 0.3} L${W + 20} ${H + 20} L-20 ${H + 20} Z`);
export const dune = (x0, x1, y, h) => P(`M${x0} ${y} C${x0 + (x1 - x0) * 0.3} ${y - h} ${x0 + (x1 - x0) * 0.6} ${y - h} ${x1} ${y} Z`);
export const hill = (cx, y, w, h) => P(`M${cx - w / 2} ${y} C${cx - w / 2} ${y - h * 1.3} ${cx + w / 2} ${y - h * 1.3} ${cx + w / 2} ${y} Z`);
export const raw = (s) => s;

/// A page: background white, scene props under, subjects over (their white fill hides what is behind).
export function page(under, subjects, over = '') {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" width="${W}" height="${H}">
<style>
.ln { fill:#fff; stroke:#000; stroke-width:${LINE}px; stroke-linejoin:round; stroke-linecap:round }
.ln .k { fill:#000 }
</style>
<rect width="${W}" height="${H}" fill="#fff"/>
<g class="ln">
${under}
</g>
${subjects}
<g class="ln">
${over}
</g>
</svg>
`;
}
