#!/usr/bin/env node
// The web page in a real browser: Debian's Chromium, headless, emulating two
// phones, driven over the DevTools protocol. It walks the app with real touch
// events and checks at every step that the page's state is what valquen-sim
// reports for the same taps on the same display, that the screen shows it,
// and that the audio runs; then it prints the page's figures.
//
//   browser_test.js --site DIR --sim VALQUEN_SIM [--desktop VALQUEN] [--chromium PATH]
//
// Chromium is --chromium, else $CHROMIUM, else the first of chromium,
// chromium-browser, google-chrome on PATH. Exits 1 on any failed check.
// With VALQUEN_SHOTS=DIR it also writes the cover and the checked screens
// there as PNGs (WxH-N.png).
'use strict';

const {spawn, spawnSync, execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {Browser, decodePng} = require('./cdp');

const PHONES = [
  {name: 'tall phone 412x915 @2.625', width: 412, height: 915, ratio: 2.625},
  {name: 'short phone 360x640 @2', width: 360, height: 640, ratio: 2},
];

// The walk: each step taps the newest instance of a kind (as valquen-sim's
// @KIND) or a point in room units, then runs more frames, then checks.
const SEEK_AT = 0.4;  // of the seek bar, tapped on the second track
const WALK = [
  {tap: 'o_main', expect: 'room4', what: 'cover -> menu', audio: 'running'},
  {tap: 'o_indo', expect: 'rm_mainind', what: 'menu -> Indonesian section'},
  {tap: 'object7', expect: 'rm_mainind', what: 'section -> list', frames: 60, sound: 'silent'},
  {tap: 'j3', expect: 'rm_mainind', what: 'list -> track 3', frames: 60, sound: 'sound_3',
   screen: 'track'},
  {tap: 'o_next3', expect: 'rm_mainind', what: 'next -> track 4', frames: 30, sound: 'sound_4'},
  {tapBar: SEEK_AT, expect: 'rm_mainind', what: 'seek to 40 %', frames: 30, sound: 'sound_4',
   screen: 'seek'},
  {tap: 'object7', expect: 'rm_mainind', what: 'track -> list', frames: 60, sound: 'silent'},
  {tap: 'object34', expect: 'room4', what: 'list -> home'},
  {tap: 'o_english', expect: 'room4', what: 'home -> English list', frames: 60, sound: 'silent'},
  {tap: 'j5e', expect: 'room4', what: 'English list -> a track', frames: 60, sound: 'sounde5',
   screen: 'track'},
  // The browser's back is the phone's back button (which a track screen
  // takes as nothing after its first frame): the page stays.
  {back: true, expect: 'room4', what: 'back on the track', frames: 30, sound: 'sounde5'},
];

// ---- small helpers --------------------------------------------------------------
function parseArgs(argv) {
  const args = {};
  for (let i = 2; i < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const need of ['site', 'sim']) {
    if (!args[need]) throw new Error(`usage: browser_test.js --site DIR --sim VALQUEN_SIM ...`);
  }
  return args;
}

function findChromium(given) {
  if (given) return given;
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'});
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  throw new Error('no Chromium: install chromium or set CHROMIUM');
}

let failures = 0;
function check(ok, message) {
  if (ok) return true;
  ++failures;
  console.log(`  FAIL ${message}`);
  return false;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The ceiling of a wait for what must come (a frame, a song, a worker): far
// beyond what it takes, so that a loaded machine never reaches it. Where the
// page itself gives up after a while, a wait stays below that instead.
const WAIT_MS = 60000;

async function waitFor(predicate, ms, what) {
  const until = Date.now() + ms;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await sleep(20);
  }
}

// The first place two dumps differ, or null. Numbers are compared exactly:
// the page runs the same code on the same frames.
function firstDifference(a, b, at = '') {
  if (typeof a !== typeof b) return `${at}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
  if (a === null || typeof a !== 'object') {
    return a === b ? null : `${at}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`;
  }
  if (Array.isArray(a) !== Array.isArray(b)) return `${at}: array vs object`;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const key of keys) {
    if (!(key in a) || !(key in b)) return `${at}.${key}: only in the ${key in a ? 'page' : 'runner'}`;
    const d = firstDifference(a[key], b[key], `${at}.${key}`);
    if (d) return d;
  }
  return null;
}

// What valquen-sim prints for a script, run from a scratch folder of its own.
function simOutput(sim, options, script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vq-sim-script-'));
  try {
    const scriptFile = path.join(dir, 'script.txt');
    fs.writeFileSync(scriptFile, script);
    return execFileSync(sim, [...options, scriptFile], {encoding: 'utf8'});
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

function newestBox(dump, kind) {
  let found = null;
  for (const element of dump.elements) {
    if (element.kind === kind && element.box) found = element.box;
  }
  return found;
}

// ---- the server and the browser ---------------------------------------------------
async function startServer(site) {
  const server = spawn('python3', [path.join(__dirname, '../../platform/web/serve.py'), site,
                                   '--port', '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/\S+\//);
      if (m) resolve(m[0]);
    });
    server.on('exit', () => reject(new Error('the server exited')));
  });
  return {server, address};
}

async function openPhone(browser, phone, url) {
  const page = await browser.newPage();
  page.on('Runtime.exceptionThrown', ({exceptionDetails: d}) =>
    check(false, 'page error: ' + ((d.exception && d.exception.description) || d.text)));
  await page.emulatePhone(phone);
  await page.goto(url);
  await waitFor(() => page.evaluate('!!(window.valquen && window.valquen.paints && ' +
                                    'window.valquen.figures.firstPaintMs !== null)'),
                WAIT_MS, 'the first frame');
  await page.evaluate('window.valquen.ready');
  return page;
}

// A real touch at page pixels: start and end, each followed by one frame.
async function touchTap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
  const pressed = await page.evaluate('window.valquen.lastPoint()');
  await page.evaluate('window.valquen.step(1)');
  await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const released = await page.evaluate('window.valquen.lastPoint()');
  await page.evaluate('window.valquen.step(1)');
  return {pressed, released};
}

function pixel(png, x, y) {
  const i = (png.width * Math.round(y) + Math.round(x)) * 4;
  return [png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]];
}

function near(a, b, tolerance = 12) {
  return a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
}

// ---- the walk -----------------------------------------------------------------------
async function walkPhone(chromium, address, sim, phone) {
  console.log(`${phone.name}:`);
  const failuresBefore = failures;
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, phone, address + 'index.html?test&nosw');
    const display = await page.evaluate('window.valquen.displayProfile()');
    const expectedDisplay =
        `${Math.round(phone.width * phone.ratio)}x${Math.round(phone.height * phone.ratio)}` +
        `@${Math.round(160 * phone.ratio)}`;
    check(display === expectedDisplay, `display ${display}, expected ${expectedDisplay}`);
    if (process.env.VALQUEN_SHOTS) {  // the cover, for the docs
      fs.writeFileSync(path.join(process.env.VALQUEN_SHOTS, `${phone.width}x${phone.height}-0.png`),
                       await page.screenshotPng());
    }
    const early = await page.evaluate('window.valquen.audioState()');
    check(early === 'suspended', `audio waits for the first press (it is ${early})`);

    // Room units to screenshot (device) pixels, from the page's own mapping.
    const [ox, oy] = await page.evaluate('window.valquen.toPage(0, 0)');
    const [ux] = await page.evaluate('window.valquen.toPage(1, 0)');
    const view = {scale: (ux - ox) * phone.ratio, dx: ox * phone.ratio, dy: oy * phone.ratio};
    const cssPixel = 1 / (ux - ox);  // in room units

    let script = 'frame\n';  // the page's first frame, before the walk
    const pageDumps = [];
    const shots = [];
    for (const step of WALK) {
      const before = JSON.parse(await page.evaluate('window.valquen.dump()'));
      let target = null;
      if (step.back) {
        await page.evaluate(`new Promise((resolve) => {
          addEventListener('popstate', () => setTimeout(resolve, 0), {once: true});
          history.back();
        })`);
        await page.evaluate('window.valquen.step(1)');
        script += 'key backspace\nframe\n';
        check(await page.evaluate('!!window.valquen && !window.valquen.ended()'),
              `${step.what}: the page left`);
      } else if (step.tapBar !== undefined) {
        const player = before.players[0];
        target = [player.x_bar + step.tapBar * 180, player.y_bar];
      } else {
        const box = newestBox(before, step.tap);
        if (!check(box, `${step.what}: no ${step.tap} to tap`)) break;
        target = [(box[0] + box[2]) / 2, (box[1] + box[3]) / 2];
      }
      if (target) {
        const [px, py] = await page.evaluate(`window.valquen.toPage(${target[0]}, ${target[1]})`);
        const {pressed, released} = await touchTap(page, px, py);
        // The touch lands within a CSS pixel of where it was aimed.
        check(Math.hypot(pressed[0] - target[0], pressed[1] - target[1]) <= cssPixel,
              `${step.what}: touch at ${pressed}, aimed at ${target}`);
        script += `press ${pressed[0]} ${pressed[1]}\nframe\n` +
                  `release ${released[0]} ${released[1]}\nframe\n`;
      }
      await page.evaluate('window.valquen.audioLevel()');  // resets the peak
      if (step.frames) {
        await page.evaluate(`window.valquen.step(${step.frames})`);
        script += `frame ${step.frames}\n`;
      }
      script += 'dump\n';
      const dump = JSON.parse(await page.evaluate('window.valquen.dump()'));
      pageDumps.push(dump);
      check(dump.room === step.expect, `${step.what}: in ${dump.room}, expected ${step.expect}`);

      if (step.audio === 'running') {
        const state = await waitFor(async () => {
          const s = await page.evaluate('window.valquen.audioState()');
          return s === 'running' ? s : null;
        }, WAIT_MS, 'the audio context to run').catch(() => 'not running');
        check(state === 'running', `${step.what}: audio context ${state} after the first tap`);
      }
      if (step.sound) {
        const level = await page.evaluate('window.valquen.audioLevel()');
        const playing = dump.playbacks.filter((p) => !p.paused).map((p) => p.sound);
        if (step.sound === 'silent') {
          check(playing.length === 0, `${step.what}: ${playing} playing on a list`);
          check(level.peak === 0, `${step.what}: mixer peak ${level.peak} on a list`);
        } else {
          check(playing.includes(step.sound), `${step.what}: playing ${playing}, not ${step.sound}`);
          check(level.peak > 0.01, `${step.what}: mixer peak ${level.peak} while ${step.sound} plays`);
        }
      }
      if (step.screen) {
        const bytes = await page.screenshotPng();
        const png = decodePng(bytes);
        shots.push({step, dump, png});
        // The canvas was painted where frames changed: it must show what a
        // whole repaint of the same frame shows.
        await page.evaluate('window.valquen.repaintWhole()');
        const wholeBytes = await page.screenshotPng();
        const whole = decodePng(wholeBytes);
        if (process.env.VALQUEN_SHOTS) {
          fs.writeFileSync(path.join(process.env.VALQUEN_SHOTS,
                                     `${phone.width}x${phone.height}-${shots.length}-whole.png`),
                           wholeBytes);
        }
        let differ = 0;
        const box = [Infinity, Infinity, -1, -1];
        for (let i = 0; i < png.rgba.length; i += 4) {
          if (near([png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]],
                   [whole.rgba[i], whole.rgba[i + 1], whole.rgba[i + 2]], 24)) continue;
          ++differ;
          const x = (i / 4) % png.width, y = Math.floor(i / 4 / png.width);
          box[0] = Math.min(box[0], x), box[1] = Math.min(box[1], y);
          box[2] = Math.max(box[2], x), box[3] = Math.max(box[3], y);
        }
        check(differ <= 40, `${step.what}: ${differ} pixels differ from a whole repaint, ` +
                            `within ${box} (device pixels)`);
        if (process.env.VALQUEN_SHOTS) {
          fs.writeFileSync(path.join(process.env.VALQUEN_SHOTS,
                                     `${phone.width}x${phone.height}-${shots.length}.png`), bytes);
        }
      }
    }
    const pulls = (await page.evaluate('window.valquen.audioLevel()')).pulls;
    check(pulls > 0, 'the audio node played the mix');

    // The same taps through valquen-sim, on the same display.
    const simOut = simOutput(sim, ['--display', display], script);
    const simDumps = simOut.trim().split('\n').map((line) => JSON.parse(line));
    check(simDumps.length === pageDumps.length,
          `valquen-sim gave ${simDumps.length} dumps for ${pageDumps.length} steps`);
    pageDumps.forEach((dump, i) => {
      const d = firstDifference(dump, simDumps[i]);
      check(!d, `${WALK[i].what}: the page and valquen-sim differ at ${d}`);
    });

    for (const {step, dump, png} of shots) checkScreen(view, step, dump, png);
    const steps = pageDumps.length;
    if (failures === failuresBefore) {
      console.log(`  ${steps} steps walked; each dump equals valquen-sim's on ${display}`);
    }
    return shots;
  } finally {
    await browser.close();
  }
}

// The words of the gate's question as digits: "... tap seven, two, five".
const WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
function gateAnswer(gate) {
  return gate.question.replace(/.*tap /, '').split(', ').map((word) => WORDS.indexOf(word));
}

// On the cover: a store link (a new tab), share (the Web Share sheet where
// the browser has one, else the clipboard and a note saying so), then the
// door: the goodbye screen. Each first shows the grown-up gate, and nothing
// is opened, shared or ended until its question is answered; a tap outside
// or a wrong digit closes it with nothing done. The goodbye screen's button
// starts the app again.
async function shareAndLeave(chromium, address, phone) {
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, phone, address + 'index.html?test&nosw');
    const tapKind = async (kind) => {
      const box = newestBox(JSON.parse(await page.evaluate('window.valquen.dump()')), kind);
      if (!check(box, `no ${kind} on the cover`)) return false;
      const [x, y] = await page.evaluate(`window.valquen.toPage(${(box[0] + box[2]) / 2}, ` +
                                         `${(box[1] + box[3]) / 2})`);
      await touchTap(page, x, y);
      return true;
    };
    const gate = async () => page.evaluate('window.valquen.gate()');
    const tapOutside = async () => touchTap(page, 4, 4);
    const answer = async (what) => {
      const shown = await gate();
      if (!check(shown, `${what}: no gate`)) return;
      for (const digit of gateAnswer(shown)) {
        const [x, y] = shown.keys[digit];
        await touchTap(page, x, y);
      }
      check(!(await gate()), `${what}: the gate stays after the answer`);
    };
    // A store link opens in a new tab, asked for while the page is inside
    // the tap's gesture (or the browser blocks it). The tab itself is not
    // opened: it would take the page to the background. Sharing is watched
    // the same way.
    await page.evaluate(`window.opened = [];
      window.open = (url, target) => {
        window.opened.push({url, target, gesture: navigator.userActivation.isActive});
        return null;
      };
      window.shared = [];
      if (navigator.share) navigator.share = (data) => { shared.push(data.text); return Promise.resolve(); };
      if (navigator.clipboard)
        navigator.clipboard.writeText = (text) => { shared.push(text); return Promise.resolve(); };`);
    if (!(await tapKind('o_promo'))) return;
    const shown = await gate();
    check(shown && /^For grown-ups: tap [a-z]+, [a-z]+, [a-z]+$/.test(shown.question),
          `store link: the gate asks ${JSON.stringify(shown && shown.question)}`);
    if (process.env.VALQUEN_SHOTS) {
      fs.writeFileSync(path.join(process.env.VALQUEN_SHOTS, `${phone.width}x${phone.height}-gate.png`),
                       await page.screenshotPng());
    }
    check((await page.evaluate('window.opened.length')) === 0, 'store link: opened before the answer');
    await tapOutside();
    check(!(await gate()), 'a tap outside leaves the gate up');
    check((await page.evaluate('window.opened.length')) === 0, 'a tap outside opened the store');
    if (!(await tapKind('o_promo'))) return;
    const urls = JSON.parse(await page.evaluate('window.valquen.dump()')).urls;
    await answer('store link');
    const opened = await page.evaluate('window.opened');
    check(urls.length === 2 && opened.length === 1 && opened[0].url === urls[0] &&
          opened[0].target === '_blank' && opened[0].gesture,
          `store link ${urls}: opened ${JSON.stringify(opened)}`);

    if (!(await tapKind('o_share'))) return;
    const wrong = await gate();
    if (check(wrong, 'share: no gate')) {
      const [x, y] = wrong.keys[(gateAnswer(wrong)[0] + 1) % 10];
      await touchTap(page, x, y);
      check(!(await gate()), 'share: a wrong digit leaves the gate up');
    }
    check((await page.evaluate('window.shared.length')) === 0, 'share: shared before the answer');
    if (!(await tapKind('o_share'))) return;
    await answer('share');
    await page.evaluate('window.valquen.step(1)');
    const dump = JSON.parse(await page.evaluate('window.valquen.dump()'));
    const shared = await page.evaluate('window.shared');
    check(dump.shares.length === 2 && shared.length === 1 && shared[0] === dump.shares[0],
          `share: ${JSON.stringify(dump.shares)}, shared ${JSON.stringify(shared)}`);
    if (!(await page.evaluate('!!navigator.share'))) {
      // The note: a dark pill three quarters of the way down the display.
      const png = decodePng(await page.screenshotPng());
      const d = png.width / phone.width;  // device pixels to a CSS (density-independent) pixel
      const seen = pixel(png, png.width / 2 - 100 * d, png.height * 0.75 - 16 * d);
      check(seen.every((c) => c < 100), `share: no "Copied to clipboard" note (saw ${seen})`);
    }

    if (!(await tapKind('exit_game'))) return;
    check(await gate(), 'the door: no gate');
    await tapOutside();
    await page.evaluate('window.valquen.step(5)');
    check(!(await page.evaluate('window.valquen.ended()')), 'the door ended the app unanswered');
    if (!(await tapKind('exit_game'))) return;
    await answer('the door');
    const gone = await page.evaluate('[window.valquen.ended(), ' +
                                     '!document.getElementById("goodbye").hidden, ' +
                                     'window.valquen.audioState()]');
    check(gone[0] && gone[1], `the door: ended ${gone[0]}, goodbye screen shown ${gone[1]}`);
    // The way back: the goodbye screen's button starts the app again.
    const again = await page.evaluate(`(() => {
      const b = document.getElementById('again').getBoundingClientRect();
      return b.width > 0 ? [b.left + b.width / 2, b.top + b.height / 2] : null;
    })()`);
    if (check(again, 'the goodbye screen has no way back')) {
      await page.send('Input.dispatchTouchEvent',
                      {type: 'touchStart', touchPoints: [{x: again[0], y: again[1]}]});
      await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      const back = await waitFor(async () => page.evaluate(
          '(async () => { if (!window.valquen) return null; await window.valquen.ready;' +
          ' return JSON.parse(window.valquen.dump()).room; })()').catch(() => null),
                                 WAIT_MS, 'the app again').catch(() => null);
      check(back === 'cover', `the way back leads to ${back}`);
    }
  } finally {
    await browser.close();
  }
}

// A thumb resting on the screen blocks nothing: a second finger's tap on the
// start button presses it, and the thumb's lifting presses nothing. Every
// touch shows a ripple where it lands, gone a moment later.
async function restingThumb(chromium, address, phone) {
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, phone, address + 'index.html?test&nosw');
    const dump = JSON.parse(await page.evaluate('window.valquen.dump()'));
    const box = newestBox(dump, 'o_main');
    if (!check(box, 'no start button on the cover')) return;
    const [sx, sy] = await page.evaluate(`window.valquen.toPage(${(box[0] + box[2]) / 2}, ` +
                                         `${(box[1] + box[3]) / 2})`);
    const thumb = {x: 20, y: phone.height * 0.45, id: 0};
    const before = decodePng(await page.screenshotPng());
    await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [thumb]});
    await page.evaluate('window.valquen.step(1)');
    const rippled = decodePng(await page.screenshotPng());
    const at = [thumb.x * phone.ratio, thumb.y * phone.ratio];
    const was = pixel(before, ...at), now = pixel(rippled, ...at);
    check(now.every((c, i) => c <= was[i] - 15), `no ripple under the thumb: ${was} -> ${now}`);
    await page.evaluate('window.valquen.step(30)');
    const gone = pixel(decodePng(await page.screenshotPng()), ...at);
    check(near(gone, was, 2), `the ripple stays: ${was} -> ${gone}`);
    await page.send('Input.dispatchTouchEvent',
                    {type: 'touchStart', touchPoints: [thumb, {x: sx, y: sy, id: 1}]});
    await page.evaluate('window.valquen.step(1)');
    await page.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [thumb]});
    await page.evaluate('window.valquen.step(1)');
    let room = JSON.parse(await page.evaluate('window.valquen.dump()')).room;
    check(room === 'room4', `a tap beside a resting thumb: in ${room}, expected room4`);
    await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await page.evaluate('window.valquen.step(30)');
    room = JSON.parse(await page.evaluate('window.valquen.dump()')).room;
    check(room === 'room4', `the thumb's lifting: in ${room}`);
  } finally {
    await browser.close();
  }
}

// The seek bar's grey and orange, and the title card's colours, in the
// screenshot where the dump says they are drawn.
function checkScreen(view, step, dump, png) {
  const toDevice = (x, y) => [x * view.scale + view.dx, y * view.scale + view.dy];
  const rects = dump.draws.filter((op) => op.op === 'rect');
  const grey = rects.find((op) => op.rgb[0] === op.rgb[1] && op.rgb[1] === op.rgb[2]);
  const orange = rects.find((op) => op.rgb[0] > 200 && op.rgb[2] < 80);
  if (!check(grey && orange, `${step.what}: no seek bar drawn`)) return;
  const y = (grey.y1 + grey.y2) / 2;
  const sample = (x, colour, name) => {
    const [dx, dy] = toDevice(x, y);
    const seen = [-1, 0, 1].map((o) => pixel(png, dx, dy + o));
    check(seen.some((c) => near(c, colour)),
          `${step.what}: ${name} at (${dx.toFixed(0)}, ${dy.toFixed(0)}) is ${JSON.stringify(seen)}, ` +
          `expected ${colour}`);
  };
  sample(grey.x2 - 8, grey.rgb, 'seek bar grey');
  if (step.screen === 'seek') sample((orange.x1 + orange.x2) / 2 - 4, orange.rgb, 'seek bar orange');
  // The title card: the first sprite, a picture of many colours.
  const card = dump.draws.find((op) => op.op === 'sprite');
  const cardBox = dump.elements.find((e) => e.kind === card.sprite);
  if (!check(cardBox && cardBox.box, `${step.what}: no title card`)) return;
  const colours = new Set();
  const [l, t] = toDevice(cardBox.box[0], cardBox.box[1]);
  const [r, b] = toDevice(cardBox.box[2], cardBox.box[3]);
  for (let yy = Math.max(t, 0) + 2; yy < b - 2; yy += 7) {
    for (let xx = Math.max(l, 0) + 2; xx < r - 2; xx += 7) colours.add(pixel(png, xx, yy).join());
  }
  check(colours.size > 20, `${step.what}: the title card shows ${colours.size} colours`);
}

module.exports = {firstDifference};

// ---- the page's own clock ---------------------------------------------------------
// A copy of the site whose only song is Indonesian track 1's, 10.03 s long:
// its last partial second (30 ms) is shorter than two frames.
function shortEndingSite(site, soundIndexTool) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vq-site-'));
  for (const entry of fs.readdirSync(site)) {
    if (entry !== 'sounds') fs.cpSync(path.join(site, entry), path.join(dir, entry), {recursive: true});
  }
  fs.mkdirSync(path.join(dir, 'sounds'));
  const song = path.join(dir, 'sounds', 'sound_1.ogg');
  execFileSync('sox', ['-n', '-r', '44100', '-c', '1', song, 'synth', '10.03', 'sine', '440',
                       'vol', '0.3']);
  const index = execFileSync(soundIndexTool, [path.join(dir, 'sounds'), 'sound_1'],
                             {encoding: 'utf8'});
  fs.writeFileSync(path.join(dir, 'sounds', 'index.txt'), index);
  return dir;
}

// The page in use, on its own frame loop: a quick touch (80 ms, as a
// child's tap) on a list entry opens a track whose time runs, and the
// 10.03 s song plays to its end and stops, as in valquen-sim, without
// looping. It plays through the audio worklet, the node of a browser with no
// script processor (?worklet), which the other checks leave unused.
async function ownClock(chromium, site, soundIndexTool) {
  console.log('the page on its own clock:');
  const failuresBefore = failures;
  const dir = shortEndingSite(site, soundIndexTool);
  const {server, address} = await startServer(dir);
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, PHONES[0], address + 'index.html?nosw&worklet');
    const dump = async () => JSON.parse(await page.evaluate('window.valquen.dump()'));
    const touch = async (kind, ms) => {
      const box = newestBox(await dump(), kind);
      check(box !== null, `no ${kind} to touch`);
      if (!box) return;
      const [x, y] = await page.evaluate(`window.valquen.toPage(${(box[0] + box[2]) / 2}, ` +
                                         `${(box[1] + box[3]) / 2})`);
      await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
      await sleep(ms);
      await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await sleep(500);
    };
    for (const kind of ['o_main', 'o_indo', 'object7']) await touch(kind, 80);
    await touch('j1', 80);
    // Watch the player: its time runs from the start, never goes back, and
    // the track ends (the page's time is its frames', which a loaded machine
    // may run late: the watch has a ceiling, not a deadline).
    const opened = Date.now();
    const seen = [];
    while (Date.now() - opened < WAIT_MS) {
      const players = (await dump()).players || [];
      if (players.length) seen.push({ms: Date.now() - opened, position: players[0].position,
                                     play: players[0].play});
      if (players.length && players[0].play === 0) break;
      await sleep(200);
    }
    const runningAt = seen.find((s) => s.position > 0.8);
    check(runningAt && runningAt.position > 0.8 && runningAt.play === 1,
          `the time runs after an 80 ms touch: ${JSON.stringify(runningAt)}`);
    const last = seen[seen.length - 1];
    check(last && last.play === 0 && last.position === 0,
          `the 10.03 s song ends and rewinds: last seen ${JSON.stringify(last)}`);
    let back = null;
    for (let i = 1; i < seen.length; ++i) {
      if (seen[i].play === 1 && seen[i].position < seen[i - 1].position) back = seen[i];
    }
    check(back === null, `the track went back (looped) at ${JSON.stringify(back)}`);
    const level = await page.evaluate('window.valquen.audioLevel()');
    // About 344 blocks of 128 frames a second for the 10 s it played.
    check(level.pulls > 1000, `the audio worklet played the song: ${level.pulls} blocks`);
    if (failures === failuresBefore) {
      console.log(`  an 80 ms touch opened the track; it ended after ${last.ms} ms, ` +
                  `${level.pulls} blocks played by the audio worklet`);
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// ---- songs on their way -------------------------------------------------------------
// A server of our own on 127.0.0.1 for the site, whose songs arrive as the
// test says: 'normal'; 'slow' (the whole song after `delayMs`); or 'stall'
// (64 kB, then nothing more until the test ends).
const SITE_TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                    '.json': 'application/json', '.txt': 'text/plain', '.ttf': 'font/ttf',
                    '.ogg': 'audio/ogg', '.png': 'image/png', '.webmanifest': 'application/json'};
async function startSongServer(siteDir) {
  const site = path.resolve(siteDir);
  const control = {songs: 'normal', delayMs: 0, songRequests: 0};
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(site, name || 'index.html');
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      return response.end();
    }
    const bytes = fs.readFileSync(file);
    const headers = {'Content-Type': SITE_TYPES[path.extname(file)] || 'application/octet-stream',
                     'Content-Length': bytes.length, 'Cache-Control': 'no-store'};
    if (!file.endsWith('.ogg') || control.songs === 'normal') {
      response.writeHead(200, headers);
      return response.end(bytes);
    }
    ++control.songRequests;
    if (control.songs === 'slow') {
      setTimeout(() => { response.writeHead(200, headers); response.end(bytes); }, control.delayMs);
    } else {
      response.writeHead(200, headers);
      response.write(bytes.subarray(0, 65536));  // and never the rest
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const stop = () => new Promise((resolve) => {
    for (const socket of sockets) socket.destroy();
    server.close(resolve);
  });
  return {address: `http://127.0.0.1:${server.address().port}/`, control, stop};
}

// Real-time taps on a page running its own frame loop, and what it shows.
function liveControls(page, phone) {
  const dump = async () => JSON.parse(await page.evaluate('window.valquen.dump()'));
  const tapAt = async (x, y) => {
    const [px, py] = await page.evaluate(`window.valquen.toPage(${x}, ${y})`);
    await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: px, y: py}]});
    await sleep(60);
    await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await sleep(150);
  };
  const tap = async (kind) => {
    const box = newestBox(await dump(), kind);
    if (!check(box, `no ${kind} to tap`)) return;
    await tapAt((box[0] + box[2]) / 2, (box[1] + box[3]) / 2);
  };
  const playToggle = async () => {
    const player = (await dump()).players[0];
    await tapAt(player.play_btn_x, player.play_btn_y);
  };
  const playing = (d, sound) => d.playbacks.some((p) => p.sound === sound && !p.paused);
  // The song notice's cream card, under its title, three quarters of the
  // way down.
  const noticeShown = async () => {
    const png = decodePng(await page.screenshotPng());
    const d = png.width / phone.width;
    return near(pixel(png, png.width / 2 - 140 * d, png.height * 0.75), [255, 247, 234], 6);
  };
  // A song's playback running, its time past `seconds`.
  const played = (sound, seconds, ms) => waitFor(async () => {
    const d = await dump();
    return playing(d, sound) && d.players[0].position > seconds ? d : null;
  }, ms, `${sound} to play`).catch(() => null);
  // The first dump that `want` says yes to (a tap's effect, which a loaded
  // machine may show some frames late), or null.
  const shows = (want) => waitFor(async () => {
    const d = await dump();
    return want(d) ? d : null;
  }, WAIT_MS, 'the screen a tap leads to').catch(() => null);
  // The mixer's peak once it sounds (each reading starts a new peak), or the
  // last peak read when it stays silent.
  const soundingPeak = async () => {
    let peak = 0;
    await waitFor(async () => {
      peak = (await page.evaluate('window.valquen.audioLevel()')).peak;
      return peak > 0.01;
    }, WAIT_MS, 'the mix to sound').catch(() => null);
    return peak;
  };
  return {dump, tapAt, tap, playToggle, playing, noticeShown, played, shows, soundingPeak};
}

// The page in real time, its own frame loop running, while its songs are on
// their way: a frame never waits for one.
async function songsOnTheirWay(chromium, site, sim) {
  const phone = PHONES[0];
  console.log('songs on their way (real time, a server of our own):');
  const failuresBefore = failures;
  const {address, control, stop} = await startSongServer(site);
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, phone, address + 'index.html?nosw');
    const {dump, tap, playToggle, playing, noticeShown, played, shows, soundingPeak} =
        liveControls(page, phone);
    for (const kind of ['o_main', 'o_indo', 'object7']) await tap(kind);

    // A song that stalls after 64 kB: the frames and taps go on.
    control.songs = 'stall';
    await tap('j3');
    // More than 30 frames while it stalls, well before the 8 s after which
    // the page gives up on a song that sends nothing.
    const frame0 = (await dump()).frame, stalledAt = Date.now();
    const waiting = await waitFor(async () => {
      const d = await dump();
      return d.frame - frame0 > 30 ? d : null;
    }, 6000, 'frames while a song stalls').catch(() => null);
    check(waiting, `stalled song: ${(await dump()).frame - frame0} frames in ` +
                   `${Date.now() - stalledAt} ms`);
    check(waiting && waiting.players.length === 1 && playing(waiting, 'sound_3'),
          'stalled song: its track screen is up and its playback waits, playing');
    await tap('object7');
    check(await shows((d) => d.elements.some((e) => e.kind === 'j4')),
          'stalled song: the list is back');

    // Another that stalls, waited out: the page names it on screen, and a
    // later play, the network back, sounds.
    await tap('j4');
    const named = await waitFor(noticeShown, WAIT_MS, 'the unavailable note').catch(() => false);
    check(named, 'a stalled song is named on screen as unavailable');
    const failed = await dump();
    check(!failed.playbacks.some((p) => p.sound === 'sound_4'),
          `the stalled song's playback ended: ${JSON.stringify(failed.playbacks)}`);
    control.songs = 'normal';
    await sleep(3200);  // a failed song is asked for again after 3 s
    await playToggle();
    await playToggle();
    const back = await played('sound_4', 0.2, WAIT_MS);
    check(back, 'a later play, the network back, plays the song');
    const peak = await soundingPeak();
    check(peak > 0.01, `the song sounds once in: peak ${peak}`);

    // Two play/pause taps while a song takes 800 ms: each counts in its own
    // frame, so the song plays on, as in valquen-sim.
    await tap('o_next4');
    control.songs = 'slow';
    control.delayMs = 800;
    const requests = control.songRequests;
    await tap('o_next5');
    await playToggle();
    await playToggle();
    const during = await dump();
    check(control.songRequests > requests && during.playbacks.some((p) => p.sound === 'sound_6'),
          'the taps came while the song was on its way');
    // Once the song is in, it plays on from where it waited.
    const after = (await played('sound_6', 0.2, WAIT_MS)) || (await dump());
    check(after.players[0].play === 1 && playing(after, 'sound_6'),
          `two play/pause taps during a download: play ${after.players[0].play}, ` +
          `${JSON.stringify(after.playbacks)}`);
    // valquen-sim, the same two taps on a track screen, each in its own frames.
    const p = after.players[0];
    const script = ['frame', 'tap @o_main', 'frame 2', 'tap @o_indo', 'frame 2', 'tap @object7',
                    'frame 2', 'tap @j6', 'frame 5', `press ${p.play_btn_x} ${p.play_btn_y}`,
                    'frame', `release ${p.play_btn_x} ${p.play_btn_y}`, 'frame 5',
                    `press ${p.play_btn_x} ${p.play_btn_y}`, 'frame',
                    `release ${p.play_btn_x} ${p.play_btn_y}`, 'frame 5', 'dump'];
    const simDump = JSON.parse(simOutput(sim, ['--display', await page.evaluate(
        'window.valquen.displayProfile()')], script.join('\n') + '\n').trim());
    check(simDump.players[0].play === 1 && playing(simDump, 'sound_6'),
          'valquen-sim: the same two taps leave the song playing');
    // Home, while a song stalls.
    control.songs = 'stall';
    await tap('o_next6');
    await tap('object7');
    await tap('object34');
    const home = (await shows((d) => d.room === 'room4' && d.playbacks.length === 0)) ||
                 (await dump());
    check(home.room === 'room4' && home.playbacks.length === 0,
          `home while a song stalls: in ${home.room}, playing ${JSON.stringify(home.playbacks)}`);
    if (failures === failuresBefore) {
      console.log('  a stalled song: frames and taps go on, home works, named on screen, ' +
                  'played once the network is back; two taps during a download keep it playing');
    }
  } finally {
    await browser.close();
    await stop();
  }
}

// ---- updates ------------------------------------------------------------------------
// An installed page (the service worker on), then an update that changes
// one song only: the worker's version follows every file, so the page picks
// the new version up on its next load; the song the update kept stays kept
// for offline use and is not fetched again; and offline, a song never kept
// is named on screen.
async function updates(chromium, site) {
  const phone = PHONES[0];
  console.log('an update of an installed page:');
  const failuresBefore = failures;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vq-update-'));
  fs.cpSync(site, dir, {recursive: true});
  const started = await startServer(dir);
  const address = started.address;
  let server = started.server;
  const browser = await Browser.launch(chromium);
  try {
    const page = await openPhone(browser, phone, address + 'index.html');
    const {dump, tap, playing, noticeShown, played, soundingPeak} = liveControls(page, phone);
    await waitFor(() => page.evaluate('!!navigator.serviceWorker.controller'), WAIT_MS,
                  'the service worker');
    const url = (song) => page.evaluate(`window.valquen.songUrl('sounds/${song}.ogg')`);
    const kept = () => page.evaluate(`caches.open('valquen-songs').then((c) => c.keys())
        .then((keys) => keys.map((r) => r.url.slice(r.url.indexOf('sounds/'))))`);
    for (const kind of ['o_main', 'o_indo', 'object7', 'j1']) await tap(kind);
    check(await played('sound_1', 0.2, WAIT_MS), 'installed: sound_1 plays');
    await tap('object7');
    await tap('j2');
    check(await played('sound_2', 0.2, WAIT_MS), 'installed: sound_2 plays');
    await tap('object7');
    const before = {one: await url('sound_1'), two: await url('sound_2')};
    check(await waitFor(async () => {
      const k = await kept();
      return k.includes(before.one) && k.includes(before.two);
    }, WAIT_MS, 'the songs kept').catch(() => false), 'the two songs played are kept');

    // The update: sound_2 becomes another recording (sound_5's, with its
    // length in the sound index); nothing else changes.
    const sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    fs.copyFileSync(path.join(dir, 'sounds/sound_5.ogg'), path.join(dir, 'sounds/sound_2.ogg'));
    const indexFile = path.join(dir, 'sounds/index.txt');
    const lines = fs.readFileSync(indexFile, 'utf8').split('\n');
    const five = lines.find((l) => l.startsWith('sound_5 '));
    fs.writeFileSync(indexFile, lines.map((l) => (l.startsWith('sound_2 ') ?
                                                  'sound_2' + five.slice(7) : l)).join('\n'));
    execFileSync('python3', [path.join(__dirname, '../../platform/web/stamp_site.py'), dir,
                             path.join(__dirname, '../../platform/web/shell/sw.js')]);
    check(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8') !== sw,
          'a change of one song gives a new service worker');

    // The next load picks the new version up (the page loads again into it,
    // once the new worker has taken over).
    const version = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/VERSION = '(\w+)'/)[1];
    await page.goto(address + 'index.html');
    await waitFor(() => page.evaluate(`caches.keys().then((keys) =>
        keys.filter((k) => k.startsWith('valquen-app-')).join() === 'valquen-app-${version}')`)
                      .catch(() => false), WAIT_MS, 'the new worker').catch(() => false);
    await sleep(1500);
    const updated = await waitFor(async () => {
      const two = await page.evaluate('window.valquen && window.valquen.songUrl ? ' +
                                      "window.valquen.songUrl('sounds/sound_2.ogg') : null");
      return two && two !== before.two ? two : null;
    }, WAIT_MS, 'the new version').catch(() => null);
    check(updated, 'the next load runs the new version');
    await waitFor(() => page.evaluate('!!(window.valquen && window.valquen.figures.firstPaintMs)'),
                  WAIT_MS, 'the first frame');
    const after = await waitFor(async () => {
      const k = await kept();
      return k.includes(before.two) ? null : k;
    }, WAIT_MS, 'the changed song dropped').catch(() => []);
    check(after.includes(before.one) && (await url('sound_1')) === before.one,
          `the update keeps the unchanged song: kept ${JSON.stringify(after)}`);
    check(!after.includes(before.two), 'the update drops the changed song');
    for (const kind of ['o_main', 'o_indo', 'object7', 'j2']) await tap(kind);
    const changed = await played('sound_2', 0.2, WAIT_MS);
    check(changed && changed.log.every((line) => !line.includes('changed since')),
          `the changed song plays, fetched anew: ${changed && JSON.stringify(changed.log)}`);
    await tap('object7');

    // Offline (the server gone): the page opens from its cache, the kept
    // song plays, and one never kept is named on screen.
    server.kill();
    await new Promise((resolve) => server.on('exit', resolve));
    server = null;
    await page.goto(address + 'index.html');
    await waitFor(() => page.evaluate('!!(window.valquen && window.valquen.figures.firstPaintMs)'),
                  WAIT_MS, 'the page offline');
    for (const kind of ['o_main', 'o_indo', 'object7', 'j1']) await tap(kind);
    check(await played('sound_1', 0.2, WAIT_MS), 'offline, the song kept through the update plays');
    const peak = await soundingPeak();
    check(peak > 0.01, `offline, the kept song sounds: peak ${peak}`);
    await tap('object7');
    await tap('j3');
    check(await waitFor(noticeShown, WAIT_MS, 'the note').catch(() => false),
          'offline, a song never kept is named on screen');
    const gone = await dump();
    check(!playing(gone, 'sound_3'), 'offline, the song never kept does not play as silence');
    if (failures === failuresBefore) {
      console.log('  one song changed: a new worker, taken up on the next load; the unchanged ' +
                  'song kept and offline it plays; one never kept is named on screen');
    }
  } finally {
    await browser.close();
    if (server) server.kill();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// ---- figures ------------------------------------------------------------------------
function desktopStartup(valquen) {
  if (!valquen || !fs.existsSync(valquen)) return null;
  // Spawn to exit with one frame, on one virtual display, five times after
  // one to warm the file cache: the median.
  const inner = `for i in 1 2 3 4 5 6; do s=$(date +%s%N); "${valquen}" --frames 1 >/dev/null 2>&1; ` +
                'e=$(date +%s%N); echo $(( (e - s) / 1000 )); done';  // microseconds
  const out = spawnSync(path.join(__dirname, '../on_virtual_display.sh'), ['sh', '-c', inner],
                        {encoding: 'utf8', env: {...process.env, SDL_AUDIODRIVER: 'dummy'}});
  const times = out.stdout.trim().split('\n').map(Number).filter((n) => n > 0).slice(1).sort((a, b) => a - b);
  return times.length ? times[Math.floor(times.length / 2)] / 1e6 : null;
}

function cpuSeconds(rootPid) {
  // Every process of the browser: itself and all it started.
  const stats = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map((pid) => {
    try {
      const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      return {pid: Number(pid), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12])};
    } catch (error) {
      return null;
    }
  }).filter(Boolean);
  const tree = new Set([rootPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const s of stats) if (!tree.has(s.pid) && tree.has(s.ppid)) { tree.add(s.pid); grew = true; }
  }
  const hz = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'})) || 100;
  return stats.filter((s) => tree.has(s.pid)).reduce((sum, s) => sum + s.ticks, 0) / hz;
}

async function cpuShare(browser, seconds) {
  const pid = browser.pid;
  const start = cpuSeconds(pid), t0 = Date.now();
  await sleep(seconds * 1000);
  return (cpuSeconds(pid) - start) / ((Date.now() - t0) / 1000);
}

// The median of three windows: a burst of load elsewhere on the machine
// spoils one window, not the figure. For the playing figures, ours and the
// plain page's alike.
async function cpuShareMedian(browser, seconds) {
  const shares = [];
  for (let i = 0; i < 3; ++i) shares.push(await cpuShare(browser, seconds));
  return shares.sort((a, b) => a - b)[1];
}

// Resident memory of every process of the browser, in bytes.
function memoryBytes(rootPid) {
  const parents = new Map();
  const rss = new Map();
  for (const d of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      parents.set(Number(d), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
      const status = fs.readFileSync(`/proc/${d}/status`, 'utf8').match(/VmRSS:\s+(\d+)/);
      rss.set(Number(d), status ? Number(status[1]) * 1024 : 0);
    } catch (error) { /* gone meanwhile */ }
  }
  const tree = new Set([rootPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, ppid] of parents) if (!tree.has(pid) && tree.has(ppid)) { tree.add(pid); grew = true; }
  }
  let total = 0;
  for (const pid of tree) total += rss.get(pid) || 0;
  return total;
}

// The peer of the page's figures: a plain page of our own that plays the
// same song through an <audio> element, on the same browser flags, phone
// and server. Load to its first paint, CPU still and playing, memory.
async function plainPage(chromium, site, song) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vq-plain-'));
  fs.copyFileSync(path.join(site, 'sounds', song), path.join(dir, 'song.ogg'));
  fs.writeFileSync(path.join(dir, 'index.html'), `<!doctype html>
<meta name="viewport" content="width=device-width, initial-scale=1"><title>plain</title>
<body style="margin:0; background:#fff">
<audio id="song" src="song.ogg" loop></audio>
<button id="play" style="width:100vw; height:100vh; font-size:40px">play</button>
<script>play.onclick = () => song.play();</script>
`);
  const {server, address} = await startServer(dir);
  const browser = await Browser.launch(chromium);
  const out = {};
  try {
    const page = await browser.newPage();
    await page.emulatePhone(PHONES[0]);
    const firstPaint = async (url) => {
      await page.goto(url);
      return waitFor(() => page.evaluate(
          '(performance.getEntriesByType("paint")[0] || {}).startTime || 0'), WAIT_MS, 'the plain page');
    };
    await page.send('Network.enable');
    await page.send('Network.setCacheDisabled', {cacheDisabled: true});
    const visits = [];
    for (let i = 0; i < 5; ++i) visits.push(await firstPaint(address + `index.html?first${i}`));
    out.firstPaintMs = visits.sort((a, b) => a - b)[2];
    await sleep(1000);
    out.stillCpu = await cpuShare(browser, 5);
    await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 200, y: 400}]});
    await sleep(80);
    await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    out.playing = await waitFor(() => page.evaluate('!document.getElementById("song").paused'),
                                WAIT_MS, 'the plain page to play').catch(() => false);
    await sleep(1000);
    out.playingCpu = await cpuShareMedian(browser, 5);
    out.memory = memoryBytes(browser.pid);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(dir, {recursive: true, force: true});
  }
  return out;
}

async function figures(chromium, address, desktop) {
  const phone = PHONES[0];
  const browser = await Browser.launch(chromium);
  const out = {};
  try {
    // A first visit: nothing cached. Bytes fetched until the cover is drawn.
    const page = await browser.newPage();
    await page.emulatePhone(phone);
    await page.send('Network.enable');
    const requests = new Map();
    page.on('Network.loadingFinished', (e) => requests.set(e.requestId, e.encodedDataLength));
    const firstFrame = async (url) => {
      await page.goto(url);
      await waitFor(() => page.evaluate('!!(window.valquen && window.valquen.figures.firstPaintMs)'),
                    WAIT_MS, 'the first frame of ' + url);
      return page.evaluate('window.valquen.figures.firstPaintMs');
    };
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const visits = [await firstFrame(address + 'index.html')];
    // What arrived before the first frame was painted (the rest of the
    // sprite pictures come after it).
    out.firstDownload = await page.evaluate(`(() => {
      const first = window.valquen.figures.firstPaintMs;
      return performance.getEntriesByType('navigation').concat(
          performance.getEntriesByType('resource').filter((e) => e.responseEnd <= first))
        .reduce((sum, e) => sum + e.transferSize, 0);
    })()`);
    out.allRequests = [...requests.values()].reduce((a, b) => a + b, 0);
    const served = await page.evaluate('performance.getEntriesByType("resource")' +
                                       '.map((e) => e.name.split("/").pop())');
    check(!served.some((name) => name.endsWith('.ogg')), 'no song is fetched before the cover');

    // More first visits, with nothing cached (the HTTP cache off, the
    // service worker bypassed): the median of five.
    await page.send('Network.setCacheDisabled', {cacheDisabled: true});
    await page.send('Network.setBypassServiceWorker', {bypass: true});
    for (let i = 1; i < 5; ++i) visits.push(await firstFrame(address + `index.html?first${i}`));
    out.firstPaintMs = median(visits);
    // Visits after the first (the page installed): cached files, compiled
    // code. The median of three.
    await page.send('Network.setCacheDisabled', {cacheDisabled: false});
    await page.send('Network.setBypassServiceWorker', {bypass: false});
    const again = [];
    for (let i = 0; i < 3; ++i) again.push(await firstFrame(address + `index.html?again${i}`));
    out.againMs = median(again);

    // Real time, the page's own frame loop: on a list, then playing a track.
    const tapKind = async (kind) => {
      const dump = JSON.parse(await page.evaluate('window.valquen.dump()'));
      const box = newestBox(dump, kind);
      const [x, y] = await page.evaluate(`window.valquen.toPage(${(box[0] + box[2]) / 2}, ` +
                                         `${(box[1] + box[3]) / 2})`);
      await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
      await sleep(50);
      await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await sleep(400);
    };
    for (const kind of ['o_main', 'o_indo', 'object7']) await tapKind(kind);
    // The list is up (a loaded machine may show it some frames late), and
    // its touch's ripple has faded.
    await waitFor(async () => newestBox(JSON.parse(await page.evaluate('window.valquen.dump()')), 'j1'),
                  WAIT_MS, 'the list').catch(() => null);
    await sleep(1000);
    const paints = await page.evaluate('window.valquen.paints()');
    out.listCpu = await cpuShare(browser, 5);
    out.listPaints = (await page.evaluate('window.valquen.paints()')) - paints;
    // With nothing to play the audio sleeps; a track wakes it.
    out.listAudio = await page.evaluate('window.valquen.audioState()');
    // A song is fetched when first played; on a slow network (the page's
    // own, past the service worker) a ring shows its progress until it is in.
    await page.send('Network.setBypassServiceWorker', {bypass: true});
    await page.send('Network.emulateNetworkConditions',
                    {offline: false, latency: 50, downloadThroughput: 250000, uploadThroughput: -1});
    const ringShown = '!document.getElementById("loading").hasAttribute("hidden")';
    await tapKind('j5');
    out.ringSeen = await waitFor(() => page.evaluate(ringShown), WAIT_MS, 'the ring')
                       .catch(() => false);
    out.ringGone = await waitFor(() => page.evaluate(`!(${ringShown})`), WAIT_MS, 'the song')
                       .catch(() => false);
    await page.send('Network.emulateNetworkConditions',
                    {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    await page.send('Network.setBypassServiceWorker', {bypass: false});
    await tapKind('object7');  // back to the list
    await tapKind('j3');
    await sleep(1000);
    out.trackCpu = await cpuShareMedian(browser, 5);
    out.trackMemory = memoryBytes(browser.pid);
    out.trackAudio = await page.evaluate('window.valquen.audioState()');
    out.trackPeak = (await page.evaluate('window.valquen.audioLevel()')).peak;
    // The song is now in the service worker's cache, for offline use.
    const cached = (file) => page.evaluate(`(async () => {
      for (const key of await caches.keys()) {
        if (await (await caches.open(key)).match('${file}')) return true;
      }
      return false;
    })()`);
    out.songCached = await cached(await page.evaluate("window.valquen.songUrl('sounds/sound_3.ogg')"));
    out.appCached = await cached('valquen.wasm');

    // Offline: the page comes back from the service worker's cache, with
    // the song played.
    await page.send('Network.emulateNetworkConditions',
                    {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    out.offlineFrame = await firstFrame(address + 'index.html?offline').catch(() => null);
    out.offlineSong = await page.evaluate(
        "fetch(window.valquen.songUrl('sounds/sound_3.ogg')).then((r) => r.ok, () => false)")
        .catch(() => false);
  } finally {
    await browser.close();
  }
  out.desktopSeconds = desktopStartup(desktop);
  return out;
}

// ---- main ---------------------------------------------------------------------------
async function main() {
  const args = parseArgs(process.argv);
  const chromium = findChromium(args.chromium);
  const {server, address} = await startServer(args.site);
  try {
    for (const phone of PHONES) {
      await walkPhone(chromium, address, args.sim, phone);
      await shareAndLeave(chromium, address, phone);
      await restingThumb(chromium, address, phone);
    }
    await ownClock(chromium, args.site, path.join(path.dirname(args.sim), 'sound-index'));
    await songsOnTheirWay(chromium, args.site, args.sim);
    await updates(chromium, args.site);
    const f = await figures(chromium, address, args.desktop);
    const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
    console.log('Web figures (headless Chromium, local server, 412x915 @2.625):');
    console.log(`  first download before the cover shows: ${(f.firstDownload / 1e3).toFixed(0)} kB ` +
                `(target < 400 kB)`);
    if (f.desktopSeconds) {
      const ratio = f.firstPaintMs / 1000 / f.desktopSeconds;
      console.log(`  load to first frame: ${f.firstPaintMs.toFixed(0)} ms first visit, ` +
                  `${f.againMs.toFixed(0)} ms again; desktop start-up ` +
                  `${(f.desktopSeconds * 1000).toFixed(0)} ms: ${ratio.toFixed(2)}x (target < 1.5x)`);
    } else {
      console.log(`  load to first frame: ${f.firstPaintMs.toFixed(0)} ms first visit, ` +
                  `${f.againMs.toFixed(0)} ms again (no desktop app to compare with)`);
    }
    console.log(`  CPU on a list: ${(f.listCpu * 100).toFixed(1)} % of a core ` +
                `(${f.listPaints} paints in 5 s; target < 3 %)`);
    console.log(`  CPU while a track plays: ${(f.trackCpu * 100).toFixed(1)} % of a core ` +
                '(median of three 5 s windows)');
    const plain = await plainPage(chromium, args.site, 'sound_3.ogg');
    const x = (ours, peer) => (peer > 0 ? (ours / peer).toFixed(2) + 'x' : 'n/a');
    console.log('Against a plain page of our own playing the same song in an <audio> element:');
    console.log(`  load to first frame: ${f.firstPaintMs.toFixed(0)} ms, plain page ` +
                `${plain.firstPaintMs.toFixed(0)} ms: ${x(f.firstPaintMs, plain.firstPaintMs)} ` +
                '(target <= 3x)');
    console.log(`  CPU still: ${(f.listCpu * 100).toFixed(1)} %, plain page ` +
                `${(plain.stillCpu * 100).toFixed(1)} %: ${x(f.listCpu, plain.stillCpu)}`);
    console.log(`  CPU playing (median of three 5 s windows): ${(f.trackCpu * 100).toFixed(1)} %, ` +
                `plain page ${(plain.playingCpu * 100).toFixed(1)} %: ` +
                `${x(f.trackCpu, plain.playingCpu)} (target <= 1.5x)`);
    console.log(`  memory playing (all the browser's processes): ${mb(f.trackMemory)}, plain page ` +
                `${mb(plain.memory)}: ${x(f.trackMemory, plain.memory)}`);
    check(plain.playing, 'the plain page plays its song');
    check(f.firstDownload < 4e5, `first download ${mb(f.firstDownload)} (target < 400 kB)`);
    // Times are figures to read, not checks; that a still list paints
    // nothing is behaviour.
    check(f.listPaints === 0, `${f.listPaints} paints on a still list`);
    check(f.appCached, 'the service worker cached the app');
    check(f.ringSeen && f.ringGone, `a song on a slow network: ring shown ${f.ringSeen}, ` +
                                    `gone once it is in ${f.ringGone}`);
    check(f.offlineFrame !== null, 'the page opens offline');
    check(f.offlineSong, 'the song played is there offline');
    check(f.listAudio === 'suspended', `the audio is ${f.listAudio} on a still list, not asleep`);
    check(f.trackAudio === 'running' && f.trackPeak > 0.01,
          `a track plays in real time: audio ${f.trackAudio}, peak ${f.trackPeak}`);
    check(f.songCached, 'the service worker cached the song once played');
  } finally {
    server.kill();
  }
  console.log(failures ? `browser test: ${failures} failed checks`
                       : `browser test: passed: ${PHONES.length} phones, ${WALK.length} steps each`);
  process.exit(failures ? 1 : 0);
}

if (require.main === module) {
  main().catch((error) => {
    console.error('browser test: ' + (error.stack || error));
    process.exit(1);
  });
}
