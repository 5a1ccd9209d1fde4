#!/usr/bin/env node
// Writes the decorating game's backgrounds: full-colour scenes without subjects (the child adds
// the stickers), one SVG each under assets/Decoring/, with art.json (1920x1080 and a 480x270
// thumbnail) and Gallery.json (pictures, thumbnails and the sticker set of each scene).
//   node assets/Decoring/compose.mjs
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
const ROOT = path.dirname(fileURLToPath(import.meta.url));
const W = 1920, H = 1080;
const svg = (defs, body) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" width="${W}" height="${H}">
<defs>
${defs}
</defs>
${body}
</svg>
`;
const lin = (id, stops, x2 = 0, y2 = 1) => `<linearGradient id="${id}" x1="0" y1="0" x2="${x2}" y2="${y2}">${stops.map(([o, c]) => `<stop offset="${o}" stop-color="${c}"/>`).join('')}</linearGradient>`;
const rad = (id, stops) => `<radialGradient id="${id}">${stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${a}"/>`).join('')}</radialGradient>`;
const sky = lin('sky', [[0, '#6cc6ff'], [0.7, '#bfe9ff'], [1, '#e8f8ff']]);
const cloud = (x, y, k = 1, c = '#ffffff') => `<path transform="translate(${x} ${y}) scale(${k})" fill="${c}" d="M-90 30 C-130 30 -130 -20 -88 -20 C-86 -60 -30 -70 -10 -40 C10 -80 80 -70 80 -20 C120 -22 126 30 90 30 Z"/>`;
const sun = (x, y, r = 80) => `<circle cx="${x}" cy="${y}" r="${r * 1.9}" fill="url(#glow)"/><circle cx="${x}" cy="${y}" r="${r}" fill="#ffd43b"/><circle cx="${x}" cy="${y}" r="${r * 0.78}" fill="#ffe066"/>`;
const glow = rad('glow', [[0, '#fff3b0', 0.9], [1, '#fff3b0', 0]]);
const tuft = (x, y, k = 1, c = '#4caf50') => `<path transform="translate(${x} ${y}) scale(${k})" fill="${c}" d="M-40 0 L-30 -46 L-16 -8 L0 -60 L16 -8 L30 -46 L40 0 Z"/>`;
const flower = (x, y, r, petal, mid = '#ffd43b', stem = 70) => {
  let p = `<path d="M${x} ${y} V${y + stem}" stroke="#3d9a40" stroke-width="${r * 0.35}" stroke-linecap="round"/>`;
  for (let i = 0; i < 5; i++) { const a = (i * 2 * Math.PI) / 5 - Math.PI / 2; p += `<circle cx="${(x + Math.cos(a) * r).toFixed(1)}" cy="${(y + Math.sin(a) * r).toFixed(1)}" r="${(r * 0.75).toFixed(1)}" fill="${petal}"/>`; }
  return p + `<circle cx="${x}" cy="${y}" r="${(r * 0.6).toFixed(1)}" fill="${mid}"/>`;
};
const roundTree = (x, y, k = 1, leaf = '#43a047', dark = '#2e7d32') => `<g transform="translate(${x} ${y}) scale(${k})"><path d="M-22 0 L-16 -130 L16 -130 L22 0 Z" fill="#8d5a3b"/><path fill="${dark}" d="M0 -340 C60 -340 100 -300 96 -250 C136 -230 136 -160 90 -140 C70 -110 -70 -110 -90 -140 C-136 -160 -136 -230 -96 -250 C-100 -300 -60 -340 0 -340 Z"/><path fill="${leaf}" d="M-10 -330 C40 -330 80 -296 78 -256 C110 -236 106 -180 70 -166 C50 -146 -60 -146 -76 -170 C-110 -186 -112 -240 -80 -256 C-80 -296 -50 -330 -10 -330 Z"/></g>`;
const pine = (x, y, k = 1, c = '#2e7d32', c2 = '#388e3c') => `<g transform="translate(${x} ${y}) scale(${k})"><rect x="-16" y="-40" width="32" height="40" fill="#7b4a2e"/><path fill="${c}" d="M0 -320 L70 -200 L40 -200 L104 -110 L64 -110 L124 -40 L-124 -40 L-64 -110 L-104 -110 L-40 -200 L-70 -200 Z"/><path fill="${c2}" d="M0 -320 L70 -200 L40 -200 L104 -110 L64 -110 L124 -40 L0 -40 Z"/></g>`;
const hills = (y, c, amp = 60, phase = 0) => `<path fill="${c}" d="M0 ${y} C${320 + phase} ${y - amp} ${640 + phase} ${y - amp} ${960} ${y} S${1600 - phase} ${y + amp * 0.2} ${W} ${y - amp * 0.6} V${H} H0 Z"/>`;

// scattered stars from a small fixed hash, so the sky looks random but builds the same every time
const stars = (n) => { let h = 7, out = ''; const r = () => ((h = (h * 16807) % 2147483647) / 2147483647);
  for (let i = 0; i < n; i++) out += `<circle cx="${(r() * W).toFixed(0)}" cy="${(r() * 760).toFixed(0)}" r="${(1.5 + r() * 3.5).toFixed(1)}" fill="#ffffff" opacity="${(0.5 + r() * 0.5).toFixed(2)}"/>`;
  return out; };
const scenes = {};

scenes.Room = svg(lin('wall', [[0, '#fff1c9'], [1, '#ffe3a3']]) + lin('floor', [[0, '#d9a066'], [1, '#b97a43']]) + sky + lin('rug', [[0, '#7ecbff'], [1, '#4aa3f0']]),
  `<rect width="${W}" height="${H}" fill="url(#wall)"/>` +
  Array.from({ length: 24 }, (_, i) => `<rect x="${i * 80 + 30}" y="0" width="22" height="760" fill="#ffe8b0" opacity="0.7"/>`).join('') +
  `<rect y="740" width="${W}" height="40" fill="#f4f4f4"/><rect y="776" width="${W}" height="8" fill="#d8d2c4"/>` +
  `<rect y="780" width="${W}" height="300" fill="url(#floor)"/>` +
  Array.from({ length: 5 }, (_, i) => `<rect y="${830 + i * 56}" width="${W}" height="4" fill="#a76a38" opacity="0.6"/>`).join('') +
  Array.from({ length: 18 }, (_, i) => `<rect x="${(i * 233 + (i % 2) * 110) % W}" y="${784 + (i % 5) * 56}" width="4" height="52" fill="#a76a38" opacity="0.6"/>`).join('') +
  // window with curtains
  `<rect x="180" y="150" width="480" height="400" rx="18" fill="#ffffff"/><rect x="205" y="175" width="430" height="350" fill="url(#sky)"/>` + cloud(330, 270, 0.7) + cloud(540, 360, 0.5) +
  `<rect x="412" y="175" width="16" height="350" fill="#ffffff"/><rect x="205" y="342" width="430" height="16" fill="#ffffff"/><rect x="160" y="540" width="520" height="28" rx="8" fill="#ffffff"/>` +
  `<path d="M140 120 H300 C280 260 300 420 250 600 H140 Z" fill="#ff8a80"/><path d="M700 120 H540 C560 260 540 420 590 600 H700 Z" fill="#ff8a80"/><rect x="120" y="104" width="600" height="24" rx="12" fill="#a1887f"/>` +
  // shelf and picture
  `<rect x="1180" y="200" width="320" height="230" rx="10" fill="#8d6e63"/><rect x="1200" y="220" width="280" height="190" fill="#c5e8ff"/><path d="M1200 410 L1290 300 L1350 360 L1400 320 L1480 410 Z" fill="#66bb6a"/><circle cx="1420" cy="270" r="26" fill="#ffd43b"/>` +
  `<rect x="1150" y="560" width="420" height="22" rx="8" fill="#8d6e63"/>` +
  // rug
  `<ellipse cx="960" cy="920" rx="560" ry="110" fill="url(#rug)"/><ellipse cx="960" cy="920" rx="480" ry="80" fill="none" stroke="#ffffff" stroke-width="10" stroke-dasharray="30 22" opacity="0.8"/>`);

scenes.Beach = svg(sky + glow + lin('sea', [[0, '#29b6f6'], [1, '#0288d1']]) + lin('sand', [[0, '#ffe0a3'], [1, '#f5c77e']]),
  `<rect width="${W}" height="${H}" fill="url(#sky)"/>` + sun(1600, 180, 90) + cloud(400, 170, 1.1) + cloud(900, 120, 0.8) +
  `<rect y="520" width="${W}" height="260" fill="url(#sea)"/>` +
  Array.from({ length: 3 }, (_, r) => Array.from({ length: 12 }, (_, i) => `<path d="M${i * 170 + r * 60 + 20} ${580 + r * 60} q40 -16 80 0" fill="none" stroke="#b3e5fc" stroke-width="8" stroke-linecap="round"/>`).join('')).join('') +
  `<path fill="#ffffff" opacity="0.85" d="M0 740 C160 720 260 760 420 740 S700 720 860 745 S1180 725 1340 745 S1700 725 1920 740 V790 H0 Z"/>` +
  `<path fill="url(#sand)" d="M0 760 C300 740 600 790 960 770 S1600 740 1920 770 V1080 H0 Z"/>` +
  // palm
  `<path d="M210 1000 C230 850 250 700 310 560 L340 572 C290 700 275 850 270 1000 Z" fill="#a1673f"/>` +
  `<g fill="#43a047"><path d="M325 560 C250 500 140 500 90 560 C170 540 240 550 325 566 Z"/><path d="M325 560 C400 480 520 480 570 540 C490 530 410 540 325 566 Z"/><path d="M325 560 C310 470 360 400 430 390 C390 440 360 500 325 566 Z"/><path d="M325 560 C260 470 190 450 140 470 C200 500 260 520 325 566 Z"/><path d="M325 560 C420 560 500 610 520 680 C460 620 400 600 325 566 Z"/></g>` +
  `<circle cx="300" cy="580" r="18" fill="#795548"/><circle cx="336" cy="586" r="18" fill="#6d4c41"/>` +
  // umbrella and towel
  `<path d="M1460 980 L1520 620" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/><path d="M1300 640 C1360 500 1640 480 1740 620 Z" fill="#ff5252"/><path d="M1395 600 C1440 520 1520 500 1560 520 L1530 630 Z" fill="#ffffff"/><path d="M1610 560 L1660 630 L1740 620 C1720 590 1670 560 1610 560 Z" fill="#ffffff"/>` +
  `<path d="M1000 930 L1300 900 L1340 1010 L1040 1040 Z" fill="#ffca28"/><path d="M1020 960 L1316 930 M1030 990 L1326 960" stroke="#ff7043" stroke-width="12"/>`);

scenes.Farm = svg(sky + glow + lin('field', [[0, '#9ccc65'], [1, '#7cb342']]),
  `<rect width="${W}" height="${H}" fill="url(#sky)"/>` + sun(250, 170, 80) + cloud(800, 150, 1) + cloud(1450, 110, 0.8) +
  hills(560, '#aed581', 80, 100) + hills(650, '#9ccc65', 60, -200) +
  `<path d="M0 700 C600 660 1300 690 1920 660 V1080 H0 Z" fill="url(#field)"/>` +
  // barn
  `<g transform="translate(1350 720)"><rect x="-220" y="-260" width="440" height="260" fill="#e53935"/><path d="M-250 -250 L-170 -400 H170 L250 -250 Z" fill="#b71c1c"/><path d="M-260 -246 L-176 -410 H176 L260 -246" fill="none" stroke="#ffffff" stroke-width="16" stroke-linejoin="round"/>` +
  `<rect x="-90" y="-170" width="180" height="170" fill="#ffffff"/><rect x="-76" y="-156" width="152" height="156" fill="#c62828"/><path d="M-76 -156 L76 0 M76 -156 L-76 0" stroke="#ffffff" stroke-width="14"/><rect x="-46" y="-350" width="92" height="70" fill="#ffffff"/><rect x="-36" y="-340" width="72" height="50" fill="#5d4037"/></g>` +
  // silo
  `<rect x="1620" y="390" width="130" height="330" fill="#cfd8dc"/><path d="M1620 390 A65 65 0 0 1 1750 390 Z" fill="#90a4ae"/>` + Array.from({ length: 5 }, (_, i) => `<rect x="1620" y="${440 + i * 56}" width="130" height="6" fill="#b0bec5"/>`).join('') +
  // fence
  `<g fill="#ffffff">` + Array.from({ length: 10 }, (_, i) => `<path d="M${40 + i * 100} 860 V740 L${60 + i * 100} 716 L${80 + i * 100} 740 V860 Z"/>`).join('') + `<rect x="20" y="760" width="980" height="24"/><rect x="20" y="810" width="980" height="24"/></g>` +
  Array.from({ length: 9 }, (_, i) => tuft(120 + i * 210, 1010 - (i % 2) * 30, 1, '#689f38')).join(''));

scenes.Sea = svg(lin('deep', [[0, '#4fc3f7'], [0.6, '#0288d1'], [1, '#01579b']]) + lin('floor', [[0, '#ffe0a3'], [1, '#e8b970']]) + lin('ray', [[0, '#ffffff'], [1, '#ffffff']]),
  `<rect width="${W}" height="${H}" fill="url(#deep)"/>` +
  Array.from({ length: 5 }, (_, i) => `<path d="M${200 + i * 380} 0 L${320 + i * 380} 0 L${460 + i * 380} 900 L${260 + i * 380} 900 Z" fill="#ffffff" opacity="0.08"/>`).join('') +
  `<path d="M0 880 C300 850 500 900 800 880 S1400 850 1920 890 V1080 H0 Z" fill="url(#floor)"/>` +
  `<path d="M60 900 C40 760 110 700 70 600 C50 520 100 470 90 420 C140 480 120 540 140 620 C170 720 110 780 130 900 Z" fill="#2e7d32"/><path d="M160 910 C150 800 200 760 180 680 C210 730 220 790 210 910 Z" fill="#43a047"/>` +
  `<path d="M1750 900 C1720 780 1790 720 1760 620 C1740 540 1790 500 1780 440 C1830 500 1810 560 1830 640 C1860 740 1800 800 1820 900 Z" fill="#388e3c"/>` +
  `<path d="M1400 900 C1400 840 1450 800 1520 800 C1600 800 1650 850 1650 900 Z" fill="#78909c"/><path d="M1330 910 C1330 870 1370 850 1410 850 C1450 850 1480 880 1480 910 Z" fill="#90a4ae"/>` +
  // coral
  `<g fill="#ff7043" transform="translate(480 900)"><path d="M-10 0 V-100 C-10 -130 -60 -140 -70 -170 C-72 -190 -50 -196 -44 -176 C-36 -150 -10 -150 -4 -130 V-200 C-4 -220 20 -220 20 -200 V-120 C24 -140 60 -150 64 -180 C70 -200 92 -190 86 -170 C76 -130 30 -110 26 -80 V0 Z"/></g>` +
  `<g fill="#ec407a" transform="translate(1200 900) scale(0.8)"><path d="M-10 0 V-100 C-10 -130 -60 -140 -70 -170 C-72 -190 -50 -196 -44 -176 C-36 -150 -10 -150 -4 -130 V-200 C-4 -220 20 -220 20 -200 V-120 C24 -140 60 -150 64 -180 C70 -200 92 -190 86 -170 C76 -130 30 -110 26 -80 V0 Z"/></g>` +
  Array.from({ length: 14 }, (_, i) => `<circle cx="${(i * 137) % 1800 + 60}" cy="${(i * 211) % 700 + 60}" r="${8 + (i % 4) * 6}" fill="none" stroke="#e1f5fe" stroke-width="4" opacity="0.8"/>`).join('') +
  `<circle cx="900" cy="980" r="16" fill="#ffffff" opacity="0.7"/><circle cx="950" cy="990" r="10" fill="#ffffff" opacity="0.7"/>`);

scenes.Garden = svg(sky + glow + lin('lawn', [[0, '#8bc34a'], [1, '#689f38']]) + lin('pond', [[0, '#81d4fa'], [1, '#29b6f6']]),
  `<rect width="${W}" height="${H}" fill="url(#sky)"/>` + sun(1680, 160, 80) + cloud(500, 140, 1) + cloud(1100, 200, 0.7) +
  `<rect y="440" width="${W}" height="200" fill="#5d9c3f"/>` + Array.from({ length: 13 }, (_, i) => `<circle cx="${i * 160 + 40}" cy="450" r="90" fill="#5d9c3f"/>`).join('') +
  `<rect y="600" width="${W}" height="480" fill="url(#lawn)"/>` +
  // path
  `<path d="M860 1080 C900 900 1000 760 980 600 L1060 600 C1090 760 1020 900 1100 1080 Z" fill="#d7ccc8"/>` +
  Array.from({ length: 6 }, (_, i) => `<ellipse cx="${985 + Math.sin(i) * 20}" cy="${640 + i * 75}" rx="${30 + i * 6}" ry="${12 + i * 2}" fill="#bcaaa4"/>`).join('') +
  roundTree(260, 700, 1.3) +
  `<ellipse cx="1500" cy="860" rx="260" ry="90" fill="#6d4c41" opacity="0.25"/><ellipse cx="1500" cy="850" rx="240" ry="80" fill="url(#pond)"/><ellipse cx="1430" cy="830" rx="50" ry="14" fill="#e1f5fe" opacity="0.8"/><ellipse cx="1600" cy="860" rx="44" ry="16" fill="#66bb6a"/>` +
  [[120, 880, '#ff6f91'], [220, 940, '#ffd43b'], [330, 900, '#b388ff'], [600, 840, '#ff8a65'], [700, 920, '#ff6f91'], [1280, 1000, '#b388ff'], [1800, 960, '#ffd43b'], [1720, 1030, '#ff6f91']].map(([x, y, c]) => flower(x, y, 22, c)).join('') +
  Array.from({ length: 8 }, (_, i) => tuft(80 + i * 250, 1060, 0.8, '#558b2f')).join(''));

scenes.Street = svg(sky + glow,
  `<rect width="${W}" height="${H}" fill="url(#sky)"/>` + sun(1740, 130, 70) + cloud(300, 120, 0.9) + cloud(1200, 90, 0.7) +
  [[60, 300, '#ff8a65', '#d84315'], [380, 230, '#ffd54f', '#f57f17'], [700, 340, '#81c784', '#2e7d32'], [1020, 260, '#64b5f6', '#1565c0'], [1340, 320, '#f48fb1', '#ad1457'], [1640, 250, '#ce93d8', '#6a1b9a']].map(([x, top, c, roof]) =>
    `<rect x="${x}" y="${top + 90}" width="260" height="${700 - top - 90}" fill="${c}"/><path d="M${x - 20} ${top + 96} L${x + 130} ${top - 20} L${x + 280} ${top + 96} Z" fill="${roof}"/>` +
    Array.from({ length: Math.floor((700 - top - 220) / 120) }, (_, r) => `<rect x="${x + 40}" y="${top + 140 + r * 120}" width="70" height="80" rx="6" fill="#e3f2fd"/><rect x="${x + 150}" y="${top + 140 + r * 120}" width="70" height="80" rx="6" fill="#e3f2fd"/>`).join('') +
    `<rect x="${x + 95}" y="580" width="70" height="120" rx="8" fill="#6d4c41"/>`).join('') +
  `<rect y="700" width="${W}" height="90" fill="#cfd8dc"/><rect y="700" width="${W}" height="14" fill="#b0bec5"/>` + Array.from({ length: 16 }, (_, i) => `<rect x="${i * 124}" y="714" width="4" height="76" fill="#b0bec5"/>`).join('') +
  `<rect y="790" width="${W}" height="290" fill="#546e7a"/><rect y="790" width="${W}" height="16" fill="#90a4ae"/>` + Array.from({ length: 9 }, (_, i) => `<rect x="${i * 230 + 20}" y="930" width="130" height="18" rx="9" fill="#ffffff"/>`).join('') +
  [200, 1000, 1780].map((x) => `<rect x="${x - 7}" y="470" width="14" height="240" fill="#37474f"/><path d="M${x - 36} 470 H${x + 36} L${x + 20} 430 H${x - 20} Z" fill="#37474f"/><rect x="${x - 22}" y="440" width="44" height="26" fill="#fff59d"/>`).join('') +
  [600, 1500].map((x) => roundTree(x, 712, 0.7)).join(''));

scenes.Space = svg(lin('night', [[0, '#0d1b4c'], [0.7, '#283593'], [1, '#3949ab']]) + rad('planet', [[0, '#ffb74d'], [1, '#f57c00']]) + rad('earth', [[0, '#64b5f6'], [1, '#1565c0']]) + lin('moon', [[0, '#cfd8dc'], [1, '#90a4ae']]),
  `<rect width="${W}" height="${H}" fill="url(#night)"/>` +
  stars(90) +
  [[300, 180], [1500, 120], [880, 300], [1750, 480]].map(([x, y]) => `<path d="M${x} ${y - 26} L${x + 8} ${y - 8} L${x + 26} ${y} L${x + 8} ${y + 8} L${x} ${y + 26} L${x - 8} ${y + 8} L${x - 26} ${y} L${x - 8} ${y - 8} Z" fill="#fff59d"/>`).join('') +
  `<g transform="rotate(-16 1480 330)"><path d="M1250 330 A230 46 0 0 1 1710 330" fill="none" stroke="#ffe0b2" stroke-width="18"/><circle cx="1480" cy="330" r="130" fill="url(#planet)"/><path d="M1370 300 C1420 290 1540 290 1595 302" fill="none" stroke="#ffcc80" stroke-width="14" stroke-linecap="round"/><path d="M1250 330 A230 46 0 0 0 1710 330" fill="none" stroke="#ffe0b2" stroke-width="18"/></g>` +
  `<circle cx="320" cy="420" r="110" fill="url(#earth)"/><path d="M250 360 C290 330 330 360 310 400 C290 430 250 420 240 400 Z M340 450 C380 430 410 460 390 490 C360 510 330 490 340 450 Z" fill="#66bb6a"/>` +
  `<circle cx="1000" cy="140" r="36" fill="#ef9a9a"/><circle cx="990" cy="130" r="8" fill="#e57373"/>` +
  `<path d="M0 820 C300 780 600 830 960 800 S1600 770 1920 810 V1080 H0 Z" fill="url(#moon)"/>` +
  [[260, 900, 90], [760, 960, 60], [1300, 880, 110], [1700, 990, 70], [1050, 1030, 40]].map(([x, y, r]) => `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.32}" fill="#78909c"/><ellipse cx="${x}" cy="${y - r * 0.06}" rx="${r * 0.8}" ry="${r * 0.22}" fill="#8a9ba5"/>`).join(''));

scenes.Forest = svg(lin('fsky', [[0, '#a5d8ff'], [1, '#e7f5ff']]) + glow + lin('fground', [[0, '#7cb342'], [1, '#558b2f']]),
  `<rect width="${W}" height="${H}" fill="url(#fsky)"/>` + sun(960, 150, 70) +
  Array.from({ length: 12 }, (_, i) => pine(i * 175 + 40, 640, 1.1, '#81c784', '#a5d6a7')).join('') +
  hills(660, '#8bc34a', 40, 0) +
  Array.from({ length: 7 }, (_, i) => pine(i * 300 + 120 + (i % 2) * 40, 760, 1.5, '#2e7d32', '#388e3c')).join('') +
  `<path d="M0 760 C500 740 1200 770 1920 740 V1080 H0 Z" fill="url(#fground)"/>` +
  `<path d="M820 1080 C860 950 900 860 960 760 L1010 760 C1000 860 1060 950 1140 1080 Z" fill="#bcaaa4"/>` +
  [[300, 960], [1500, 1000], [1700, 900]].map(([x, y], i) => `<rect x="${x - 14}" y="${y - 50}" width="28" height="50" rx="8" fill="#fff8e1"/><path d="M${x - 56} ${y - 44} C${x - 56} ${y - 110} ${x + 56} ${y - 110} ${x + 56} ${y - 44} Z" fill="${i % 2 ? '#e53935' : '#ff7043'}"/><circle cx="${x - 20}" cy="${y - 70}" r="9" fill="#ffffff"/><circle cx="${x + 20}" cy="${y - 78}" r="7" fill="#ffffff"/>`).join('') +
  roundTree(120, 1040, 1.2, '#66bb6a', '#43a047') + roundTree(1820, 1060, 1.1, '#66bb6a', '#43a047') +
  Array.from({ length: 10 }, (_, i) => tuft(100 + i * 190, 1070 - (i % 3) * 40, 0.8, '#33691e')).join(''));

scenes.Snow = svg(lin('wsky', [[0, '#9fd3f7'], [1, '#e3f4ff']]) + lin('snow', [[0, '#ffffff'], [1, '#dcecf7']]) + glow,
  `<rect width="${W}" height="${H}" fill="url(#wsky)"/>` + sun(1650, 160, 70) + cloud(420, 150, 1) +
  `<path d="M0 640 L260 330 L420 470 L640 250 L900 560 L1100 380 L1380 640 Z" fill="#b0c4de"/><path d="M260 330 L320 400 L290 420 L250 390 L210 420 Z M640 250 L720 345 L680 370 L640 340 L600 370 L570 335 Z M1100 380 L1170 450 L1130 470 L1080 440 Z" fill="#ffffff"/>` +
  hills(640, '#eef6fc', 50, 80) +
  Array.from({ length: 6 }, (_, i) => pine(140 + i * 330 + (i % 2) * 60, 720 + (i % 2) * 20, 1.1, '#2e7d52', '#3a8f63')).join('') +
  Array.from({ length: 6 }, (_, i) => `<path d="M${140 + i * 330 + (i % 2) * 60 - 60} ${720 + (i % 2) * 20 - 250} l60 -90 l60 90 q-60 -24 -120 0 Z" fill="#ffffff"/>`).join('') +
  `<path d="M0 740 C400 700 900 760 1400 720 S1800 730 1920 720 V1080 H0 Z" fill="url(#snow)"/>` +
  `<ellipse cx="1300" cy="900" rx="300" ry="60" fill="#bfe3f7"/><ellipse cx="1250" cy="890" rx="90" ry="14" fill="#ffffff" opacity="0.8"/>` +
  (() => { let h = 11, o = ''; const r = () => ((h = (h * 16807) % 2147483647) / 2147483647); for (let i = 0; i < 60; i++) o += `<circle cx="${(r() * W).toFixed(0)}" cy="${(r() * 1000).toFixed(0)}" r="${(3 + r() * 6).toFixed(1)}" fill="#ffffff" opacity="0.9"/>`; return o; })());

const order = ['Room', 'Beach', 'Farm', 'Sea', 'Garden', 'Street', 'Space', 'Forest', 'Snow'];
const stamps = { Room: 'Room', Beach: 'Beach', Farm: 'Farm', Sea: 'Sea', Garden: 'Drawing', Street: 'Drawing', Space: 'Drawing', Forest: 'Drawing', Snow: 'Drawing' };
for (const f of fs.readdirSync(ROOT)) if (f.endsWith('.svg')) fs.unlinkSync(path.join(ROOT, f));
const entries = [];
for (const n of order) {
  fs.writeFileSync(path.join(ROOT, `${n}.svg`), scenes[n]);
  entries.push(`    { "out": "Decoring/${n}", "svg": "${n}.svg", "size": [1920, 1080] },`);
  entries.push(`    { "out": "Decoring/${n}Thumb", "svg": "${n}.svg", "size": [480, 270] },`);
}
entries[entries.length - 1] = entries[entries.length - 1].replace(/,$/, '');
fs.writeFileSync(path.join(ROOT, 'art.json'), `{\n  "entries": [\n${entries.join('\n')}\n  ]\n}\n`);
fs.writeFileSync(path.join(ROOT, 'Gallery.json'), JSON.stringify({ pictures: order.map((n) => `Decoring/${n}`), thumbnails: order.map((n) => `Decoring/${n}Thumb`), stamps: order.map((n) => stamps[n]) }, null, 2) + '\n');
console.log('decoring', order.length);
