// Where the web game's start goes, up to its first frame: a new player's first visit in a phone's headless
// Chromium, served by chainkeep-server --web as the bench serves it, with Chromium's trace of the page's thread and
// its JavaScript and WebAssembly samples. Prints the moments of the start (the page, the loader, its run
// dependencies, main, the first frame, that frame drawn) and, between each two, the functions that took the page's
// thread longest. WebAssembly functions have names only in a build linked with --profiling-funcs. Not a benchmark:
// the trace itself slows the page; bench.mjs measures.
//   node bench/web/start-profile.mjs [--site DIR] [--server PROGRAM] [--launches N] [--top N] [--depth N] [--inclusive REGEXP]
//     [--output FILE]
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { LaunchChromium, Phone, PHONE, ROOT } from '../../tests/web/phone.mjs';
import { ServeWithBackend } from '../../tests/web/serve.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    server: { type: 'string', default: process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server') },
    launches: { type: 'string', default: '3' },
    top: { type: 'string', default: '8' },
    // How many callers to show below each function.
    depth: { type: 'string', default: '1' },
    // Also the time within each function whose name matches, callees included (for example 'Chainkeep::').
    inclusive: { type: 'string', default: '' },
    output: { type: 'string', default: path.join(ROOT, 'build/web-bench/start-trace.json') },
  },
});
const CATEGORIES = ['devtools.timeline', 'blink.user_timing', 'v8', 'disabled-by-default-v8.cpu_profiler', 'loading'];

/// Marks the moments of the start with performance.mark('start:NAME'), without changing what the page does.
function Instrument() {
  const Mark = (name) => performance.mark(`start:${name}`);
  let module, ready = false, drawn = false;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value || typeof value !== 'object' || value.startWrapped) return;
      value.startWrapped = true;
      Mark('Module');
      value.preRun = [].concat(value.preRun || [], () => Mark('preRun'));
      value.preInit = [].concat(value.preInit || [], () => Mark('preInit'));
      value.postRun = [].concat(value.postRun || [], () => Mark('main returned'));
      const wrap = (name, mark) => {
        const original = value[name];
        value[name] = (...args) => {
          Mark(mark);
          return original?.(...args);
        };
      };
      wrap('onRuntimeInitialized', 'runtime initialised (main next)');
      // The loader waits for its run dependencies before main: the wasm, the data package (and then each of its
      // files), the saves and the rest's listing. Marked as the last few go.
      let last = 0;
      value.monitorRunDependencies = (left) => {
        if (left < last && left < 3) Mark(`${left} run dependencies left`);
        last = left;
      };
      wrap('onGameReady', 'onGameReady');
      const told = value.onGameReady;
      value.onGameReady = (...args) => {
        ready = true;
        return told(...args);
      };
      const instantiate = value.instantiateWasm;
      value.instantiateWasm = (imports, receive) => {
        Mark('instantiateWasm asked');
        return instantiate(imports, (instance, compiled) => {
          Mark('wasm instantiated');
          receive(instance, compiled);
        });
      };
    },
  });
  const frameRequest = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameRequest.call(window, (time) => {
    callback(time);
    if (drawn || !ready) return;
    drawn = true;
    const gl = document.getElementById('canvas').getContext('webgl');
    gl?.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    Mark('first frame drawn');
  });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      const file = new URL(entry.name).pathname.slice(1);
      if (/\.(js|wasm|data|json)$/.test(file)) performance.mark(`start:${file} in`, { startTime: entry.responseEnd });
    }
  }).observe({ type: 'resource', buffered: true });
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

/// The samples of the page's main thread: [{ at (µs, trace clock), name (the function at the top of the stack) }].
function Samples(events, { pid, tid }) {
  // One profile for each thread that runs scripts; the page's is the one started on its main thread.
  const profile = events.find((event) => event.name === 'Profile' && event.pid === pid && event.tid === tid);
  if (!profile) return [];
  const nodes = new Map(), samples = [];
  let at = profile.args.data.startTime;
  for (const event of events) {
    if (event.name !== 'ProfileChunk' || event.pid !== pid || event.id !== profile.id) continue;
    const { cpuProfile = {}, timeDeltas = [] } = event.args.data;
    for (const node of cpuProfile.nodes ?? []) nodes.set(node.id, node);
    (cpuProfile.samples ?? []).forEach((id, i) => {
      at += timeDeltas[i];
      samples.push({ at, id });
    });
  }
  const Name = (node) => {
    const frame = node?.callFrame ?? {};
    const where = frame.url ? path.basename(new URL(frame.url, 'http://x').pathname) : '';
    return `${frame.functionName || '(anonymous)'}${where ? ` ${where}` : ''}`;
  };
  // The function at the top of the stack, and the callers below it, as far as `depth` says.
  const depth = Number(options.depth);
  return samples.map(({ at, id }) => {
    const stack = [];
    for (let node = nodes.get(id); node; node = nodes.get(node.parent)) stack.push(Name(node));
    return { at, name: stack.slice(0, depth).join(' < '), stack: new Set(stack) };
  });
}

async function Launch(browser, url, launch) {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true, hasTouch: true, locale: 'en-US',
  });
  await context.addInitScript(Instrument);
  const phone = new Phone(context, await context.newPage(), path.join(ROOT, 'build/web-bench/start'));
  try {
    await browser.startTracing(phone.page, { categories: CATEGORIES });
    await phone.Go(url);
    await phone.page.waitForFunction(() => performance.getEntriesByName('start:first frame drawn').length > 0,
      null, { timeout: 120000, polling: 50 });
    const marks = await phone.page.evaluate(() => performance.getEntriesByType('mark')
      .filter((entry) => entry.name.startsWith('start:')).map((entry) => ({ name: entry.name.slice(6), at: entry.startTime })));
    const trace = JSON.parse((await browser.stopTracing()).toString());
    if (launch === 0) writeFileSync(options.output, JSON.stringify(trace));
    return { marks, trace };
  } finally {
    await context.close();
  }
}

function Report({ marks, trace }) {
  const events = trace.traceEvents;
  // The page's thread is the one that ran the marks; its clock against performance.now() comes from one of them.
  const mark = events.find((event) => event.name === 'start:Module' && event.ph !== 'M');
  const offset = mark.ts / 1000 - marks.find((entry) => entry.name === 'Module').at;
  const samples = Samples(events, mark);
  // Each sample stands for the time until the next.
  samples.forEach((sample, i) => { sample.ms = i + 1 < samples.length ? (samples[i + 1].at - sample.at) / 1000 : 0; });
  marks.sort((a, b) => a.at - b.at);
  const top = Number(options.top);
  let from = 0;
  for (const { name, at } of marks) {
    const within = samples.filter((sample) => sample.at / 1000 - offset >= from && sample.at / 1000 - offset < at);
    const byName = new Map();
    for (const sample of within) byName.set(sample.name, (byName.get(sample.name) ?? 0) + sample.ms);
    const busy = [...byName].filter(([frame]) => !/^\((idle|program)\)/.test(frame))
      .reduce((sum, [, ms]) => sum + ms, 0);
    console.log(`${(at / 1000).toFixed(3)} s  ${name}   (${(at - from).toFixed(0)} ms since, ${busy.toFixed(0)} ms in scripts)`);
    for (const [frame, ms] of [...byName].sort((a, b) => b[1] - a[1]).slice(0, top)) {
      if (ms >= 2) console.log(`           ${ms.toFixed(1).padStart(6)} ms  ${frame}`);
    }
    if (options.inclusive) {
      const pattern = new RegExp(options.inclusive), inclusive = new Map();
      for (const sample of within) {
        for (const frame of sample.stack) if (pattern.test(frame)) inclusive.set(frame, (inclusive.get(frame) ?? 0) + sample.ms);
      }
      for (const [frame, ms] of [...inclusive].sort((a, b) => b[1] - a[1]).slice(0, top)) {
        if (ms >= 2) console.log(`         in ${ms.toFixed(1).padStart(6)} ms  ${frame.slice(0, 160)}`);
      }
    }
    from = at;
  }
}

const work = mkdtempSync(path.join(tmpdir(), 'chainkeep-start-'));
const server = await ServeWithBackend(options.server, options.site, work);
const browser = await LaunchChromium();
try {
  // The empty page (bench/web/build-empty-page) has no data packages.
  for (const file of ['chainkeep.js', 'chainkeep.wasm', 'chainkeep.data', 'chainkeep-parts.json']) {
    if (!existsSync(path.join(options.site, file))) continue;
    const deadline = Date.now() + 300_000;
    while (!await Encoding(new URL(file, server.url)) && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 500));
  }
  // The first launch starts the browser's processes, as in the bench, and is not reported.
  await Launch(browser, server.url, -1);
  for (let launch = 0; launch < Number(options.launches); ++launch) {
    console.log(`Launch ${launch + 1}`);
    Report(await Launch(browser, server.url, launch));
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
