// The web game's benchmarks, in a phone's headless Chromium (390 × 844, pixel ratio 3, touch), served by
// chainkeep-server --web as players get it: the bytes before the first logo and in all, the time to the first
// logo against an empty SDL and GL page, the busy battle frame with the CPU throttled four times (beside a bare
// WebGL page that draws as many screens a frame, what the browser's drawing alone costs), and the page's memory
// after a dungeon. They are benchmarks: nothing fails when a figure misses its budget.
//   node bench/web/bench.mjs --site DIR --dev-site DIR --empty DIR [--server PROGRAM] [--launches N]
//     [--only NAME,...] [--seconds S] [--throttle N] [--rasteriser swiftshader|llvmpipe] [--battle-rasterisers LIST]
// The first two measure the player's build (--site). The battle and the memory need the developer build
// (--dev-site, scripts/web --dev): its scenes Brawl and DungeonRun play in the page's own frames.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { request } from 'node:http';
import { loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { LaunchChromium, Phone, PHONE, ROOT } from '../../tests/web/phone.mjs';
import { ServeWithBackend } from '../../tests/web/serve.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    'dev-site': { type: 'string', default: path.join(ROOT, 'build-web/dev-site') },
    empty: { type: 'string', default: path.join(ROOT, 'build-web/bench/empty-site') },
    server: { type: 'string', default: process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server') },
    launches: { type: 'string', default: '5' },
    only: { type: 'string', default: 'WebDownload,WebFirstFrame,WebBattleFrame,WebFillFloor,WebMemory' },
    // Seconds of battle frames measured.
    seconds: { type: 'string', default: '120' },
    throttle: { type: 'string', default: '4' },
    // What draws the pages' pixels in software: Chromium's SwiftShader or Mesa's llvmpipe.
    rasteriser: { type: 'string', default: 'swiftshader' },
    // What draws the busy battle, a row each: llvmpipe fills pixels as fast as a phone's GPU is asked to here,
    // SwiftShader too slowly for any page that draws what a battle draws (WebFillFloor), which it shows beside.
    'battle-rasterisers': { type: 'string', default: 'llvmpipe,swiftshader' },
  },
});
const ONLY = new Set(options.only.split(','));
const MIB = 1024 * 1024, MB = 1e6;
/// A phone's CPU against this machine's: 4 as the budget takes it.
const THROTTLE = Number(options.throttle);
const OUTPUT = path.join(ROOT, 'build/web-bench');
/// The developer build's scenes (src/devtools/measured_runs), as the desktop's BattleFrame and PeakMemory play
/// them, and the line that each logs once it is there.
const BRAWL = { programArguments: ['--scene', 'Brawl'], line: 'Brawl:' };
const DUNGEON_RUN = { programArguments: ['--wealthy', '--scene', 'DungeonRun'], line: 'DungeonRun:' };

/// Runs in the page before its own scripts: notes when the game says that it draws, the frames' times, and the
/// game's WebAssembly memory, without changing what the page does.
function Instrument() {
  const bench = window.chainkeepBench = { ready: null, progress: null, frames: [], memory: null };
  performance.setResourceTimingBufferSize(100000);
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value || typeof value !== 'object' || value.benchWrapped) return;
      value.benchWrapped = true;
      const ready = value.onGameReady, progress = value.onGameProgress;
      value.onGameReady = (...args) => {
        bench.ready ??= performance.now();
        return ready?.(...args);
      };
      value.onGameProgress = (done, total) => {
        bench.progress = { done, total, at: performance.now() };
        return progress?.(done, total);
      };
    },
  });
  // The game's drawing context, to read back the frames from the one that the game says is its first until one
  // shows something on the cleared screen: the studio's logo, even at its faintest, as the desktop's FirstFrame
  // counts it. Reading a frame back waits until it is drawn, so the times are those of frames drawn.
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    if (this.id === 'canvas' && /webgl/.test(type) && context) bench.gl ??= context;
    return context;
  };
  Object.assign(bench, { drawn: null, logo: null, framesSinceReady: 0 });
  // Whether a frame callback drew, which tells the game's own frames from the browser's frames in between.
  for (const name of ['drawArrays', 'drawElements']) {
    const draw = WebGLRenderingContext.prototype[name];
    WebGLRenderingContext.prototype[name] = function (...args) {
      bench.drew = true;
      return draw.apply(this, args);
    };
  }
  const ShowsSomething = (gl) => {
    // The middle third of the screen, where the logo is, as the frame has just drawn it.
    const width = Math.floor(gl.drawingBufferWidth / 3), height = Math.floor(gl.drawingBufferHeight / 3);
    const pixels = new Uint8Array(width * height * 4);
    gl.readPixels(width, height, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    for (let at = 0; at < pixels.length; at += 4 * 7) {
      const change = Math.abs(pixels[at] - pixels[0]) + Math.abs(pixels[at + 1] - pixels[1]) + Math.abs(pixels[at + 2] - pixels[2]);
      if (change > 6) return true;
    }
    return false;
  };
  const frameRequest = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameRequest.call(window, (time) => {
    const start = performance.now();
    bench.drew = false;
    callback(time);
    if (bench.recording && !callback.isBench) {
      bench.work.push(performance.now() - start);
      if (bench.drew) bench.drawnAt.push(time);
    }
    if (bench.ready === null || bench.logo !== null || !bench.gl || bench.gl.isContextLost()) return;
    ++bench.framesSinceReady;
    const shows = ShowsSomething(bench.gl);
    const at = performance.now();
    bench.drawn ??= at;
    if (shows) bench.logo = { at, frames: bench.framesSinceReady };
  });
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
      const result = await original.apply(this, args);
      const exports = (result.instance ?? result).exports ?? {};
      bench.memory ??= Object.values(exports).find((value) => value instanceof WebAssembly.Memory) ?? null;
      return result;
    };
  }
  // The time between frames, the time that the page's own frame callbacks take (the game's step and its GL
  // calls, on the page's thread), and when a callback drew.
  bench.Record = () => {
    bench.frames = [];
    bench.work = [];
    bench.drawnAt = [];
    bench.recording = true;
    let last = null;
    const frame = (now) => {
      if (!bench.recording) return;
      if (last !== null) bench.frames.push(now - last);
      last = now;
      requestAnimationFrame(frame);
    };
    frame.isBench = true;
    requestAnimationFrame(frame);
  };
}

/// The load averages of the last 1, 5 and 15 minutes, as uptime gives them.
function Load() {
  return loadavg().map((value) => value.toFixed(1)).join(' ');
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function Percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

/// One GET of `url` as a browser asks for it; resolves to its Content-Encoding.
function Encoding(url) {
  return new Promise((resolve, reject) => {
    const asked = request(url, { headers: { 'Accept-Encoding': 'gzip, deflate, br' } }, (response) => {
      response.resume();
      response.on('end', () => resolve(response.headers['content-encoding'] ?? ''));
    });
    asked.on('error', reject);
    asked.end();
  });
}

/// The server gzips a large file on a thread of its own and sends it plain meanwhile: asks for each file that it
/// compresses until it comes compressed, so that the measurement sees what players get from then on.
async function AwaitCompression(url, folder) {
  const files = [];
  const walk = (relative) => {
    for (const entry of readdirSync(path.join(folder, relative), { withFileTypes: true })) {
      const name = path.posix.join(relative, entry.name);
      if (entry.isDirectory()) walk(name);
      else if (!/\.(png|ogg|br|gz)$/.test(name)) files.push(name);
    }
  };
  walk('');
  const deadline = Date.now() + 300_000;
  for (const file of files) {
    while (!await Encoding(new URL(file, url)) && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 500));
  }
}

async function NewPhone(browser, url, name, programArguments = undefined) {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true, hasTouch: true, locale: 'en-US',
  });
  await context.addInitScript(Instrument);
  if (programArguments) await context.addInitScript((list) => { window.CHAINKEEP_ARGS = list; }, programArguments);
  const requests = [];
  context.on('requestfinished', (request) => requests.push(request));
  const phone = await Phone.Open(browser, { url, folder: path.join(OUTPUT, name), context });
  phone.requests = requests;
  phone.cdp ??= await context.newCDPSession(phone.page);
  return phone;
}

/// Resolves to { ready, drawn, logo } (ms from the navigation; logo { at, frames }) once the game has said that
/// it draws (`ready`), that frame was drawn (`drawn`), and with `logo`, once a frame showed something.
async function AwaitReady(phone, { seconds = 180, logo = false } = {}) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await phone.page.evaluate(() => ({ ready: window.chainkeepBench.ready, drawn: window.chainkeepBench.drawn, logo: window.chainkeepBench.logo }));
    if (now.drawn !== null && (!logo || now.logo)) return now;
    const state = await phone.State();
    if (state.state === 'notice') throw new Error(`the page shows a notice: ${JSON.stringify(state)}`);
    if (Date.now() > deadline) throw new Error(`the game did not draw within ${seconds} s`);
    await phone.page.waitForTimeout(50);
  }
}

/// Every response that the page has had: { name, bytes (as transferred), decoded, end (ms from navigation) }.
/// The page's resource timing leaves out what its workers fetch (the game's code), which the browser's own
/// account of the requests, gathered by NewPhone, gives.
async function Fetched(phone) {
  const { origin, entries } = await phone.page.evaluate(() => ({
    origin: performance.timeOrigin,
    entries: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map((entry) => ({ name: entry.name, bytes: entry.transferSize, decoded: entry.decodedBodySize, end: entry.responseEnd })),
  }));
  const named = new Set(entries.map((entry) => entry.name));
  for (const request of phone.requests) {
    if (named.has(request.url()) || !request.url().startsWith('http')) continue;
    if (!told.has(request)) {
      told.set(request, (async () => {
        const [sizes, response] = await Promise.all([request.sizes(), request.response()]);
        const { startTime, responseEnd } = request.timing();
        const body = await response.body().catch(() => Buffer.alloc(0));
        return { name: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize, decoded: body.length,
          end: startTime + responseEnd - origin };
      })());
    }
    entries.push(await told.get(request));
  }
  return entries;
}
const told = new WeakMap();

/// Waits until the page has fetched nothing new for `quiet` seconds and the game's own loading is done.
async function AwaitQuiet(phone, quiet = 5, seconds = 300) {
  const deadline = Date.now() + seconds * 1000;
  let count = -1, since = Date.now();
  for (;;) {
    const [entries, progress] = await Promise.all([Fetched(phone), phone.page.evaluate(() => window.chainkeepBench.progress)]);
    const pending = progress && progress.done < progress.total;
    if (entries.length !== count || pending) count = entries.length, since = Date.now();
    if (Date.now() - since > quiet * 1000 || Date.now() > deadline) return entries;
    await phone.page.waitForTimeout(250);
  }
}

const rows = [];
function Row(name, figures, budget, how) {
  rows.push({ name, figures, budget, how, load: Load() });
  console.log(`${name.padEnd(15)} ${figures}\n${''.padEnd(15)} budget ${budget}; ${how}; load ${Load()}`);
}

async function Download(browser, game) {
  const phone = await NewPhone(browser, game.url, 'download');
  try {
    const { ready } = await AwaitReady(phone);
    const before = (await Fetched(phone)).filter((entry) => entry.end <= ready);
    const all = await AwaitQuiet(phone);
    const sum = (entries, field) => entries.reduce((total, entry) => total + entry[field], 0);
    const largest = [...all].sort((a, b) => b.bytes - a.bytes).slice(0, 3)
      .map((entry) => `${new URL(entry.name).pathname} ${(entry.bytes / MB).toFixed(2)}`).join(', ');
    Row('WebDownload', `before_logo_mb=${(sum(before, 'bytes') / MB).toFixed(2)} all_mb=${(sum(all, 'bytes') / MB).toFixed(2)} ` +
      `unpacked_mb=${(sum(all, 'decoded') / MB).toFixed(2)} files=${all.length}`, '8 MB before the logo, 40 MB in all',
    `largest: ${largest}`);
  } finally {
    await phone.Close();
  }
}

async function FirstFrame(browser, game, empty) {
  const times = { game: [], ready: [], empty: [] };
  const frames = [], ends = {};
  const launches = Number(options.launches);
  // The first of each, not counted, starts the browser's processes and caches that a phone's browser has running.
  for (let launch = -1; launch < launches; ++launch) {
    // Each in a context of its own: an empty cache and storage, as a new player's first visit.
    for (const [side, served] of [['empty', empty], ['game', game]]) {
      const phone = await NewPhone(browser, served.url, `first-frame-${side}`);
      try {
        if (side === 'empty') {
          const { drawn } = await AwaitReady(phone);
          if (launch >= 0) times.empty.push(drawn);
        } else {
          const { ready, logo } = await AwaitReady(phone, { logo: true });
          if (launch < 0) continue;
          times.ready.push(ready);
          times.game.push(logo.at);
          frames.push(logo.frames);
          for (const entry of await Fetched(phone)) {
            const file = path.extname(new URL(entry.name).pathname);
            if (file === '.wasm' || file === '.data') (ends[file] ??= []).push(entry.end);
          }
        }
      } finally {
        await phone.Close();
      }
    }
  }
  const logo = Median(times.game) / 1000, page = Median(times.empty) / 1000;
  const list = (values) => values.map((t) => (t / 1000).toFixed(2)).join(' ');
  Row('WebFirstFrame', `logo_s=${logo.toFixed(3)} empty_page_s=${page.toFixed(3)} ratio=${(logo / page).toFixed(2)} ` +
    `ready_s=${(Median(times.ready) / 1000).toFixed(3)}`, '2 × the empty page',
  `medians of ${launches}, to the first frame drawn that shows the logo; logo ${list(times.game)} (the game's ` +
    `frame ${frames.join(' ')} from the one of onGameReady), ` +
    `onGameReady ${list(times.ready)}, empty page ${list(times.empty)}; the game's files in by ` +
    Object.entries(ends).map(([file, at]) => `${file} ${(Median(at) / 1000).toFixed(2)} s`).join(', '));
}

/// Waits until the game has logged a line that starts with `line`; throws on an error line or a notice.
async function AwaitLine(phone, line, seconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (phone.log.some((entry) => entry.replace(/^\w+: /, '').startsWith(line))) return;
    if (phone.errors.length) throw new Error(`the game failed: ${phone.errors.join('; ')}`);
    const state = await phone.State();
    if (state.state === 'notice') throw new Error(`the page shows a notice: ${JSON.stringify(state)}`);
    if (Date.now() > deadline) throw new Error(`no line ${line} within ${seconds} s`);
    await phone.page.waitForTimeout(250);
  }
}

/// The developer build's brawl of forty fighters, with the CPU throttled: the rAF deltas and the game's own frame
/// callbacks.
async function BattleFrame(browser, devSite, rasteriser) {
  const phone = await NewPhone(browser, devSite.url, `battle-${rasteriser}`, BRAWL.programArguments);
  try {
    await AwaitReady(phone);
    await AwaitLine(phone, BRAWL.line, 300);
    // As the desktop's BattleFrame, which starts a second after the last of the brawl is out.
    await phone.page.waitForTimeout(1000);
    await phone.Shot('brawl');
    await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
    await phone.page.evaluate(() => window.chainkeepBench.Record());
    const start = Date.now();
    await phone.page.waitForTimeout(Number(options.seconds) * 1000);
    const { frames, work, drawnAt } = await phone.page.evaluate(() => {
      window.chainkeepBench.recording = false;
      return { frames: window.chainkeepBench.frames, work: window.chainkeepBench.work, drawnAt: window.chainkeepBench.drawnAt };
    });
    const seconds = (Date.now() - start) / 1000;
    // The game draws a frame every 30th of a second, on every other frame of the browser's 60: a frame of the
    // game on time comes 33.3 ms after the one before.
    const drawn = drawnAt.slice(1).map((at, i) => at - drawnAt[i]);
    await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await phone.Shot('brawl-end');
    if (phone.errors.length) throw new Error(`the game failed: ${phone.errors.join('; ')}`);
    Row('WebBattleFrame', `p99_ms=${Percentile(frames, 0.99).toFixed(1)} median_ms=${Median(frames).toFixed(1)} ` +
      `frames=${frames.length} drawn_p99_ms=${Percentile(drawn, 0.99).toFixed(1)} drawn_median_ms=${Median(drawn).toFixed(1)} ` +
      `drawn_late=${(100 * drawn.filter((gap) => gap > 40).length / drawn.length).toFixed(1)}% ` +
      `callback_p99_ms=${Percentile(work, 0.99).toFixed(1)} callback_median_ms=${Median(work).toFixed(1)}`,
    `p99 33 ms at 4 × CPU throttle; here ${THROTTLE} ×`,
    `rAF deltas over ${seconds.toFixed(0)} s of the busy battle (scene Brawl of the developer build: forty fighters with auras who never fall), ` +
    `and the time between the frames that the game drew (drawn_*; late: over 40 ms); drawn by ${rasteriser}`);
  } finally {
    await phone.Close();
  }
}

/// A bare WebGL page that draws one to four screens of one picture a frame at the game's 30 frames a second,
/// measured as the battle is: what the browser's drawing alone costs at the phone's pixels, beside the battle's
/// own screens (the desktop's `BattleFrame` counts them). `3p` draws three screens of a colour instead, and `3n`
/// reads the picture without filtering, which tell the picture's filtering from the rest of the drawing.
async function FillFloor(browser) {
  const seconds = Math.min(30, Number(options.seconds));
  const figures = { p99: [], median: [] };
  for (const [screens, query] of [[1, ''], [2, ''], [3, ''], [4, ''], ['3p', '&sampled=0'], ['3n', '&filter=nearest']]) {
    const url = `${pathToFileURL(path.join(ROOT, 'bench/web/fill_floor.html'))}?screens=${parseInt(screens)}${query}`;
    const phone = await NewPhone(browser, url, `fill-floor-${screens}`);
    try {
      await phone.page.waitForTimeout(2000);
      await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
      await phone.page.evaluate(() => window.chainkeepBench.Record());
      await phone.page.waitForTimeout(seconds * 1000);
      const frames = await phone.page.evaluate(() => {
        window.chainkeepBench.recording = false;
        return window.chainkeepBench.frames;
      });
      if (phone.errors.length) throw new Error(`the page failed: ${phone.errors.join('; ')}`);
      figures.p99.push(`${screens}:${Percentile(frames, 0.99).toFixed(1)}`);
      figures.median.push(`${screens}:${Median(frames).toFixed(1)}`);
    } finally {
      await phone.Close();
    }
  }
  Row('WebFillFloor', `p99_ms=${figures.p99.join(',')} median_ms=${figures.median.join(',')}`,
    'none: a reference for WebBattleFrame',
    `rAF deltas over ${seconds} s for each number of screens drawn a frame by a bare WebGL page ` +
    `(bench/web/fill_floor.html; 3p: three screens of a colour, 3n: unfiltered) at ${THROTTLE} × CPU throttle, drawn by ${options.rasteriser}`);
}

/// The developer build's run of the first dungeon by the auto-player, then the page's memory.
async function MemoryAfterDungeon(browser, devSite) {
  const phone = await NewPhone(browser, devSite.url, 'dungeon', DUNGEON_RUN.programArguments);
  try {
    await AwaitReady(phone);
    const start = Date.now();
    await AwaitLine(phone, DUNGEON_RUN.line, 3600);
    const minutes = (Date.now() - start) / 60000;
    await phone.Shot('after-dungeon');
    Row('WebMemory', await Memory(phone), '256 MiB',
      `after the first dungeon, played to its end by the auto-player in ${minutes.toFixed(1)} min, and the home tabs ` +
      '(scene DungeonRun of the developer build)');
  } finally {
    await phone.Close();
  }
}

/// The resident memory of the largest of Chromium's processes of each kind (renderer, gpu-process), in MiB,
/// among those below this process.
function ChromiumResident() {
  const children = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      children.set(Number(pid), parent);
    } catch {
      // Gone.
    }
  }
  const ours = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of children) if (ours.has(parent) && !ours.has(pid)) ours.add(pid), grown = true;
  }
  const resident = {};
  for (const pid of ours) {
    try {
      const kind = /--type=([\w-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1];
      const rss = /VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1];
      if (kind && rss) resident[kind] = Math.max(resident[kind] ?? 0, Number(rss) / 1024);
    } catch {
      // Gone.
    }
  }
  return resident;
}

/// The page's JavaScript heap after a collection, and the game's WebAssembly memory.
async function Memory(phone) {
  await phone.cdp.send('HeapProfiler.collectGarbage');
  await phone.cdp.send('Performance.enable');
  const { metrics } = await phone.cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((entry) => entry.name === name)?.value ?? 0;
  const wasm = await phone.page.evaluate(() => window.chainkeepBench.memory?.buffer.byteLength ?? 0);
  const heap = metric('JSHeapTotalSize');
  const resident = ChromiumResident();
  return `page_mib=${((heap + wasm) / MIB).toFixed(1)} wasm_mib=${(wasm / MIB).toFixed(1)} ` +
    `js_heap_mib=${(heap / MIB).toFixed(1)} (used ${(metric('JSHeapUsedSize') / MIB).toFixed(1)}) ` +
    `renderer_rss_mib=${(resident.renderer ?? 0).toFixed(0)} gpu_rss_mib=${(resident['gpu-process'] ?? 0).toFixed(0)}`;
}

rmSync(OUTPUT, { recursive: true, force: true });
const work = mkdtempSync(path.join(tmpdir(), 'chainkeep-web-bench-'));
const browser = await LaunchChromium({ rasteriser: options.rasteriser });
const servers = [];
const Serve = async (folder, name) => {
  mkdirSync(path.join(work, name));
  const server = await ServeWithBackend(options.server, folder, path.join(work, name));
  servers.push(server);
  await AwaitCompression(server.url, folder);
  return server;
};
try {
  console.log(`Web benchmarks in headless Chromium at ${PHONE.width} × ${PHONE.height}, pixel ratio ${PHONE.deviceScaleFactor}, ` +
    `served by ${path.relative(ROOT, options.server)} --web; uptime: ${execFileSync('uptime', { encoding: 'utf8' }).trim()}`);
  if (ONLY.has('WebDownload') || ONLY.has('WebFirstFrame')) {
    const game = await Serve(options.site, 'game');
    if (ONLY.has('WebDownload')) await Download(browser, game);
    if (ONLY.has('WebFirstFrame')) await FirstFrame(browser, game, await Serve(options.empty, 'empty'));
  }
  if (ONLY.has('WebFillFloor')) await FillFloor(browser);
  if (ONLY.has('WebBattleFrame') || ONLY.has('WebMemory')) {
    const devSite = await Serve(options['dev-site'], 'dev');
    for (const rasteriser of ONLY.has('WebBattleFrame') ? options['battle-rasterisers'].split(',') : []) {
      if (rasteriser === options.rasteriser) {
        await BattleFrame(browser, devSite, rasteriser);
        continue;
      }
      const other = await LaunchChromium({ rasteriser });
      try {
        await BattleFrame(other, devSite, rasteriser);
      } finally {
        await other.close();
      }
    }
    if (ONLY.has('WebMemory')) await MemoryAfterDungeon(browser, devSite);
  }
} finally {
  await browser.close();
  for (const server of servers) await server.close();
  rmSync(work, { recursive: true, force: true });
}
