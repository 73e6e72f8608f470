// A small DevTools-protocol client over Chromium's --remote-debugging-pipe:
// the browser reads commands on its fd 3 and writes replies and events on
// fd 4, each message one JSON text ended by a NUL byte. Only Node's own
// modules: the test needs nothing installed beyond Node and Chromium.
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

class Connection {
  constructor(toBrowser, fromBrowser) {
    this.toBrowser = toBrowser;
    this.nextId = 1;
    this.waiting = new Map();  // id -> {resolve, reject, method}
    this.listeners = [];       // {method, sessionId, callback}
    let pending = Buffer.alloc(0);
    fromBrowser.on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (let end = pending.indexOf(0); end >= 0; end = pending.indexOf(0)) {
        const text = pending.subarray(0, end).toString('utf8');
        pending = pending.subarray(end + 1);
        this.receive(JSON.parse(text));
      }
    });
    fromBrowser.on('close', () => this.failAll(new Error('the browser closed its pipe')));
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) {
        call.reject(new Error(`${call.method}: ${message.error.message}`));
      } else {
        call.resolve(message.result);
      }
      return;
    }
    for (const l of this.listeners) {
      if (l.method === message.method && l.sessionId === message.sessionId) l.callback(message.params);
    }
  }

  failAll(error) {
    for (const call of this.waiting.values()) call.reject(error);
    this.waiting.clear();
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject, method});
      this.toBrowser.write(JSON.stringify(message) + '\0');
    });
  }

  // Calls `callback` with each such event's params; returns what stops it.
  on(method, sessionId, callback) {
    const listener = {method, sessionId, callback};
    this.listeners.push(listener);
    return () => { this.listeners = this.listeners.filter((l) => l !== listener); };
  }
}

// One tab, attached with its own session.
class Page {
  constructor(connection, sessionId) {
    this.connection = connection;
    this.sessionId = sessionId;
  }

  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }

  on(method, callback) {
    return this.connection.on(method, this.sessionId, callback);
  }

  // The value of a JavaScript expression in the page, promises awaited.
  async evaluate(expression) {
    const reply = await this.send('Runtime.evaluate',
                                  {expression, awaitPromise: true, returnByValue: true});
    if (reply.exceptionDetails) {
      const d = reply.exceptionDetails;
      throw new Error(`in the page: ${(d.exception && d.exception.description) || d.text}`);
    }
    return reply.result.value;
  }

  // A phone's screen: CSS size, pixel ratio, touch.
  async emulatePhone({width, height, ratio}) {
    await this.send('Emulation.setDeviceMetricsOverride',
                    {width, height, deviceScaleFactor: ratio, mobile: true});
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  }

  async goto(url) {
    let stop;
    const loaded = new Promise((resolve) => { stop = this.on('Page.loadEventFired', resolve); });
    await this.send('Page.navigate', {url});
    await loaded;
    stop();
  }

  async screenshotPng() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }
}

class Browser {
  // Starts Chromium headless on a fresh profile. --no-sandbox only as root,
  // where Chromium refuses to start with its sandbox. Its shared memory goes
  // to the temporary folder, not /dev/shm, which a container may keep small
  // (64 MB), too small for two phones' pages and their screenshots.
  static async launch(executable, extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'valquen-chromium-'));
    const args = ['--headless', '--remote-debugging-pipe', '--disable-gpu', '--no-first-run',
                  '--disable-dev-shm-usage',
                  '--no-default-browser-check', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--disable-extensions', '--mute-audio',
                  `--user-data-dir=${profile}`, ...extraArgs, 'about:blank'];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(executable, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    let log = '';
    child.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
    const connection = new Connection(child.stdio[3], child.stdio[4]);
    const browser = new Browser(child, connection, profile, () => log);
    await Promise.race([
      connection.send('Browser.getVersion'),
      new Promise((resolve, reject) => child.on('exit', (code) =>
        reject(new Error(`Chromium exited (${code}) before it answered:\n${log}`)))),
    ]);
    return browser;
  }

  constructor(child, connection, profile, log) {
    this.child = child;
    this.connection = connection;
    this.profile = profile;
    this.log = log;
  }

  get pid() { return this.child.pid; }

  async newPage() {
    const {targetId} = await this.connection.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.connection.send('Target.attachToTarget',
                                                   {targetId, flatten: true});
    const page = new Page(this.connection, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    return page;
  }

  async close() {
    const exited = new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      this.child.on('exit', resolve);
    });
    this.connection.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

// The pixels of an 8-bit RGB or RGBA PNG (what Chromium's screenshots are),
// as {width, height, rgba}.
function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = {2: 3, 6: 4}[colour];
      if (depth !== 8 || !channels || interlace) throw new Error('an unexpected PNG format');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride), line = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (src[i] + predicted) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      rgba[o] = line[x * channels];
      rgba[o + 1] = line[x * channels + 1];
      rgba[o + 2] = line[x * channels + 2];
      rgba[o + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    [previous, line] = [line, previous];
  }
  return {width, height, rgba};
}

module.exports = {Browser, decodePng};
