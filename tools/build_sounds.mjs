#!/usr/bin/env node
// Builds the sounds of the asset folder: reads every assets/**/sounds.json manifest and makes
// each entry's clip from layers (our scores rendered through fluidsynth and the General MIDI
// sound font, sox synthesis, espeak-ng speech), mixed, trimmed, faded, normalised and encoded.
//
// Usage: node build_sounds.mjs --src <assets dir> --out <built asset dir> --work <scratch dir>
//                              [--jobs N] [--force] [--quiet] [--report]
//                              [--sox PATH] [--fluidsynth PATH] [--espeak PATH] [--soundfont FILE]
//
// Incremental: an entry is rebuilt only when its recipe (the entry, its score files, the tool's
// recipe version) changed or its output is missing. Errors exit non-zero with a clear message.

import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { ScoreError, beatMicroseconds, parseScore, periodSeconds, toMidi } from './score_to_midi.mjs';

const MANIFEST_NAME = 'sounds.json';
// Bump when the way a recipe turns into sound changes, so every clip is made again.
const RECIPE_VERSION = 4;
const RATE = 44100;
// fluidsynth renders in blocks of 64 frames and times MIDI events in whole milliseconds; a loop
// whose period is a whole number of both renders every pass identically: 640 ms = 441 blocks.
const LOOP_GRID_MS = 640;
const ENTRY_KEYS = new Set(['out', 'layers', 'loop', 'peak', 'fadeIn', 'fadeOut', 'maxLength', 'effects', 'format', 'quality', 'channels', 'trimStart']);
const SPEAK_LIST_KEYS = new Set(['folder', 'voice', 'speed', 'pitch', 'names', 'say', 'effects', 'gain']);
const LAYER_KEYS = {
  score: new Set(['score', 'gain', 'delay', 'effects', 'tail']),
  sox: new Set(['sox', 'gain', 'delay', 'effects']),
  speak: new Set(['speak', 'voice', 'speed', 'pitch', 'gain', 'delay', 'effects']),
};
const DEFAULTS = { peak: -3, fadeIn: 0.004, fadeOut: 0.02, format: 'ogg', quality: 5, channels: 2 };

class SoundError extends Error {}

// ---------------------------------------------------------------------------------------------
// Command line and files

function parseArgs(argv) {
  const cpus = os.availableParallelism?.() ?? os.cpus().length;
  const opts = {
    jobs: Math.min(6, Math.max(2, cpus)),
    sox: 'sox',
    fluidsynth: 'fluidsynth',
    espeak: 'espeak-ng',
    soundfont: '/usr/share/sounds/sf2/FluidR3_GM.sf2',
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new SoundError(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--src') opts.src = path.resolve(next());
    else if (a === '--out') opts.out = path.resolve(next());
    else if (a === '--work') opts.work = path.resolve(next());
    else if (a === '--jobs') opts.jobs = Math.max(1, parseInt(next(), 10) || 1);
    else if (a === '--sox') opts.sox = next();
    else if (a === '--fluidsynth') opts.fluidsynth = next();
    else if (a === '--espeak') opts.espeak = next();
    else if (a === '--soundfont') opts.soundfont = path.resolve(next());
    else if (a === '--force') opts.force = true;
    else if (a === '--quiet') opts.quiet = true;
    else if (a === '--report') opts.report = true;
    else if (a === '--help' || a === '-h') {
      console.log(
        'usage: node build_sounds.mjs --src ASSETS --out BUILT_ASSETS --work SCRATCH [--jobs N] [--force] [--quiet] [--report]\n' +
          '                             [--sox PATH] [--fluidsynth PATH] [--espeak PATH] [--soundfont FILE]',
      );
      process.exit(0);
    } else throw new SoundError(`unknown argument '${a}' (see --help)`);
  }
  for (const k of ['src', 'out', 'work']) if (!opts[k]) throw new SoundError(`--${k} is required (see --help)`);
  if (!fs.existsSync(opts.src)) throw new SoundError(`asset source folder '${opts.src}' does not exist`);
  return opts;
}

function walk(dir, out = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p, out);
    else if (e.isFile()) out.push(p);
  }
  return out.sort();
}

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    throw new SoundError(`${file}: not valid JSON: ${e.message}`);
  }
}

function run(cmd, args, what) {
  return new Promise((resolve, reject) => {
    const p = spawn(cmd, args, { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    p.stdout.on('data', (d) => (out += d));
    p.stderr.on('data', (d) => (err += d));
    p.on('error', (e) => reject(new SoundError(e.code === 'ENOENT' ? `${cmd} not found: run scripts/setup` : e.message)));
    // 'close', not 'exit': exit can come before the pipes are drained, losing sox stat's output.
    p.on('close', (code) =>
      code === 0
        ? resolve({ out, err })
        : reject(new SoundError(`${what}: ${cmd} ${args.join(' ')} failed (exit ${code}): ${err.trim().slice(-600)}`)),
    );
  });
}

// ---------------------------------------------------------------------------------------------
// Manifests

const isNum = (v) => typeof v === 'number' && Number.isFinite(v);
const isStrArray = (v) => Array.isArray(v) && v.every((x) => typeof x === 'string' || isNum(x));

function layerKind(layer) {
  const kinds = Object.keys(LAYER_KEYS).filter((k) => layer[k] !== undefined);
  return kinds.length === 1 ? kinds[0] : null;
}

/// A "speakList" block is shorthand for one spoken clip per name: out = folder + "/" + name, the
/// text the name itself unless "say" gives another (a letter's spelled-out name, say). Speech has
/// a quiet lead-in, so these clips are trimmed at the start as well.
function expandSpeakList(block, bad, lists, rel) {
  if (typeof block !== 'object' || block === null || Array.isArray(block)) return bad('"speakList" must be an object'), [];
  for (const k of Object.keys(block)) if (!SPEAK_LIST_KEYS.has(k)) return bad(`"speakList": unknown field "${k}"`), [];
  const { folder, voice, speed, pitch, names, say = {}, effects, gain } = block;
  if (typeof folder !== 'string' || !folder || folder.endsWith('/')) return bad('"speakList.folder" must be a resource folder like "Speech/English"'), [];
  if (typeof voice !== 'string' || !voice) return bad('"speakList.voice" must name an espeak-ng voice'), [];
  if (!Array.isArray(names) || !names.length || !names.every((n) => typeof n === 'string' && n && !n.includes('/')))
    return bad('"speakList.names" must list clip names (no "/")'), [];
  if (typeof say !== 'object' || Array.isArray(say)) return bad('"speakList.say" must map names to texts'), [];
  for (const n of Object.keys(say)) if (!names.includes(n)) return bad(`"speakList.say" names '${n}', which is not in "names"`), [];
  lists.push({ rel, voice, items: names.map((name) => ({ name, text: say[name] ?? name, out: `${folder}/${name}` })) });
  return names.map((name) => {
    const layer = { speak: say[name] ?? name, voice };
    if (speed !== undefined) layer.speed = speed;
    if (pitch !== undefined) layer.pitch = pitch;
    if (gain !== undefined) layer.gain = gain;
    if (effects !== undefined) layer.effects = effects;
    return { out: `${folder}/${name}`, trimStart: true, layers: [layer] };
  });
}

function loadEntries(src) {
  const entries = [];
  const errors = [];
  const seen = new Map();
  const lists = [];
  for (const file of walk(src).filter((f) => path.basename(f) === MANIFEST_NAME)) {
    const rel = path.relative(src, file);
    const doc = readJson(file);
    let list = Array.isArray(doc) ? doc : doc.entries ?? (doc.speakList ? [] : undefined);
    if (!Array.isArray(list)) {
      errors.push(`${rel}: expected {"entries": [...]} or {"speakList": {...}}`);
      continue;
    }
    if (!Array.isArray(doc) && doc.speakList !== undefined)
      list = [...list, ...expandSpeakList(doc.speakList, (msg) => errors.push(`${rel}: ${msg}`), lists, rel)];
    const defaults = { ...DEFAULTS, ...(doc.defaults ?? {}) };
    list.forEach((raw, i) => {
      const e = { ...defaults, ...raw };
      const where = `${rel} entry ${i}${e.out ? ` ('${e.out}')` : ''}`;
      const bad = (msg) => errors.push(`${where}: ${msg}`);
      for (const k of Object.keys(e)) if (!ENTRY_KEYS.has(k)) return bad(`unknown field "${k}"`);
      if (typeof e.out !== 'string' || !e.out || e.out.startsWith('/') || e.out.includes('..') || /\.(ogg|wav)$/i.test(e.out))
        return bad('"out" must be a resource path like "Audio/UI/Click" (relative, no extension)');
      if (seen.has(e.out)) return bad(`output '${e.out}' is also made by ${seen.get(e.out)}`);
      seen.set(e.out, where);
      if (!['ogg', 'wav'].includes(e.format)) return bad('"format" must be "ogg" or "wav"');
      if (![1, 2].includes(e.channels)) return bad('"channels" must be 1 or 2');
      for (const k of ['peak', 'fadeIn', 'fadeOut', 'quality']) if (!isNum(e[k])) return bad(`"${k}" must be a number`);
      if (e.peak > 0) return bad('"peak" is in dBFS and must be 0 or below');
      if (e.trimStart !== undefined && typeof e.trimStart !== 'boolean') return bad('"trimStart" must be true or false');
      if (e.maxLength !== undefined && !(isNum(e.maxLength) && e.maxLength > 0)) return bad('"maxLength" must be seconds > 0');
      if (e.effects !== undefined && !isStrArray(e.effects)) return bad('"effects" must be a list of sox effect arguments');
      if (!Array.isArray(e.layers) || !e.layers.length) return bad('"layers" must list at least one layer');
      const layers = [];
      for (const [li, layer] of e.layers.entries()) {
        const at = `layer ${li}`;
        const kind = layerKind(layer ?? {});
        if (!kind) return bad(`${at}: give exactly one of ${Object.keys(LAYER_KEYS).map((k) => `"${k}"`).join(', ')}`);
        for (const k of Object.keys(layer)) if (!LAYER_KEYS[kind].has(k)) return bad(`${at}: unknown field "${k}" for a ${kind} layer`);
        if (layer.gain !== undefined && !isNum(layer.gain)) return bad(`${at}: "gain" must be dB`);
        if (layer.delay !== undefined && !(isNum(layer.delay) && layer.delay >= 0)) return bad(`${at}: "delay" must be seconds >= 0`);
        if (layer.effects !== undefined && !isStrArray(layer.effects)) return bad(`${at}: "effects" must be a list of sox effect arguments`);
        const l = { ...layer, kind };
        if (kind === 'score') {
          l.file = path.resolve(path.dirname(file), layer.score);
          if (!fs.existsSync(l.file)) return bad(`${at}: score '${layer.score}' not found`);
          try {
            l.parsed = parseScore(readJson(l.file), path.relative(src, l.file));
          } catch (err) {
            if (err instanceof ScoreError) return bad(err.message);
            throw err;
          }
        } else if (kind === 'sox') {
          if (!isStrArray(layer.sox) || !layer.sox.length) return bad(`${at}: "sox" must be the arguments after 'sox -n OUT', e.g. ["synth", "0.1", "sine", "880"]`);
        } else if (typeof layer.speak !== 'string' || !layer.speak.trim()) {
          return bad(`${at}: "speak" must be the text to say`);
        }
        layers.push(l);
      }
      if (e.loop && (layers.length !== 1 || layers[0].kind !== 'score' || layers[0].delay))
        return bad('a "loop" entry is one score layer without delay (its period sets the loop)');
      entries.push({ ...e, layers, where });
    });
  }
  if (errors.length) throw new SoundError(`sound manifest errors:\n  ${errors.join('\n  ')}`);
  entries.speakLists = lists;
  return entries;
}

/// A spoken list must say every name differently: a voice that reads two letters alike (or a
/// letter as a word that another name also is) would teach the child nothing. Compared on the
/// voice's phonemes, which is what the clip is made from.
async function checkSpokenListsDistinct(lists, rebuilt, opts) {
  const errors = [];
  for (const list of lists) {
    if (!list.items.some((it) => rebuilt.has(it.out))) continue;
    const byPhonemes = new Map();
    await runPool(
      list.items.map((it) => async () => {
        const { out } = await run(opts.espeak, ['-q', '-x', '-v', list.voice, it.text], `${list.rel} '${it.name}'`);
        it.phonemes = out.replace(/\s+/g, ' ').trim();
      }),
      opts.jobs,
    );
    for (const it of list.items) {
      const twin = byPhonemes.get(it.phonemes);
      if (twin) errors.push(`${list.rel}: '${it.name}' and '${twin.name}' sound the same in voice ${list.voice} ([${it.phonemes}]); give one a "say" text`);
      else byPhonemes.set(it.phonemes, it);
    }
  }
  if (errors.length) throw new SoundError(errors.join('\n'));
}

/// What the output depends on; a change in any of it remakes the clip.
function recipeKey(e, opts) {
  const h = crypto.createHash('sha256');
  h.update(JSON.stringify({ v: RECIPE_VERSION, e: { ...e, where: undefined, layers: undefined } }));
  for (const l of e.layers) {
    h.update(JSON.stringify({ ...l, parsed: undefined, file: undefined }));
    if (l.file) h.update(fs.readFileSync(l.file));
    if (l.kind === 'score') h.update(`${opts.soundfont}:${fs.statSync(opts.soundfont).size}`);
  }
  return h.digest('hex');
}

// ---------------------------------------------------------------------------------------------
// Making one clip

/// Loops need a period the renderer repeats exactly: the tempo is nudged (well under 1%) to fit.
function loopTempo(parsed) {
  const periodUs = parsed.beats * beatMicroseconds(parsed.tempo);
  const grid = LOOP_GRID_MS * 1000;
  const fitted = Math.max(1, Math.round(periodUs / grid)) * grid;
  const us = fitted / parsed.beats;
  if (!Number.isInteger(us)) throw new SoundError(`loop of ${parsed.beats} beats cannot fit the ${LOOP_GRID_MS} ms grid; use a multiple of 4 beats`);
  return 60e6 / us;
}

async function renderLayer(e, l, i, dir, opts) {
  const raw = path.join(dir, `layer${i}.raw.wav`);
  const what = `${e.where} layer ${i}`;
  if (l.kind === 'score') {
    const parsed = e.loop ? { ...l.parsed, tempo: loopTempo(l.parsed) } : l.parsed;
    const mid = path.join(dir, `layer${i}.mid`);
    // A loop plays twice: the second pass starts with the first one's ringing tail, as it will in the app.
    fs.writeFileSync(mid, toMidi(parsed, { repeat: e.loop ? 2 : 1, tailSeconds: e.loop ? 1 : l.tail ?? 3 }));
    // fluidsynth's reverb and chorus are modulated, so no two passes would match: a loop is
    // rendered dry and takes its reverb from sox (the entry's "effects"), which is time-invariant.
    await run(opts.fluidsynth, ['-ni', '-q', '-C', '0', '-R', e.loop ? '0' : '1', '-g', '0.5', '-r', String(RATE), '-O', 'float', '-T', 'wav',
      '-F', raw, opts.soundfont, mid], what);
    if (e.loop) return { file: raw, periodFrames: Math.round(periodSeconds(parsed) * RATE), tempo: parsed.tempo };
  } else if (l.kind === 'sox') {
    await run(opts.sox, ['-n', '-r', String(RATE), '-c', '1', '-b', '32', '-e', 'floating-point', raw, ...l.sox.map(String)], what);
  } else {
    const args = ['-w', raw, '-v', l.voice ?? 'en'];
    if (l.speed !== undefined) args.push('-s', String(l.speed));
    if (l.pitch !== undefined) args.push('-p', String(l.pitch));
    await run(opts.espeak, [...args, l.speak], what);
  }
  return { file: raw };
}

/// Puts a layer at the clip's rate and channels, with its own effects, gain and delay.
async function shapeLayer(e, l, i, rendered, dir, opts) {
  const out = path.join(dir, `layer${i}.wav`);
  const fx = [...(l.effects ?? []).map(String)];
  if (l.gain) fx.push('gain', String(l.gain));
  if (l.delay) fx.push('pad', String(l.delay));
  fx.push('rate', '-v', String(RATE), 'channels', String(e.channels));
  await run(opts.sox, [rendered.file, '-b', '32', '-e', 'floating-point', out, ...fx], `${e.where} layer ${i}`);
  return out;
}

async function makeClip(e, opts) {
  const dir = path.join(opts.work, 'tmp', e.out);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const rendered = await Promise.all(e.layers.map((l, i) => renderLayer(e, l, i, dir, opts)));
  const shaped = [];
  for (const [i, l] of e.layers.entries()) shaped.push(await shapeLayer(e, l, i, rendered[i], dir, opts));

  // Two passes: fades need the length, which sox no longer knows after trimming silence.
  const cut = path.join(dir, 'cut.wav');
  const mixed = path.join(dir, 'mix.wav');
  const inputs = shaped.length > 1 ? ['-m', ...shaped] : shaped;
  const fx = [...(e.effects ?? []).map(String)];
  const finish = [];
  if (e.loop) {
    // The second pass, effects' tails of the first included; no fades: it ends where it starts.
    const period = rendered[0].periodFrames;
    fx.push('trim', `${period}s`, `${period}s`);
  } else {
    // Cut the silent tail the renderers leave, then ease in and out so no edge clicks.
    if (e.trimStart) fx.push('silence', '1', '0.005', '-60d');
    fx.push('reverse', 'silence', '1', '0.005', '-70d', 'reverse');
    if (e.maxLength) fx.push('trim', '0', String(e.maxLength));
    finish.push('fade', 'h', String(e.fadeIn), '-0', String(e.fadeOut));
  }
  finish.push('gain', '-n', String(e.peak));
  await run(opts.sox, [...inputs, '-b', '32', '-e', 'floating-point', cut, ...fx], e.where);
  await run(opts.sox, [cut, '-b', '32', '-e', 'floating-point', mixed, ...finish], e.where);

  const target = path.join(opts.out, `${e.out}.${e.format}`);
  const tmp = path.join(dir, `final.${e.format}`);
  const enc = e.format === 'ogg' ? ['-C', String(e.quality)] : ['-b', '16'];
  await run(opts.sox, [mixed, ...enc, tmp, 'dither', '-s'], e.where);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.renameSync(tmp, target);
  const info = await measure(target, opts, e);
  if (e.loop) info.seam = await seamJump(target, dir, opts, e);
  if (e.loop) info.tempo = rendered[0].tempo;
  fs.rmSync(dir, { recursive: true, force: true });
  return info;
}

// ---------------------------------------------------------------------------------------------
// Measuring

async function measure(file, opts, e) {
  const { err } = await run(opts.sox, [file, '-n', 'stat'], e.where);
  const get = (label) => {
    const m = new RegExp(`^${label}:\\s+(-?[\\d.e+-]+)`, 'm').exec(err);
    return m ? Number(m[1]) : NaN;
  };
  const peak = get('Maximum amplitude');
  const min = get('Minimum amplitude');
  const rms = get('RMS     amplitude');
  const db = (v) => (v > 0 ? 20 * Math.log10(v) : -200);
  if (![peak, min, rms, get('Length \\(seconds\\)')].every(Number.isFinite))
    throw new SoundError(`${e.where}: cannot read sox stat of ${file}:\n${err.trim()}`);
  return {
    seconds: get('Length \\(seconds\\)'),
    peakDb: db(Math.max(Math.abs(peak), Math.abs(min))),
    rmsDb: db(rms),
  };
}

/// How much bigger the step from the last sample back to the first is than the clip's usual
/// sample-to-sample step (its 99th percentile): about 1 or less is an inaudible seam.
async function seamJump(file, dir, opts, e) {
  const pcm = path.join(dir, 'seam.raw');
  await run(opts.sox, [file, '-t', 'raw', '-e', 'signed-integer', '-b', '16', '-c', '1', pcm], e.where);
  const buf = fs.readFileSync(pcm);
  const n = buf.length / 2;
  const x = (i) => buf.readInt16LE(i * 2);
  const steps = new Uint16Array(n - 1);
  for (let i = 0; i + 1 < n; i++) steps[i] = Math.abs(x(i + 1) - x(i));
  steps.sort();
  const typical = Math.max(1, steps[Math.floor(steps.length * 0.99)]);
  return { jump: Math.abs(x(0) - x(n - 1)), typical };
}

// ---------------------------------------------------------------------------------------------

function validReport(r, e) {
  if (!r || ![r.seconds, r.peakDb, r.rmsDb].every(Number.isFinite)) return false;
  return !e.loop || (r.seam && Number.isFinite(r.seam.jump) && Number.isFinite(r.tempo));
}

async function runPool(tasks, jobs) {
  const errors = [];
  let next = 0;
  const worker = async () => {
    while (next < tasks.length) {
      const t = tasks[next++];
      try {
        await t();
      } catch (err) {
        if (!(err instanceof SoundError)) throw err;
        errors.push(err.message);
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(jobs, tasks.length) }, worker));
  if (errors.length) throw new SoundError(errors.join('\n'));
}

function checkTools(entries, opts) {
  const kinds = new Set(entries.flatMap((e) => e.layers.map((l) => l.kind)));
  if (kinds.has('score') && !fs.existsSync(opts.soundfont))
    throw new SoundError(`sound font ${opts.soundfont} is missing: install fluid-soundfont-gm (scripts/setup)`);
  return kinds;
}

async function main() {
  const t0 = performance.now();
  const opts = parseArgs(process.argv.slice(2));
  const log = (...a) => opts.quiet || console.log(...a);
  const entries = loadEntries(opts.src);
  checkTools(entries, opts);

  const keysFile = path.join(opts.work, 'keys.json');
  let keys = {};
  try {
    keys = JSON.parse(fs.readFileSync(keysFile, 'utf8'));
  } catch {}
  let reports = {};
  const reportFile = path.join(opts.work, 'report.json');
  try {
    reports = JSON.parse(fs.readFileSync(reportFile, 'utf8'));
  } catch {}

  const outputs = new Set();
  const todo = [];
  const remeasure = [];
  for (const e of entries) {
    const rel = `${e.out}.${e.format}`;
    outputs.add(rel);
    const key = recipeKey(e, opts);
    if (!opts.force && keys[rel] === key && fs.existsSync(path.join(opts.out, rel))) {
      if (!validReport(reports[rel], e)) remeasure.push({ e, rel });
      continue;
    }
    todo.push({ e, rel, key });
  }

  fs.mkdirSync(opts.work, { recursive: true });
  await checkSpokenListsDistinct(entries.speakLists ?? [], new Set(todo.map(({ e }) => e.out)), opts);
  await runPool(
    todo.map(({ e, rel, key }) => async () => {
      reports[rel] = await makeClip(e, opts);
      keys[rel] = key;
      // Saved after each clip, so an interrupted build keeps what it finished.
      fs.writeFileSync(keysFile, JSON.stringify(keys, null, 1) + '\n');
    }),
    opts.jobs,
  );

  // A clip that is up to date but whose numbers were lost is measured again (cheap).
  for (const { e, rel } of remeasure) {
    const file = path.join(opts.out, rel);
    reports[rel] = await measure(file, opts, e);
    if (e.loop) {
      const dir = path.join(opts.work, 'tmp', e.out);
      fs.mkdirSync(dir, { recursive: true });
      reports[rel].seam = await seamJump(file, dir, opts, e);
      reports[rel].tempo = loopTempo(e.layers[0].parsed);
      fs.rmSync(dir, { recursive: true, force: true });
    }
  }

  // Remove clips that earlier runs made and no manifest asks for any more.
  let removed = 0;
  for (const rel of Object.keys(keys)) {
    if (outputs.has(rel)) continue;
    fs.rmSync(path.join(opts.out, rel), { force: true });
    delete keys[rel];
    delete reports[rel];
    removed++;
  }
  fs.writeFileSync(keysFile, JSON.stringify(keys, null, 1) + '\n');
  fs.writeFileSync(reportFile, JSON.stringify(reports, null, 1) + '\n');

  if (opts.report) {
    for (const rel of [...outputs].sort()) {
      const r = reports[rel];
      if (!r) continue;
      const extra = r.seam ? `  seam step ${r.seam.jump} (99% of steps <= ${r.seam.typical}), tempo ${r.tempo.toFixed(2)}` : '';
      log(`  ${rel.padEnd(28)} ${r.seconds.toFixed(3).padStart(7)} s  peak ${r.peakDb.toFixed(1)} dBFS  rms ${r.rmsDb.toFixed(1)} dBFS${extra}`);
    }
  }
  const secs = ((performance.now() - t0) / 1000).toFixed(1);
  log(`sounds: ${todo.length} made, ${entries.length - todo.length} up to date` + (removed ? `, ${removed} stale removed` : '') +
    ` (${opts.jobs} jobs, ${secs} s)`);
}

main().catch((e) => {
  console.error(`build_sounds: error: ${e instanceof SoundError ? e.message : e.stack}`);
  process.exit(1);
});
