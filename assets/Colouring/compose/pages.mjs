#!/usr/bin/env node
// Writes the colouring pages: one SVG per page under assets/Colouring/<Category>/, with that
// folder's art.json (page 1300x900 and thumbnail 390x270, plus the category picture) and its
// Gallery.json (pages and thumbnails in gallery order). Run it again after changing a page:
//   node assets/Colouring/compose/pages.mjs
// A page = our own scene props under one or two emoji subjects drawn as outlines (parts.mjs).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as L from './parts.mjs';
const { subject, sun, cloud, flower, tuft, star, heart, snowflake, bubble, rock, tree, pine, palm, bush, fence, leaf, wave, ground, dune, hill, W, H } = L;
const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// subject placed by its size, centre x and the line it stands on
const at = (icon, s, cx, bottom, o = {}) => subject(icon, { s, x: Math.round(cx - s / 2), y: Math.round(bottom - (s * 30) / 32), ...o });

const ice = L.raw(`<path d="M-20 700 C200 680 420 720 650 705 C880 690 1100 720 1320 700 L1320 920 L-20 920 Z"/>`);
const iceberg = (x, y, k = 1) => `<path transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}" d="M-120 0 L-80 -110 L-40 -80 L0 -170 L50 -100 L80 -120 L130 0 Z"/>`;
const igloo = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-150 0 A150 150 0 0 1 150 0 Z"/><path d="M-146 -40 H146 M-126 -80 H126 M-90 -118 H90 M-60 0 V-40 M40 0 V-40 M-20 -40 V-80 M80 -40 V-80 M-90 -40 V-80 M20 -80 V-118 M-50 -80 V-118" fill="none"/><path d="M-50 0 A50 50 0 0 1 50 0 Z"/></g>`;
const cactus = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-30 0 V-200 A30 30 0 0 1 30 -200 V0 Z"/><path d="M-30 -90 H-60 A20 20 0 0 1 -80 -110 V-150 A15 15 0 0 1 -50 -150 V-120 H-30 Z"/><path d="M30 -110 H60 A20 20 0 0 0 80 -130 V-170 A15 15 0 0 0 50 -170 V-140 H30 Z"/></g>`;
const pyramid = (x, y, w, h) => `<path d="M${x - w / 2} ${y} L${x} ${y - h} L${x + w / 2} ${y} Z"/><path d="M${x} ${y - h} L${x + w * 0.12} ${y}" fill="none"/>`;
const volcano = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-220 0 L-60 -220 L60 -220 L220 0 Z"/><path d="M-60 -220 C-40 -180 -20 -200 0 -170 C20 -200 40 -180 60 -220 Z"/><path d="M-30 -250 C-80 -280 -60 -340 -10 -330 C0 -380 80 -370 70 -320 C110 -310 100 -250 40 -250 Z"/></g>`;
const seaFloor = `<path d="M-20 760 C150 740 300 780 480 765 C700 745 900 785 1100 760 C1200 748 1260 760 1320 755 L1320 920 L-20 920 Z"/>`;
const weed = (x, y, k = 1) => `<path transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}" d="M-14 0 C-40 -60 10 -100 -20 -160 C-40 -200 0 -240 -10 -280 C20 -250 10 -200 26 -160 C50 -100 0 -60 14 0 Z"/>`;
const shell = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-50 0 C-60 -50 -30 -80 0 -80 C30 -80 60 -50 50 0 Z"/><path d="M0 0 V-78 M-25 0 L-22 -72 M25 0 L22 -72" fill="none"/></g>`;
const barn = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-150 0 V-170 L-110 -250 H110 L150 -170 V0 Z"/><path d="M-160 -165 L-115 -260 H115 L160 -165" fill="none"/><path d="M-60 0 V-120 H60 V0 Z"/><path d="M-60 -120 L60 0 M60 -120 L-60 0" fill="none"/><path d="M-30 -200 H30 V-160 H-30 Z"/></g>`;
const window_ = (x, y, w = 220, h = 180) => `<path d="M${x} ${y} h${w} v${h} h${-w} Z"/><path d="M${x + w / 2} ${y} v${h} M${x} ${y + h / 2} h${w}" fill="none"/><path d="M${x - 20} ${y + h} h${w + 40} v24 h${-w - 40} Z"/>`;
const rug = (cx, y, w = 700, h = 90) => `<ellipse cx="${cx}" cy="${y}" rx="${w / 2}" ry="${h / 2}"/><ellipse cx="${cx}" cy="${y}" rx="${w / 2 - 50}" ry="${h / 2 - 18}"/>`;
const floor = `<path d="M-20 700 H1320 V920 H-20 Z"/>`;
const picture = (x, y, w = 160, h = 120) => `<path d="M${x} ${y} h${w} v${h} h${-w} Z"/><path d="M${x + 20} ${y + h - 20} l${w * 0.3} ${-h * 0.45} l${w * 0.2} ${h * 0.25} l${w * 0.15} ${-h * 0.15} l${w * 0.22} ${h * 0.35} Z"/>`;
const bowl = (x, y) => `<path d="M${x - 70} ${y - 50} H${x + 70} C${x + 70} ${y - 10} ${x + 40} ${y} ${x} ${y} C${x - 40} ${y} ${x - 70} ${y - 10} ${x - 70} ${y - 50} Z"/><path d="M${x - 50} ${y - 50} C${x - 40} ${y - 75} ${x + 40} ${y - 75} ${x + 50} ${y - 50} Z"/>`;
const ball = (x, y, r = 50) => `<circle cx="${x}" cy="${y}" r="${r}"/><path d="M${x - r} ${y} C${x - r / 2} ${y - r / 2} ${x + r / 2} ${y + r / 2} ${x + r} ${y}" fill="none"/>`;
const bone = (x, y) => `<path d="M${x - 50} ${y - 12} H${x + 50} A18 18 0 1 1 ${x + 56} ${y} A18 18 0 1 1 ${x + 50} ${y + 12} H${x - 50} A18 18 0 1 1 ${x - 56} ${y} A18 18 0 1 1 ${x - 50} ${y - 12} Z"/>`;
const vine = (x, len = 260) => `<path d="M${x} -20 C${x + 30} ${len * 0.3} ${x - 30} ${len * 0.6} ${x} ${len}" fill="none"/>` + leaf(x, len * 0.35, 0.5, 30) + leaf(x, len * 0.7, 0.5, 150);
const egg = (x, y, r = 50) => `<path d="M${x} ${y} C${x - r * 1.1} ${y} ${x - r} ${y - r * 2.2} ${x} ${y - r * 2.2} C${x + r} ${y - r * 2.2} ${x + r * 1.1} ${y} ${x} ${y} Z"/><path d="M${x - r * 0.7} ${y - r * 1.2} l${r * 0.35} ${-r * 0.25} l${r * 0.35} ${r * 0.25} l${r * 0.35} ${-r * 0.25} l${r * 0.35} ${r * 0.25}" fill="none"/>`;
const web = (x, y, r) => { let d = ''; for (let i = 0; i < 6; i++) { const a = (i * Math.PI) / 3; d += `M${x} ${y} L${(x + Math.cos(a) * r).toFixed(0)} ${(y + Math.sin(a) * r).toFixed(0)} `; } let rings = ''; for (const f of [0.4, 0.75]) { let p = ''; for (let i = 0; i <= 6; i++) { const a = (i * Math.PI) / 3; p += `${i ? 'L' : 'M'}${(x + Math.cos(a) * r * f).toFixed(0)} ${(y + Math.sin(a) * r * f).toFixed(0)} `; } rings += `<path d="${p}" fill="none"/>`; } return `<path d="${d}" fill="none"/>` + rings; };
const mushroom = (x, y, k = 1) => `<g transform="translate(${x} ${y}) scale(${k})" stroke-width="${(10 / k).toFixed(2)}"><path d="M-25 0 V-60 H25 V0 Z"/><path d="M-80 -60 C-80 -140 80 -140 80 -60 Z"/><circle cx="-30" cy="-95" r="14"/><circle cx="25" cy="-105" r="12"/></g>`;
const hay = (x, y) => `<path d="M${x - 90} ${y} V${y - 110} C${x - 90} ${y - 130} ${x + 90} ${y - 130} ${x + 90} ${y - 110} V${y} Z"/><path d="M${x - 90} ${y - 70} H${x + 90} M${x - 90} ${y - 35} H${x + 90}" fill="none"/>`;
const frameRect = (m, r) => `<rect x="${m}" y="${m}" width="${W - 2 * m}" height="${H - 2 * m}" rx="${r}"/>`;

// the emoji's many small patches make a busy page: a few big spots of our own instead
const giraffeSpots = [[440, 392, 16, 22], [463, 448, 18, 22], [585, 560, 36, 26], [675, 535, 28, 20], [665, 605, 30, 22], [750, 575, 22, 18], [545, 622, 22, 16]]
  .map(([x, y, rx, ry]) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}"/>`).join('');

const CATS = {
  Artic: [
    ['Penguin', [ice, sun(1120, 150, 55), iceberg(1080, 700, 1.1), snowflake(150, 160), snowflake(300, 300, 24)], [at('penguin', 600, 620, 790)]],
    ['PolarBear', [ice, cloud(230, 170), iceberg(180, 700, 1.2), snowflake(1120, 140), snowflake(1000, 260, 24)], [at('polar-bear', 640, 700, 800)]],
    ['Seal', [ice, sun(180, 150, 55), snowflake(1100, 150), iceberg(1120, 700, 0.9), L.raw(`<path d="M-20 800 C300 780 900 820 1320 795" fill="none"/>`)], [at('seal', 640, 640, 810)]],
    ['Snowman', [ice, cloud(1050, 150), snowflake(180, 150), snowflake(320, 300, 24), snowflake(1180, 340, 24), pine(1150, 720, 0.9)], [at('snowman-without-snow', 600, 600, 790, { dropFirst: true })]],
    ['Whale', [L.raw(`<path d="M-20 560 H1320 V920 H-20 Z"/>`), wave(640, 16, 160), wave(760, 16, 160), iceberg(1100, 560, 1.2), sun(170, 140, 55)], [at('spouting-whale', 620, 620, 760)]],
    ['Fox', [ice, pine(160, 720, 1), pine(1130, 720, 0.8), L.raw(`<circle cx="1090" cy="150" r="70"/>`), snowflake(370, 150), star(900, 120, 28)], [at('fox', 600, 650, 790)]],
    ['Owl', [ice, L.raw(`<path d="M-20 520 C200 500 300 540 640 510 C900 490 1100 520 1320 510 L1320 560 L-20 570 Z"/>`), pine(1140, 720, 0.8), L.raw(`<circle cx="180" cy="150" r="70"/>`), snowflake(1000, 150), snowflake(1180, 280, 24)], [at('owl', 520, 650, 560)]],
    ['Igloo', [ice, igloo(420, 705, 1.5), snowflake(200, 150), snowflake(1080, 160), cloud(700, 140, 0.9)], [at('penguin', 300, 1010, 770)]],
  ],
  Desert: [
    ['Camel', [dune(-40, 700, 720, 120), dune(500, 1340, 730, 140), sun(1120, 150, 60), cactus(150, 740, 1)], [at('camel', 640, 660, 810)]],
    ['TwoHumps', [ground(740), sun(180, 150, 60), pyramid(1060, 700, 400, 260), cloud(700, 130, 0.8)], [at('two-hump-camel', 640, 620, 810)]],
    ['Cactus', [ground(760), sun(1120, 150, 60), rock(250, 770, 180, 80), rock(1060, 770, 140, 60)], [at('cactus', 620, 650, 800)]],
    ['Scorpion', [ground(720), sun(180, 150, 60), cactus(1120, 730, 1.1), rock(300, 730, 160, 70)], [at('scorpion', 600, 660, 820)]],
    ['Lizard', [ground(760), sun(1100, 160, 60), cactus(180, 770, 1), rock(650, 790, 500, 90)], [at('lizard', 560, 660, 750)]],
    ['Snake', [dune(-40, 800, 740, 140), dune(600, 1340, 750, 110), sun(1120, 150, 60), cactus(1100, 770, 0.8)], [at('snake', 600, 560, 820)]],
    ['Kangaroo', [ground(760), sun(180, 150, 60), bush(1100, 770, 1), rock(320, 780, 160, 70)], [at('kangaroo', 600, 680, 790)]],
  ],
  Pets: [
    ['Dog', [floor, window_(120, 150), picture(1040, 160), bone(1050, 780)], [at('dog', 600, 640, 790)]],
    ['Cat', [floor, window_(980, 150), ball(200, 760, 60), rug(650, 790, 760, 110)], [at('cat', 560, 640, 800)]],
    ['Rabbit', [ground(740), flower(170, 560), flower(1150, 580, 26), sun(1120, 150, 55), tuft(320, 760)], [at('rabbit', 600, 640, 790, { dropFirst: true })]],
    ['Hamster', [floor, window_(120, 150), bowl(1090, 780), picture(1040, 160)], [at('hamster', 560, 640, 790)]],
    ['Parrot', [L.raw(`<path d="M-20 600 C300 560 900 600 1320 560" fill="none"/>`), window_(1000, 120), cloud(250, 170)], [at('parrot', 560, 600, 720)]],
    ['Turtle', [ground(740), flower(180, 570), tuft(1050, 760), tuft(330, 760, 0.8), sun(1120, 150, 55)], [at('turtle', 620, 660, 830)]],
    ['Poodle', [floor, rug(650, 800, 800, 110), picture(160, 170), picture(1000, 150, 140, 180)], [at('poodle', 580, 650, 810)]],
    ['Mouse', [floor, L.raw(`<path d="M980 700 V520 A110 110 0 0 1 1200 520 V700 Z"/>`), window_(120, 150), ball(1060, 780, 40)], [at('mouse', 540, 620, 790)]],
  ],
  Dino: [
    ['TRex', [ground(760), volcano(1050, 600, 1), palm(180, 780, 1.1), cloud(600, 120, 0.7)], [at('t-rex', 620, 640, 810)]],
    ['Sauropod', [ground(760), volcano(250, 600, 0.9), sun(1150, 140, 50), palm(1160, 790, 1)], [at('sauropod', 660, 680, 820)]],
    ['Dragon', [ground(770), L.raw(`<path d="M960 770 V520 H1010 V480 H1050 V520 H1090 V480 H1130 V520 H1180 V770 Z"/><path d="M1040 770 V700 A30 30 0 0 1 1100 700 V770 Z"/>`), cloud(220, 160), star(440, 120, 30)], [at('dragon', 620, 560, 790)]],
    ['Friends', [ground(770), sun(650, 130, 55), palm(1190, 800, 1), cloud(260, 150, 0.8)], [at('sauropod', 520, 860, 820, { flip: true }), at('t-rex', 480, 380, 820)]],
    ['DinoEggs', [ground(760), volcano(1020, 620, 0.9), palm(200, 790, 1), egg(1140, 800, 45), egg(1030, 810, 38)], [at('t-rex', 520, 560, 800, { flip: true })]],
    ['Mammoth', [ground(760), L.raw(`<circle cx="1120" cy="150" r="60"/>`), snowflake(200, 160), pine(1150, 760, 0.8), rock(220, 780, 180, 80)], [at('mammoth', 620, 650, 810)]],
    ['BabyDino', [ground(760), egg(360, 780, 70), sun(1120, 150, 50), palm(1120, 790, 1), cloud(560, 140, 0.7)], [at('sauropod', 460, 760, 800, { flip: true })]],
  ],
  Insects: [
    ['Butterfly', [ground(790, 16), flower(180, 560, 34, 230), flower(1120, 580, 30, 210), sun(1140, 140, 50)], [at('butterfly', 560, 650, 660)]],
    ['Ladybug', [ground(800, 14), leaf(200, 620, 2.6, -10), flower(1130, 560, 32, 240), cloud(350, 150, 0.8)], [at('lady-beetle', 560, 660, 780)]],
    ['Bee', [ground(800, 14), flower(220, 500, 40, 300), flower(1100, 540, 34, 260)], [at('honeybee', 520, 650, 620)]],
    ['Snail', [ground(760), mushroom(1100, 780, 1.3), tuft(200, 780), flower(300, 560, 28, 200), sun(1120, 140, 50)], [at('snail', 600, 640, 800)]],
    ['Ant', [ground(770), hill(1100, 780, 360, 180), L.raw(`<path d="M1080 780 A20 20 0 0 1 1120 780 Z"/>`), leaf(170, 720, 1.6, -20), sun(200, 140, 50)], [at('ant', 560, 620, 790)]],
    ['Caterpillar', [ground(780), leaf(230, 740, 4.8, -4), flower(1160, 560, 28, 210), sun(150, 130, 50)], [at('bug', 520, 640, 720)]],
    ['Spider', [web(650, 380, 380), tuft(150, 880), tuft(1150, 880)], [at('spider', 460, 650, 590)]],
    ['Beetle', [ground(780), mushroom(180, 800, 1.1), flower(1120, 560, 32, 220), cloud(640, 130, 0.7)], [at('beetle', 580, 650, 790)]],
  ],
  Sea: [
    ['TropicalFish', [seaFloor, weed(160, 780, 1.3), weed(1150, 780, 1.1), bubble(1000, 160, 26), bubble(1060, 240, 18), shell(600, 800, 0.9)], [at('tropical-fish', 600, 640, 720)]],
    ['Octopus', [seaFloor, weed(1150, 780, 1.3), bubble(200, 150, 28), bubble(260, 240, 18), rock(230, 780, 200, 90)], [at('octopus', 620, 650, 800)]],
    ['Crab', [L.raw(`<path d="M-20 560 C200 540 400 580 650 560 S1100 540 1320 570 V920 H-20 Z"/>`), wave(260, 16, 160), wave(360, 16, 160), sun(1130, 120, 50), shell(1100, 740), shell(220, 800, 0.8)], [at('crab', 620, 650, 840)]],
    ['Dolphin', [wave(720, 18, 160), wave(820, 18, 160), sun(160, 140, 55), cloud(1050, 150)], [at('dolphin', 640, 660, 760)]],
    ['Shark', [seaFloor, weed(180, 780, 1.2), weed(1160, 780, 1), bubble(1050, 150, 22), rock(1000, 790, 200, 80)], [at('shark', 660, 640, 760)]],
    ['Shell', [L.raw(`<path d="M-20 620 C300 600 600 640 900 610 C1100 595 1200 615 1320 610 V920 H-20 Z"/>`), wave(300, 16, 160), sun(1120, 130, 55), star(220, 740, 50, 10), star(1100, 780, 40, -10)], [at('spiral-shell', 560, 650, 820)]],
    ['Blowfish', [seaFloor, weed(150, 780, 1.3), weed(1180, 780, 1.2), bubble(300, 180, 24), bubble(1000, 200, 30), bubble(1060, 120, 18)], [at('blowfish', 600, 650, 740)]],
    ['Squid', [seaFloor, rock(1100, 780, 220, 100), weed(200, 780, 1.2), bubble(1000, 160, 24), bubble(320, 130, 20)], [at('squid', 600, 650, 790)]],
  ],
  Jungle: [
    ['Monkey', [vine(120, 360), vine(1180, 300), ground(780), bush(1100, 790, 1), bush(200, 790, 0.9)], [at('monkey', 600, 650, 800)]],
    ['Lion', [ground(760), sun(1140, 150, 55), palm(160, 790, 1.1), tuft(1000, 770), rock(1130, 780, 180, 70)], [at('lion', 620, 650, 810)]],
    ['Elephant', [ground(760), palm(1170, 790, 1.1), sun(170, 150, 55), bush(230, 790, 0.8)], [at('elephant', 640, 650, 810)]],
    ['Giraffe', [ground(780), tree(1110, 790, 1.4), cloud(260, 150), bush(220, 800, 0.8)], [at('giraffe', 680, 620, 830, { hide: ['#d3883e'] })], giraffeSpots],
    ['Tiger', [vine(1180, 320), vine(1020, 220), ground(770), palm(170, 800, 1.1), bush(1120, 790, 0.8)], [at('tiger', 700, 640, 820, { dark: ['#212121'] })]],
    ['Zebra', [ground(760), tree(1130, 780, 1.2), sun(200, 150, 55), tuft(300, 770)], [at('zebra', 640, 620, 810, { dark: ['#636363'] })]],
    ['Gorilla', [vine(1160, 320), vine(140, 280), ground(770), bush(1080, 790, 1), rock(220, 790, 200, 80)], [at('gorilla', 600, 640, 800)]],
    ['Sloth', [L.raw(`<path d="M-20 150 C400 200 900 120 1320 170 L1320 210 C900 160 400 240 -20 190 Z"/>`), leaf(300, 160, 0.8, 60), leaf(1000, 150, 0.8, 120), ground(800), bush(200, 820, 0.8)], [at('sloth', 560, 650, 760)]],
  ],
  Farm: [
    ['Cow', [ground(760), barn(1080, 700, 1.1), fence(-20, 800, 740, 110), sun(170, 140, 55)], [at('cow', 620, 560, 810)]],
    ['Pig', [ground(760), L.raw(`<ellipse cx="640" cy="800" rx="360" ry="50"/>`), fence(820, 1340, 740, 110), sun(180, 140, 55), cloud(950, 150)], [at('pig', 580, 620, 810)]],
    ['Horse', [ground(760), fence(-20, 1340, 730, 110), cloud(220, 150), sun(1120, 140, 55)], [at('horse', 640, 640, 820)]],
    ['Duck', [ground(700), L.raw(`<ellipse cx="650" cy="790" rx="520" ry="80"/>`), tuft(90, 720), tuft(1210, 720), sun(1120, 140, 50), cloud(250, 150, 0.8)], [at('duck', 520, 650, 800)]],
    ['Chick', [ground(760), hay(1100, 780), egg(250, 790, 40), egg(340, 800, 34), sun(200, 140, 50)], [at('baby-chick', 500, 650, 790)]],
    ['Sheep', [ground(760), hill(260, 700, 700, 220), fence(700, 1340, 740, 110), cloud(1000, 150)], [at('ewe', 600, 620, 810)]],
    ['Goat', [ground(770), rock(650, 800, 560, 110), barn(1120, 700, 0.8), sun(170, 140, 50)], [at('goat', 560, 650, 740)]],
    ['Rooster', [ground(760), fence(-20, 1340, 740, 120), sun(1120, 140, 60)], [at('rooster', 600, 640, 800)]],
    ['Tractor', [ground(760), barn(230, 700, 1), hay(1130, 780), cloud(700, 140, 0.8)], [at('tractor', 600, 700, 820, { keep: ['#321b41'] })]],
  ],
};
const FREE = [
  ['Blank', ''],
  ['Frame', frameRect(40, 40)],
  ['Stars', frameRect(60, 30) + [[70, 70], [650, 55], [1230, 70], [70, 830], [650, 845], [1230, 830], [55, 450], [1245, 450]].map(([x, y]) => star(x, y, 44)).join('')],
  ['Hearts', frameRect(70, 30) + [[80, 80], [1220, 80], [80, 820], [1220, 820]].map(([x, y]) => heart(x, y, 46)).join('')],
  ['Flowers', frameRect(50, 20) + [170, 362, 554, 746, 938, 1130].map((x, i) => flower(x, 740 + (i % 2) * 20, 30, 90)).join('')],
  ['Sky', ground(780, 30) + sun(150, 140, 50) + cloud(1050, 150) + cloud(620, 110, 0.7)],
  ['Rainbow', [420, 360, 300, 240].map((r) => `<path d="M${650 - r} 700 A${r} ${r} 0 0 1 ${650 + r} 700 Z"/>`).join('') + cloud(260, 690, 1.3) + cloud(1040, 690, 1.3) + ground(820, 14)],
];

const CATEGORY_ICON = { Artic: 'penguin', Desert: 'camel', Pets: 'dog-face', Dino: 't-rex', Insects: 'butterfly', Sea: 'tropical-fish', Jungle: 'lion', Farm: 'cow-face', Free: 'artist-palette' };
const pages = {};
for (const [cat, list] of Object.entries(CATS)) pages[cat] = list.map(([name, under, subs, over]) => [name, L.page(under.join('\n'), subs.join('\n'), over ?? '')]);
pages.Free = FREE.map(([name, art]) => [name, L.page(art, '')]);

for (const [cat, list] of Object.entries(pages)) {
  const dir = path.join(ROOT, cat);
  fs.mkdirSync(dir, { recursive: true });
  for (const f of fs.readdirSync(dir)) if (f.endsWith('.svg')) fs.unlinkSync(path.join(dir, f));
  const entries = [];
  for (const [name, svg] of list) {
    fs.writeFileSync(path.join(dir, `${name}.svg`), svg);
    entries.push(`    { "out": "Colouring/${cat}/${name}", "svg": "${name}.svg", "size": [1300, 900] },`);
    entries.push(`    { "out": "Colouring/${cat}/${name}Thumb", "svg": "${name}.svg", "size": [390, 270] },`);
  }
  entries.push(`    { "out": "Colouring/${cat}/Category", "icon": "${CATEGORY_ICON[cat]}", "size": 320 }`);
  fs.writeFileSync(path.join(dir, 'art.json'), `{\n  "entries": [\n${entries.join('\n')}\n  ]\n}\n`);
  const gallery = {
    pictures: list.map(([n]) => `Colouring/${cat}/${n}`),
    thumbnails: list.map(([n]) => `Colouring/${cat}/${n}Thumb`),
    category: `Colouring/${cat}/Category`,
  };
  fs.writeFileSync(path.join(dir, 'Gallery.json'), JSON.stringify(gallery, null, 2) + '\n');
}
console.log(Object.entries(pages).map(([c, l]) => `${c}:${l.length}`).join(' '));
