// The web game's benchmarks, in a phone's headless Chromium (390 × 844, pixel ratio 3, touch), served by
// chainkeep-server --web as players get it: the bytes before the first logo and in all, the time to the first
// logo against an empty SDL and GL page, the busy battle frame with the CPU throttled four times, and the page's
// memory after play. They are benchmarks: nothing fails when a figure misses its budget.
//   node bench/web/bench.mjs --site DIR --empty DIR [--server PROGRAM] [--launches N] [--only NAME,...]
//     [--battle-args JSON]
// --battle-args opens the battle with those program arguments (a developer build's scene, as a JSON array)
// instead of playing into the first lesson by touch.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { request } from 'node:http';
import { loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { FIRST_LESSON, FIRST_STEPS, Play } from '../../tests/web/journey.mjs';
import { LaunchChromium, Phone, PHONE, ROOT } from '../../tests/web/phone.mjs';
import { ServeWithBackend } from '../../tests/web/serve.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    empty: { type: 'string', default: path.join(ROOT, 'build-web/bench/empty-site') },
    server: { type: 'string', default: process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server') },
    launches: { type: 'string', default: '5' },
    only: { type: 'string', default: 'WebDownload,WebFirstFrame,WebBattleFrame,WebMemory' },
    // Seconds of battle frames measured.
    seconds: { type: 'string', default: '30' },
    'battle-args': { type: 'string' },
  },
});
const ONLY = new Set(options.only.split(','));
const MIB = 1024 * 1024, MB = 1e6;
/// A phone's CPU against this machine's, as the budget takes it.
const THROTTLE = 4;
const OUTPUT = path.join(ROOT, 'build/web-bench');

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
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
      const result = await original.apply(this, args);
      const exports = (result.instance ?? result).exports ?? {};
      bench.memory ??= Object.values(exports).find((value) => value instanceof WebAssembly.Memory) ?? null;
      return result;
    };
  }
  bench.Record = () => {
    bench.frames = [];
    bench.recording = true;
    let last = null;
    const frame = (now) => {
      if (!bench.recording) return;
      if (last !== null) bench.frames.push(now - last);
      last = now;
      requestAnimationFrame(frame);
    };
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
  const phone = await Phone.Open(browser, { url, folder: path.join(OUTPUT, name), context });
  phone.cdp ??= await context.newCDPSession(phone.page);
  return phone;
}

async function AwaitReady(phone, seconds = 180) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const ready = await phone.page.evaluate(() => window.chainkeepBench.ready);
    if (ready !== null) return ready;
    const state = await phone.State();
    if (state.state === 'notice') throw new Error(`the page shows a notice: ${JSON.stringify(state)}`);
    if (Date.now() > deadline) throw new Error(`the game did not draw within ${seconds} s`);
    await phone.page.waitForTimeout(50);
  }
}

/// Every response that the page has had: { name, bytes (as transferred), decoded, end (ms from navigation) }.
function Fetched(page) {
  return page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .map((entry) => ({ name: entry.name, bytes: entry.transferSize, decoded: entry.decodedBodySize, end: entry.responseEnd })));
}

/// Waits until the page has fetched nothing new for `quiet` seconds and the game's own loading is done.
async function AwaitQuiet(phone, quiet = 5, seconds = 300) {
  const deadline = Date.now() + seconds * 1000;
  let count = -1, since = Date.now();
  for (;;) {
    const [entries, progress] = await Promise.all([Fetched(phone.page), phone.page.evaluate(() => window.chainkeepBench.progress)]);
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
    const ready = await AwaitReady(phone);
    const before = (await Fetched(phone.page)).filter((entry) => entry.end <= ready);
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
  const times = { game: [], empty: [] };
  const launches = Number(options.launches);
  for (let launch = 0; launch < launches; ++launch) {
    // Each in a context of its own: an empty cache and storage, as a new player's first visit.
    for (const [side, served] of [['empty', empty], ['game', game]]) {
      const phone = await NewPhone(browser, served.url, `first-frame-${side}`);
      try {
        times[side].push(await AwaitReady(phone));
      } finally {
        await phone.Close();
      }
    }
  }
  const logo = Median(times.game) / 1000, page = Median(times.empty) / 1000;
  Row('WebFirstFrame', `logo_s=${logo.toFixed(3)} empty_page_s=${page.toFixed(3)} ratio=${(logo / page).toFixed(2)}`,
    '2 × the empty page', `medians of ${launches}; game ${times.game.map((t) => (t / 1000).toFixed(2))}, ` +
    `empty ${times.empty.map((t) => (t / 1000).toFixed(2))}`);
}

/// The first lesson's battle, played by touch with the CPU throttled: the rAF deltas while it plays; then the
/// page's memory.
async function BattleAndMemory(browser, game) {
  const programArguments = options['battle-args'] && JSON.parse(options['battle-args']);
  const phone = await NewPhone(browser, game.url, 'battle', programArguments);
  try {
    await AwaitReady(phone);
    await phone.Shot('logo');
    let reached = programArguments ? `the battle of ${programArguments.join(' ')}` : 'the first lesson\'s battle';
    try {
      if (!programArguments) await Play(phone, FIRST_STEPS);
    } catch (error) {
      reached = `the start only, as the way to the first battle stalled (${error.message})`;
    }
    await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
    await phone.page.evaluate(() => window.chainkeepBench.Record());
    let stalled = '';
    const start = Date.now();
    try {
      // The lesson's waits are for an unthrottled page.
      if (!programArguments) await Play(phone, FIRST_LESSON.map((step) => ({ ...step, wait: step.wait * 2 })));
    } catch (error) {
      stalled = `; the lesson stalled: ${error.message}`;
    }
    const left = Number(options.seconds) * 1000 - (Date.now() - start);
    if (left > 0) await phone.page.waitForTimeout(left);
    const frames = await phone.page.evaluate(() => {
      window.chainkeepBench.recording = false;
      return window.chainkeepBench.frames;
    });
    await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await phone.Shot('battle-end', { minColours: 2 });
    if (ONLY.has('WebBattleFrame')) {
      Row('WebBattleFrame', `p99_ms=${Percentile(frames, 0.99).toFixed(1)} median_ms=${Median(frames).toFixed(1)} ` +
        `frames=${frames.length}`, 'p99 33 ms at 4 × CPU throttle',
      `rAF deltas over ${((Date.now() - start) / 1000).toFixed(0)} s of ${reached}${programArguments ? '' : ', played by touch'}${stalled}`);
    }
    if (ONLY.has('WebMemory')) Row('WebMemory', await Memory(phone), '256 MiB', `after ${reached}`);
  } finally {
    await phone.Close();
  }
}

/// The resident memory of Chromium's processes of a kind (renderer, gpu-process), in MiB, below this process.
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
      if (kind && rss) resident[kind] = (resident[kind] ?? 0) + Number(rss) / 1024;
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

const work = mkdtempSync(path.join(tmpdir(), 'chainkeep-web-bench-'));
const browser = await LaunchChromium();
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
  const game = await Serve(options.site, 'game');
  if (ONLY.has('WebDownload')) await Download(browser, game);
  if (ONLY.has('WebFirstFrame')) {
    await FirstFrame(browser, game, await Serve(options.empty, 'empty'));
  }
  if (ONLY.has('WebBattleFrame') || ONLY.has('WebMemory')) await BattleAndMemory(browser, game);
} finally {
  await browser.close();
  for (const server of servers) await server.close();
  rmSync(work, { recursive: true, force: true });
}
