// The page around the app: loads what the first frame needs, draws what the
// app paints on the canvas, turns pointer events and the back button into
// input, plays the mixer through Web Audio, and offers window.valquen, the
// page's hook for tests and automation.
//
// Each frame mixes exactly 1/60 s, as valquen-sim does, and the audio node
// plays what the frames mixed (valquen-audio.js). index.html?test runs the
// app stepped: no frame runs until window.valquen.step(n) asks.
'use strict';

const ValquenPage = (() => {
  const params = new URLSearchParams(location.search);
  const stepped = params.has('test');
  const canvas = document.getElementById('screen');
  const ctx = canvas.getContext('2d', {alpha: false});
  const files = new Map();     // preloaded asset path -> Uint8Array
  const pictureSvgs = new Map();  // sprite picture path -> its SVG text
  const pictures = new Map();     // sprite picture path -> decoded image, once drawn
  const font = {family: 'font0', lineEm: 1.164, ascentEm: 0.928};
  const figures = {firstPaintMs: null, preloadedMs: null, compiledMs: null, startedMs: null};
  let M = null;                // the app's module
  let audio = null;            // {context, queue, port, pulls, started}
  let frameRunning = false;    // a step is running
  let ended = false;
  let touched = false;         // the page has been pressed: it is in use
  let wakeLock = null, wantAwake = false;
  let activePointer = null;

  // ---- what the app paints -------------------------------------------------
  function rgb(r, g, b) { return `rgb(${r},${g},${b})`; }

  // A picture is decoded the first time it is drawn, not at load: the cover
  // needs a few of them, not all. Until it is ready the frame leaves it out
  // and is painted again when it is (a stepped page waits in step()).
  const decoding = new Map();  // path -> promise
  // The sprite pictures other than the cover's, fetched after the first frame.
  const laterPictures = {pending: true, missed: false, loaded: null};
  let paintMissed = false;     // the last paint left out a picture being decoded
  let repaintWanted = false;
  function decoded(path) {
    const picture = pictures.get(path);
    if (picture) return picture;
    const svg = pictureSvgs.get(path);
    if (!svg) {
      // Not one of the cover's: the frame is painted again once the rest are in.
      if (laterPictures.pending) {
        paintMissed = true;
        laterPictures.missed = true;
        loadLaterPictures();
      }
      return null;
    }
    paintMissed = true;
    if (!decoding.has(path)) {
      // A blob URL costs the browser a round trip to make: one per picture
      // drawn, not one per picture at load.
      const image = new Image();
      image.src = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      // onload, not decode(): decode() settles once per rendered frame, so a
      // screen of pictures would take that many frames to appear.
      const loaded = new Promise((resolve, reject) => {
        image.onload = resolve;
        image.onerror = reject;
      });
      decoding.set(path, loaded.then(() => {
        pictures.set(path, image);
        repaintWanted = true;
      }, () => {
        pictureSvgs.delete(path);
        console.warn('valquen: ' + path + ': no picture');
      }).finally(() => {
        decoding.delete(path);
        // One repaint when the frame's pictures are all in.
        if (!stepped && decoding.size === 0 && repaintWanted) repaintSoon();
      }));
    }
    return null;
  }

  // The browser draws each SVG at the size it is shown, once: later frames
  // copy those pixels instead of drawing the vectors again.
  const rasters = new Map();
  function rasterised(path, w, h) {
    const picture = decoded(path);
    if (!picture) return null;
    const pw = Math.max(1, Math.ceil(w)), ph = Math.max(1, Math.ceil(h));
    const key = `${path} ${pw} ${ph}`;
    let raster = rasters.get(key);
    if (!raster) {
      if (rasters.size > 256) rasters.clear();  // sizes change only with the window
      raster = document.createElement('canvas');
      raster.width = pw;
      raster.height = ph;
      raster.getContext('2d').drawImage(picture, 0, 0, pw, ph);
      rasters.set(key, raster);
    }
    return raster;
  }

  const paint = {
    beginPaint(w, h, r, g, b) {
      if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgb(r, g, b);
      ctx.fillRect(0, 0, w, h);
      paintMissed = false;
    },
    // A part of the canvas painted again: drawing is clipped to it until endArea.
    beginArea(x, y, w, h, r, g, b) {
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgb(r, g, b);
      ctx.fillRect(x, y, w, h);
    },
    endArea() {
      ctx.restore();
    },
    fillRect(x, y, w, h, r, g, b, a) {
      ctx.globalAlpha = a;
      ctx.fillStyle = rgb(r, g, b);
      ctx.fillRect(x, y, w, h);
    },
    fillCircle(x, y, radius, r, g, b, a) {
      ctx.globalAlpha = a;
      ctx.fillStyle = rgb(r, g, b);
      ctx.beginPath();
      ctx.arc(x, y, radius, 0, 2 * Math.PI);
      ctx.fill();
    },
    drawPicture(path, x, y, w, h, angle, px, py, a) {
      const picture = rasterised(path, w, h);
      ctx.save();
      ctx.globalAlpha = a;
      ctx.translate(x + px, y + py);
      if (angle) ctx.rotate(-angle * Math.PI / 180);  // the app turns counter-clockwise
      if (picture) ctx.drawImage(picture, -px, -py, w, h);  // a bad picture is drawn as nothing
      ctx.restore();
    },
    // `size` is the line height in pixels, as SDL_ttf sizes the desktop's.
    drawText(text, x, y, r, g, b, a, size, maxWidth, halign, valign) {
      if (!text || size <= 0) return;
      let px = size / font.lineEm;
      ctx.font = `${px}px ${font.family}`;
      if (maxWidth > 0) {
        const width = ctx.measureText(text).width;
        if (width > maxWidth) {
          px *= maxWidth / width;
          ctx.font = `${px}px ${font.family}`;
        }
      }
      const line = px * font.lineEm;
      const top = y - [0, line / 2, line][valign];
      ctx.globalAlpha = a;
      ctx.fillStyle = rgb(r, g, b);
      ctx.textAlign = ['left', 'center', 'right'][halign];
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(text, x, top + px * font.ascentEm);
    },
  };

  // The canvas covers the viewport the app was told of (100vh can be taller
  // than it, under a phone browser's address bar), one canvas pixel to one
  // device pixel: the app draws round(page size x ratio) pixels, and a CSS
  // size of exactly the page size would have the browser squeeze them (at
  // 412 x 2.625 = 1081.5, 1082 pixels into 1081.5), blurring the picture and
  // moving it up to half a pixel from where the pointer's mapping puts it.
  // The fraction of a pixel over the page is cut off.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const cssSize = (page) => Math.max(1, Math.round(page * ratio)) / ratio + 'px';
    canvas.style.width = cssSize(window.innerWidth);
    canvas.style.height = cssSize(window.innerHeight);
  }

  // ---- files ------------------------------------------------------------------
  // Copies bytes into the app's memory; the app frees them. 0: no file.
  function copyIn(bytes, sizeOut) {
    if (!bytes) return 0;
    const at = M._malloc(Math.max(bytes.length, 1));
    M.HEAPU8.set(bytes, at);
    if (sizeOut) M.HEAP32[sizeOut >> 2] = bytes.length;
    return at;
  }

  const loadingRing = document.getElementById('loading');
  const loadingArc = document.getElementById('loading-arc');
  function showProgress(fraction) {
    // An SVG element has no `hidden` property: the attribute itself.
    loadingRing.toggleAttribute('hidden', fraction === null);
    if (fraction !== null) {
      const full = 2 * Math.PI * 30;
      loadingArc.setAttribute('stroke-dasharray', `${full * fraction} ${full}`);
    }
  }

  // ---- songs --------------------------------------------------------------------
  // A song is fetched when a playback first needs it, while the frames go
  // on; the app hears of it when it has arrived or failed. A download that
  // gets no byte for kStallMs has stalled: it fails, and a later play asks
  // again. A ring shows the progress of the songs on their way after 150 ms.
  const kStallMs = 8000, kRingAfterMs = 150;
  const downloads = new Map();  // id -> {job, got, total}, while it runs
  let songUrls = {};            // asset path -> its URL, named by its content
  let ringTimer = null;

  function updateRing() {
    if (!downloads.size) {
      clearTimeout(ringTimer);
      ringTimer = null;
      return showProgress(null);
    }
    if (ringTimer === null && loadingRing.hasAttribute('hidden')) {
      ringTimer = setTimeout(() => {
        ringTimer = null;
        if (downloads.size) showRingProgress();
      }, kRingAfterMs);
    } else if (!loadingRing.hasAttribute('hidden')) {
      showRingProgress();
    }
  }
  function showRingProgress() {
    let got = 0, total = 0;
    for (const d of downloads.values()) { got += d.got; total += d.total; }
    showProgress(total ? Math.min(1, got / total) : 0);
  }

  function startDownload(id, path) {
    const state = {job: null, got: 0, total: 0};
    downloads.set(id, state);
    state.job = fetchSong(path, state).then((bytes) => {
      downloads.delete(id);
      updateRing();
      if (ended || !M) return;
      M._vq_download_done(id, bytes ? copyIn(bytes, 0) : 0, bytes ? bytes.length : 0);
      wake();
    });
    updateRing();
  }

  async function fetchSong(path, state) {
    const controller = new AbortController();
    let stall = null;
    const alive = () => {
      clearTimeout(stall);
      stall = setTimeout(() => controller.abort(), kStallMs);
    };
    try {
      alive();
      const response = await fetch(songUrls[path] || path, {signal: controller.signal});
      if (!response.ok) throw new Error('HTTP ' + response.status);
      state.total = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const chunks = [];
      for (;;) {
        alive();
        const {done, value} = await reader.read();
        if (done) break;
        chunks.push(value);
        state.got += value.length;
        updateRing();
      }
      const bytes = new Uint8Array(state.got);
      let at = 0;
      for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
      return bytes;
    } catch (error) {
      console.warn('valquen: ' + path + ': ' +
                   (controller.signal.aborted ? 'stalled' : String(error)));
      return null;
    } finally {
      clearTimeout(stall);
    }
  }

  async function loadPictures(path) {
    const response = await fetch(path);
    if (!response.ok) return console.warn('valquen: no sprite pictures in ' + path);
    for (const [picture, svg] of Object.entries(await response.json())) pictureSvgs.set(picture, svg);
  }

  function loadLaterPictures() {
    if (laterPictures.loaded) return;
    laterPictures.loaded = (laterPictures.path ? loadPictures(laterPictures.path) : Promise.resolve())
      .catch((error) => console.warn('valquen: ' + error))
      .finally(() => {
        laterPictures.pending = false;
        if (laterPictures.missed) {
          repaintWanted = true;
          if (!stepped) repaintSoon();
        }
      });
  }

  async function preload() {
    const list = await (await fetch('preload.json')).json();
    songUrls = list.songs || {};
    const fontFace = new FontFace(font.family, `url(${list.font})`);
    const jobs = list.files.map(async (path) => {
      const response = await fetch(path);
      if (response.ok) files.set(path, new Uint8Array(await response.arrayBuffer()));
    });
    // The cover's sprite pictures in one file: one request, not a dozen. The
    // rest come after the first frame (loadLaterPictures).
    jobs.push(loadPictures(list.pictures));
    laterPictures.path = list.later_pictures;
    jobs.push(fontFace.load().then((face) => {
      document.fonts.add(face);
      ctx.font = `100px ${font.family}`;
      const m = ctx.measureText('Hg');
      if (m.fontBoundingBoxAscent) {
        font.ascentEm = m.fontBoundingBoxAscent / 100;
        font.lineEm = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / 100;
      }
    }, () => console.warn('valquen: no font')));
    await Promise.all(jobs);
  }

  // ---- the browser's services ---------------------------------------------------
  function platform() {
    const ua = navigator.userAgent;
    if (/Android/.test(ua)) return 'Android';
    if (/iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1))
      return 'iOS';
    return 'Web';
  }

  // A new tab, the share sheet and the clipboard need a gesture the page is
  // still inside. The app acts on a press, and a touch becomes a gesture only
  // when it lifts: what the press frame asks for waits for that lift.
  let waitingForGesture = [];
  function withGesture(action) {
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      action();
    } else {
      waitingForGesture.push(action);
    }
  }
  function runGestureActions() {
    const actions = waitingForGesture;
    waitingForGesture = [];
    for (const action of actions) action();
  }

  function openInNewTab(url) {
    withGesture(() => window.open(url, '_blank', 'noopener,noreferrer'));
  }

  // True when the Web Share sheet takes it; false when it goes to the clipboard.
  function share(text) {
    if (navigator.share) {
      withGesture(() => navigator.share({text}).catch(() => {}));
      return true;
    }
    withGesture(() => {
      if (navigator.clipboard) {
        navigator.clipboard.writeText(text).catch(() => copyTheOldWay(text));
      } else {
        copyTheOldWay(text);
      }
    });
    return false;
  }
  function copyTheOldWay(text) {
    const area = document.createElement('textarea');
    area.value = text;
    document.body.appendChild(area);
    area.select();
    try { document.execCommand('copy'); } catch (error) { /* nothing more to try */ }
    area.remove();
  }

  async function keepScreenAwake(awake) {
    wantAwake = awake;
    if (!awake) {
      if (wakeLock) wakeLock.release().catch(() => {});
      wakeLock = null;
      return;
    }
    if (wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => { wakeLock = null; });
    } catch (error) {
      wakeLock = null;  // refused (not a secure context, or battery saving)
    }
  }

  // The goodbye page's button starts the app again, from the cover: a press
  // that begins on it (or the keyboard), not the lifting of the finger that
  // said goodbye.
  function sayGoodbye() {
    if (ended) return;
    ended = true;
    const again = document.getElementById('again');
    let pressed = false;
    again.addEventListener('pointerdown', () => { pressed = true; });
    again.addEventListener('click', (event) => {
      if (pressed || event.detail === 0) location.reload();
    });
    document.getElementById('goodbye').hidden = false;
    canvas.hidden = true;
    keepScreenAwake(false);
    if (audio) audio.context.close();
  }

  // ---- audio --------------------------------------------------------------------
  // Each frame hands its mix to the audio node, which plays the mixes one
  // after another (valquen-audio.js). The node is a script processor, whose
  // few callbacks a second on this thread cost the browser less than an
  // audio worklet's script on the audio thread for each 128-frame block; a
  // browser without one gets the worklet (as ?worklet does, for the test).
  // Songs need no quick answer to a tap, so the context asks for the
  // output's larger blocks ('playback'): the audio threads wake less often.
  function createAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    const context = new Context({sampleRate: 44100, latencyHint: 'playback'});
    const state = {context, queue: SoundQueue.forRate(context.sampleRate), port: null, pulls: 0,
                   started: false};
    const useScriptProcessor = () => {
      const node = context.createScriptProcessor(2048, 0, 2);
      node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        if (ended) {
          left.fill(0);
          right.fill(0);
          return;
        }
        state.queue.fill(left, right);
        ++state.pulls;
      };
      node.connect(context.destination);
    };
    const worklet = !!context.audioWorklet && typeof AudioWorkletNode === 'function';
    if (context.createScriptProcessor && !(worklet && params.has('worklet'))) {
      useScriptProcessor();
      return state;
    }
    if (!worklet) return state;  // no node at all: the queue keeps the newest, unplayed
    // Until the worklet is ready (or, failing it, the script processor) the
    // mixes wait in the queue.
    context.audioWorklet.addModule('valquen-audio.js').then(() => {
      const node = new AudioWorkletNode(context, 'valquen-mix',
                                        {numberOfInputs: 0, outputChannelCount: [2]});
      node.port.onmessage = (event) => { state.pulls = event.data; };
      // What the frames mixed before (the page's first moments, before a
      // gesture lets the audio start) is left out.
      state.queue = null;
      state.port = node.port;
      node.connect(context.destination);
    }, (error) => {
      console.warn('valquen: no audio worklet (' + error + ')');
      if (context.createScriptProcessor) useScriptProcessor();
    });
    return state;
  }

  // A frame's mix from the app (its left samples, then its right, in the
  // app's memory): into the queue, or copied out to the worklet.
  function playMix(at, frames) {
    if (!audio || ended) return;
    const channels = M.HEAPF32.subarray(at >> 2, (at >> 2) + 2 * frames);
    if (audio.port) {
      const chunk = channels.slice();
      audio.port.postMessage(chunk, [chunk.buffer]);
    } else {
      audio.queue.push(channels);
    }
  }

  // Browsers keep audio suspended until a gesture: the first press starts it.
  // A touch counts as a gesture only when it lifts (a mouse button when it
  // goes down), so both ends of a press ask; a resume asked for before the
  // gesture stays pending and never starts the audio by itself.
  function startAudio() {
    if (!audio) return;
    audio.started = true;
    if (audio.context.state === 'suspended' && document.visibilityState === 'visible')
      audio.context.resume().catch(() => {});
  }

  // A page in use lets its audio sleep after a second with nothing to play
  // (a list, a menu) and wakes it when a playback starts. A stepped page
  // keeps it running, for the browser test's checks.
  const kQuietMs = 1000;
  let quietSince = null;
  function sleepWhenQuiet(now) {
    if (!audio || !audio.started || stepped || document.visibilityState !== 'visible') return;
    if (M._vq_audio_busy()) {
      quietSince = null;
      if (audio.context.state === 'suspended') audio.context.resume().catch(() => {});
    } else if (quietSince === null) {
      quietSince = now;
    } else if (now - quietSince > kQuietMs && audio.context.state === 'running') {
      audio.context.suspend().catch(() => {});
    }
  }

  // ---- input ----------------------------------------------------------------------
  const kDown = 0, kMove = 1, kUp = 2;
  function listen() {
    // The newest finger is the pointer: one that lands takes it over, so a
    // thumb resting on the screen blocks nothing; its lifting is ignored.
    canvas.addEventListener('pointerdown', (event) => {
      touched = true;
      startAudio();
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      activePointer = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      M._vq_pointer(kDown, event.clientX, event.clientY);
      wake();
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => {
      if (activePointer === null ? event.pointerType !== 'mouse' : event.pointerId !== activePointer)
        return;
      M._vq_pointer(kMove, event.clientX, event.clientY);
      if (activePointer !== null) wake();
    });
    const lift = (event) => {
      startAudio();
      runGestureActions();
      if (event.pointerId !== activePointer) return;
      activePointer = null;
      M._vq_pointer(kUp, event.clientX, event.clientY);
      wake();
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    // The browser's back is the phone's back button: a history entry of our
    // own catches it, and is put back each time until the app ends.
    history.pushState({valquen: true}, '');
    window.addEventListener('popstate', () => {
      if (ended) return;
      M._vq_back();
      wake();
      history.pushState({valquen: true}, '');
    });
    window.addEventListener('keydown', (event) => {
      if (event.key === 'Backspace' && !event.repeat) {
        M._vq_back();
        wake();
      }
    });

    window.addEventListener('resize', () => {
      fitCanvas();
      M._vq_resize(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1);
      wake();
    });
    // Songs that failed for want of a network may be fetched again at once.
    window.addEventListener('online', () => {
      if (!ended) M._vq_network_back();
    });
    document.addEventListener('visibilitychange', () => {
      if (ended) return;
      if (document.visibilityState === 'hidden') {
        if (audio) audio.context.suspend().catch(() => {});
      } else {
        startAudio();
        if (wantAwake) keepScreenAwake(true);
        wake();
      }
    });
  }

  // ---- frames ---------------------------------------------------------------------
  // Frames on a timer rather than requestAnimationFrame, and draw on change:
  // a still screen costs the browser no frame production at all. The app's
  // frame pacer says when the next tick is due: each 1/60 s while anything
  // plays or moves, on a still screen not until one of the app's timers (a
  // note ending, an ad loaded) or the heartbeat, once a second; input ticks
  // at once. Timers stop in a hidden page, as does the audio.
  let nextTick = null;
  function schedule(delay) {
    clearTimeout(nextTick);
    // A timer's delay is whole milliseconds, cut down: rounded up instead,
    // so the tick does not come before its frame is due and find nothing to do.
    nextTick = setTimeout(loop, Math.ceil(delay));
  }
  function wake() {
    if (!stepped && !ended && M) schedule(0);
  }
  // Paints the last frame again, now that a picture it left out is ready.
  function repaint() {
    repaintWanted = false;
    M._vq_repaint();
    afterPaint();
  }
  function repaintSoon() {
    if (!frameRunning && !ended && M) repaint();  // else the step's end repaints
  }
  // The first frame counts as shown once it is painted whole.
  function afterPaint() {
    if (figures.firstPaintMs === null && M._vq_paints() > 0 && !paintMissed) {
      figures.firstPaintMs = performance.now();
      loadLaterPictures();
    }
  }

  function loop() {
    if (ended) return;
    // A hidden page runs no frames, as an app in the background: a song
    // holds its place until the page is shown again (and ticks then).
    if (document.visibilityState === 'hidden' && !stepped) return;
    const now = performance.now();
    const delay = M._vq_tick(now / 1000);
    if (delay < 0) return sayGoodbye();
    if (repaintWanted) repaint();
    afterPaint();
    sleepWhenQuiet(now);
    schedule(delay * 1000);
  }

  async function step(frames) {
    if (frameRunning) throw new Error('a step is already running');
    frameRunning = true;
    try {
      for (let done = 0; done < frames;) {
        const ran = M._vq_step(frames - done);
        if (ran < 0) {
          sayGoodbye();
          return false;
        }
        done += ran;
        // A frame left a song on its way: the next frame waits until it is
        // in (its playback took no time meanwhile), as valquen-sim has it
        // at once.
        while (M._vq_waiting_for_songs() && downloads.size)
          await Promise.race([...downloads.values()].map((d) => d.job));
        if (ran === 0) break;
      }
      // A stepped page shows each frame whole: it waits for its pictures.
      for (;;) {
        if (laterPictures.missed && laterPictures.pending) await laterPictures.loaded;
        while (decoding.size) await Promise.all([...decoding.values()]);
        if (!repaintWanted) break;
        repaint();
      }
      afterPaint();
      return true;
    } finally {
      frameRunning = false;
    }
  }

  function point(pointer) {
    const at = pointer >> 3;
    return [M.HEAPF64[at], M.HEAPF64[at + 1]];
  }

  // ---- the hook -------------------------------------------------------------------
  let markReady;
  const hook = {
    ready: new Promise((resolve) => { markReady = resolve; }),
    stepped,
    figures,
    // The scenario dump's JSON, as valquen-sim prints it.
    dump: () => M.UTF8ToString(M._vq_dump()),
    // Page (CSS) pixels of a point in room units.
    toPage: (x, y) => point(M._vq_to_page(x, y)),
    audioState: () => (audio ? audio.context.state : 'unavailable'),
    // Stepped pages only: runs `frames` frames; resolves false once ended.
    step,
    // "WxH@DPI", the display the app sees, as valquen-sim's --display takes it.
    displayProfile: () => M.UTF8ToString(M._vq_display_profile()),
    // Where the last press or release landed, in room units.
    lastPoint: () => point(M._vq_last_point()),
    // The loudest sample mixed since the last call, frames mixed, and how
    // many blocks the audio node has played (an audio worklet says so a few
    // times a second).
    audioLevel: () => ({peak: M._vq_audio_peak(), frames: M._vq_audio_frames(),
                        pulls: audio ? audio.pulls : 0}),
    paints: () => M._vq_paints(),
    // The URL a song is fetched from (named by its content).
    songUrl: (path) => songUrls[path] || path,
    // The grown-up gate: its question and each digit's key in page pixels,
    // or null while it is closed.
    gate: () => {
      const question = M.UTF8ToString(M._vq_gate_question());
      if (!question) return null;
      const keys = [];
      for (let digit = 0; digit <= 9; ++digit) keys.push(point(M._vq_gate_key(digit)));
      return {question, keys};
    },
    // Paints the whole canvas again with what it shows (the test compares
    // it with what the frames' partial paints left).
    repaintWhole: () => M._vq_paint_shown_whole(),
    ended: () => ended,
  };
  window.valquen = hook;

  async function run(createValquen) {
    // The files and the compiled code arrive together; the app starts when
    // both have.
    const loaded = preload().then(() => { figures.preloadedMs = performance.now(); });
    M = await createValquen({
      valquenPage: {...paint, copyIn, playMix, startDownload, platform, openInNewTab, share,
                    log: (line) => console.log(line), keepScreenAwake, sayGoodbye,
                    preloaded: (path) => files.get(path) || null},
    });
    figures.compiledMs = performance.now();
    await loaded;
    audio = createAudio();
    fitCanvas();
    M._vq_create(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
                 stepped ? 1 : 0);
    M._vq_start();
    figures.startedMs = performance.now();
    listen();
    if (stepped) {
      await step(1);  // the first frame, so there is something to see
    } else {
      loop();
    }
    markReady();
    if (withWorker) {
      navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(() => {});
    }
  }

  // A new version found as this page loads takes over at once (its worker
  // claims the page): the page loads again into it, unless it is already in
  // use; then the next load has it. Listened for from the start, as the
  // browser looks for the new version while the page loads.
  const withWorker = 'serviceWorker' in navigator && !params.has('nosw');
  if (withWorker) {
    const updating = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (updating && !touched && !ended) location.reload();
    });
  }

  return {run};
})();
