#!/usr/bin/env node
// Turns one of our score files (tempo, General MIDI programs, notes as text) into a Standard
// MIDI File. Used by build_sounds.mjs; runs alone too:
//   node score_to_midi.mjs SCORE.json OUT.mid [--repeat N] [--tail SECONDS]
//
// Score format (JSON):
//   tempo      quarter notes per minute
//   meter      beats (quarter notes) per bar, default 4
//   tracks     { name: { program: 0-127 | drums: true, volume, pan, reverb, velocity, gate, octave } }
//   sections   { name: { trackName: "bar | bar | ..." } }   every track of a section has as many bars
//   form       [sectionName, ...]                         the piece, in order
// A bar is a list of notes "PITCH:BEATS@VELOCITY": C5:1, F#4:0.5, Bb3:2@90, C4+E4+G4:1 (a chord),
// r:1 (a rest), 42:0.5 (a MIDI number; on drum tracks also names like kick, shaker). BEATS and
// @VELOCITY may be left out: the note keeps the previous duration and the track's velocity.
// A bar "%" repeats the bar before it. Bars must fill the meter exactly.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export class ScoreError extends Error {}

export const TICKS_PER_BEAT = 480;
const DRUM_CHANNEL = 9;
const TRACK_KEYS = new Set(['program', 'drums', 'volume', 'pan', 'reverb', 'chorus', 'velocity', 'gate', 'transpose']);
const DRUMS = {
  kick: 36, stick: 37, snare: 38, clap: 39, hatClosed: 42, hatPedal: 44, hatOpen: 46, crash: 49, ride: 51,
  tambourine: 54, cowbell: 56, bongoHigh: 60, bongoLow: 61, congaHigh: 63, congaLow: 64, maracas: 70,
  whistle: 72, claves: 75, woodHigh: 76, woodLow: 77, triangleMute: 80, triangle: 81, shaker: 82,
  jingle: 83, chimes: 84,
};
const STEPS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/// Parses "C5", "F#4", "Bb3", "60" or a drum name into a MIDI note number.
function parsePitch(text, drums, where) {
  if (/^\d+$/.test(text)) {
    const n = Number(text);
    if (n > 127) throw new ScoreError(`${where}: note number ${n} is above 127`);
    return n;
  }
  if (drums && DRUMS[text] !== undefined) return DRUMS[text];
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(text);
  if (!m) {
    const hint = drums ? ` (drum names: ${Object.keys(DRUMS).join(', ')})` : '';
    throw new ScoreError(`${where}: '${text}' is not a pitch like C5, F#4 or Bb3${hint}`);
  }
  const n = 12 * (Number(m[3]) + 1) + STEPS[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0);
  if (n < 0 || n > 127) throw new ScoreError(`${where}: '${text}' is outside the MIDI range`);
  return n;
}

/// Reads and checks a score; returns the events of the whole form as beats.
export function parseScore(score, where = 'score') {
  const tempo = score.tempo;
  if (!(typeof tempo === 'number' && tempo >= 20 && tempo <= 400)) throw new ScoreError(`${where}: "tempo" must be 20..400 beats per minute`);
  const meter = score.meter ?? 4;
  if (!(typeof meter === 'number' && meter > 0)) throw new ScoreError(`${where}: "meter" must be a positive number of beats`);
  const tracks = score.tracks;
  if (!tracks || typeof tracks !== 'object' || !Object.keys(tracks).length) throw new ScoreError(`${where}: "tracks" must name at least one track`);
  const sections = score.sections ?? {};
  const form = score.form;
  if (!Array.isArray(form) || !form.length) throw new ScoreError(`${where}: "form" must list the sections in order`);

  // Channels: drums share channel 10, every other track gets its own.
  let nextChannel = 0;
  const trackInfo = {};
  for (const [name, t] of Object.entries(tracks)) {
    for (const k of Object.keys(t)) if (!TRACK_KEYS.has(k)) throw new ScoreError(`${where}: track '${name}' has unknown field "${k}"`);
    if (!t.drums && !(Number.isInteger(t.program) && t.program >= 0 && t.program <= 127))
      throw new ScoreError(`${where}: track '${name}' needs "program" 0..127 (a General MIDI instrument) or "drums": true`);
    let channel = DRUM_CHANNEL;
    if (!t.drums) {
      if (nextChannel === DRUM_CHANNEL) nextChannel++;
      if (nextChannel > 15) throw new ScoreError(`${where}: more than 15 melodic tracks`);
      channel = nextChannel++;
    }
    trackInfo[name] = { ...t, channel, notes: [] };
  }

  let beat = 0;
  form.forEach((sectionName, fi) => {
    const section = sections[sectionName];
    if (!section) throw new ScoreError(`${where}: form item ${fi} names unknown section '${sectionName}'`);
    let bars = null;
    for (const [trackName, text] of Object.entries(section)) {
      const track = trackInfo[trackName];
      if (!track) throw new ScoreError(`${where}: section '${sectionName}' names unknown track '${trackName}'`);
      const n = addBars(track, text, beat, meter, `${where}: section '${sectionName}' track '${trackName}'`);
      if (bars !== null && n !== bars)
        throw new ScoreError(`${where}: section '${sectionName}': track '${trackName}' has ${n} bars, others have ${bars}`);
      bars = n;
    }
    if (bars === null) throw new ScoreError(`${where}: section '${sectionName}' is empty`);
    beat += bars * meter;
  });
  return { tempo, meter, beats: beat, tracks: trackInfo };
}

function addBars(track, text, startBeat, meter, where) {
  if (typeof text !== 'string') throw new ScoreError(`${where}: notes must be a string of bars`);
  const bars = text.split('|').map((b) => b.trim());
  let lastDuration = 1;
  let previous = null;
  bars.forEach((bar, bi) => {
    const at = `${where} bar ${bi + 1}`;
    if (bar === '%') {
      if (!previous) throw new ScoreError(`${at}: '%' repeats the bar before, but there is none`);
      bar = previous;
    }
    previous = bar;
    let pos = 0;
    for (const token of bar.split(/\s+/).filter(Boolean)) {
      const m = /^([^:@]+)(?::([\d.]+))?(?:@(\d+))?$/.exec(token);
      if (!m) throw new ScoreError(`${at}: cannot read '${token}' (write PITCH:BEATS@VELOCITY, e.g. C5:0.5@90)`);
      const duration = m[2] !== undefined ? Number(m[2]) : lastDuration;
      if (!(duration > 0)) throw new ScoreError(`${at}: '${token}' has no length`);
      lastDuration = duration;
      const velocity = m[3] !== undefined ? Number(m[3]) : track.velocity ?? 80;
      if (velocity < 1 || velocity > 127) throw new ScoreError(`${at}: velocity ${velocity} is outside 1..127`);
      if (m[1] !== 'r') {
        for (const p of m[1].split('+')) {
          const pitch = parsePitch(p, !!track.drums, at) + (track.drums ? 0 : track.transpose ?? 0);
          track.notes.push({ pitch, start: startBeat + bi * meter + pos, duration, velocity });
        }
      }
      pos += duration;
    }
    if (Math.abs(pos - meter) > 1e-6) throw new ScoreError(`${at}: the notes last ${pos} beats, the bar has ${meter}`);
  });
  return bars.length;
}

// ---------------------------------------------------------------------------------------------
// Standard MIDI File writing

function varLen(n) {
  const bytes = [n & 0x7f];
  while ((n >>= 7)) bytes.unshift((n & 0x7f) | 0x80);
  return bytes;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.write(type, 0, 'ascii');
  head.writeUInt32BE(data.length, 4);
  return Buffer.concat([head, Buffer.from(data)]);
}

/// Serialises timed events ({tick, data, order}) into a track chunk ending tail ticks after the last event.
function trackChunk(events, endTick) {
  events.sort((a, b) => a.tick - b.tick || a.order - b.order);
  const out = [];
  let now = 0;
  for (const e of events) {
    out.push(...varLen(e.tick - now), ...e.data);
    now = e.tick;
  }
  out.push(...varLen(Math.max(0, endTick - now)), 0xff, 0x2f, 0x00);
  return chunk('MTrk', out);
}

/// Microseconds per beat for this tempo (a whole number, as MIDI stores it).
export function beatMicroseconds(tempo) {
  return Math.round(60e6 / tempo);
}

/// Builds the MIDI file of a parsed score played `repeat` times, with `tailSeconds` of silence after.
export function toMidi(parsed, { repeat = 1, tailSeconds = 2 } = {}) {
  const usPerBeat = beatMicroseconds(parsed.tempo);
  const periodTicks = parsed.beats * TICKS_PER_BEAT;
  const endTick = periodTicks * repeat + Math.round((tailSeconds * 1e6 * TICKS_PER_BEAT) / usPerBeat);
  const chunks = [];
  const num = Math.round(parsed.meter);
  const conductor = [
    { tick: 0, order: 0, data: [0xff, 0x51, 0x03, (usPerBeat >> 16) & 0xff, (usPerBeat >> 8) & 0xff, usPerBeat & 0xff] },
    { tick: 0, order: 1, data: [0xff, 0x58, 0x04, num, 2, 24, 8] },
  ];
  chunks.push(trackChunk(conductor, endTick));
  for (const [name, t] of Object.entries(parsed.tracks)) {
    const ch = t.channel;
    const nameBytes = [...Buffer.from(name, 'utf8')];
    const ev = [{ tick: 0, order: 0, data: [0xff, 0x03, ...varLen(nameBytes.length), ...nameBytes] }];
    if (!t.drums) ev.push({ tick: 0, order: 1, data: [0xc0 | ch, t.program] });
    const cc = (n, v) => ev.push({ tick: 0, order: 2, data: [0xb0 | ch, n, Math.max(0, Math.min(127, Math.round(v)))] });
    cc(7, t.volume ?? 100);
    cc(10, t.pan ?? 64);
    cc(91, t.reverb ?? 40);
    cc(93, t.chorus ?? 0);
    const gate = t.gate ?? 0.9;
    for (let r = 0; r < repeat; r++) {
      for (const n of t.notes) {
        const on = Math.round((n.start * TICKS_PER_BEAT)) + r * periodTicks;
        const off = on + Math.max(1, Math.round(n.duration * gate * TICKS_PER_BEAT));
        // Offs sort before ons at the same tick, so a repeated note is struck again.
        ev.push({ tick: on, order: 4, data: [0x90 | ch, n.pitch, n.velocity] });
        ev.push({ tick: off, order: 3, data: [0x80 | ch, n.pitch, 0] });
      }
    }
    chunks.push(trackChunk(ev, endTick));
  }
  const header = Buffer.alloc(6);
  header.writeUInt16BE(1, 0);
  header.writeUInt16BE(chunks.length, 2);
  header.writeUInt16BE(TICKS_PER_BEAT, 4);
  return Buffer.concat([chunk('MThd', header), ...chunks]);
}

/// Seconds one pass of the parsed score lasts.
export function periodSeconds(parsed) {
  return (parsed.beats * beatMicroseconds(parsed.tempo)) / 1e6;
}

// ---------------------------------------------------------------------------------------------

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, dflt) => {
    const i = args.indexOf(name);
    if (i < 0) return dflt;
    const v = Number(args[i + 1]);
    args.splice(i, 2);
    return v;
  };
  const repeat = opt('--repeat', 1);
  const tailSeconds = opt('--tail', 2);
  if (args.length !== 2) {
    console.error('usage: node score_to_midi.mjs SCORE.json OUT.mid [--repeat N] [--tail SECONDS]');
    process.exit(2);
  }
  try {
    const parsed = parseScore(JSON.parse(fs.readFileSync(args[0], 'utf8')), args[0]);
    fs.writeFileSync(args[1], toMidi(parsed, { repeat, tailSeconds }));
    console.log(`${args[1]}: ${parsed.beats} beats, ${periodSeconds(parsed).toFixed(3)} s per pass`);
  } catch (e) {
    console.error(`score_to_midi: error: ${e instanceof ScoreError ? e.message : e.stack}`);
    process.exit(1);
  }
}
