// Takes a CPU profile of the page's thread through the DevTools protocol while the developer build's Brawl plays
// with the CPU throttled, and says what the page's frame callbacks spend their time on: all of them, and the
// slowest hundredth apart; with --cpu-only it takes no profile and prints the CPU time of Chromium's processes per
// frame drawn, which a busy machine changes less than the frame times. To read the game's own functions, link
// the developer site with their names (`cmake -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs build-web`, then
// scripts/web --dev; set it back to empty after). Not a benchmark: bench.mjs measures. The page is served by a
// plain static server.
//   node bench/web/profile.mjs [--dev-site DIR] [--seconds S] [--throttle N] [--interval US] [--output FILE]
//     [--cpu-only] [--rasteriser swiftshader|llvmpipe]
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { LaunchChromium, Phone, PHONE, ROOT } from '../../tests/web/phone.mjs';
import { ServeFolder } from '../../tests/web/serve.mjs';
import { ChromiumCpu, Percentile } from './chromium_cpu.mjs';

const { values: options } = parseArgs({
  options: {
    'dev-site': { type: 'string', default: path.join(ROOT, 'build-web/dev-site') },
    output: { type: 'string', default: path.join(ROOT, 'build/web-bench/brawl.cpuprofile') },
    seconds: { type: 'string', default: '30' },
    throttle: { type: 'string', default: '4' },
    // Microseconds between samples.
    interval: { type: 'string', default: '250' },
    // Only the CPU time of Chromium's processes per frame, without a profile.
    'cpu-only': { type: 'boolean', default: false },
    rasteriser: { type: 'string', default: 'swiftshader' },
  },
});

/// Wraps the page's frame callbacks in one named function, so that the profile shows where each begins and ends,
/// and notes how long each took.
function Instrument() {
  const bench = window.chainkeepProfile = { work: [], recording: false };
  const frameRequest = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameRequest.call(window, function chainkeepFrameCallback(time) {
    const start = performance.now();
    callback(time);
    if (bench.recording) bench.work.push(performance.now() - start);
  });
}

/// The profile's samples as stacks of node ids, leaf first, with each sample's time in ms from the first.
function Stacks(profile) {
  const parent = new Map(), byId = new Map();
  for (const node of profile.nodes) {
    byId.set(node.id, node);
    for (const child of node.children ?? []) parent.set(child, node.id);
  }
  const stacks = [];
  let at = 0;
  for (let i = 0; i < profile.samples.length; ++i) {
    at += profile.timeDeltas[i] / 1000;
    const stack = [];
    for (let id = profile.samples[i]; id !== undefined; id = parent.get(id)) stack.push(byId.get(id).callFrame.functionName || '(anonymous)');
    stacks.push({ at, stack });
  }
  return stacks;
}

/// Self and total time by function over the samples, the largest first.
function Tally(samples, step) {
  const self = new Map(), total = new Map();
  for (const { stack } of samples) {
    self.set(stack[0], (self.get(stack[0]) ?? 0) + step);
    for (const name of new Set(stack)) total.set(name, (total.get(name) ?? 0) + step);
  }
  const top = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, 40).map(([name, ms]) => `  ${ms.toFixed(1).padStart(8)} ms  ${name}`).join('\n');
  return `self:\n${top(self)}\ntotal:\n${top(total)}`;
}

const browser = await LaunchChromium({ rasteriser: options.rasteriser });
const site = await ServeFolder(options['dev-site']);
try {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true, hasTouch: true, locale: 'en-US',
  });
  await context.addInitScript(Instrument);
  await context.addInitScript(() => { window.CHAINKEEP_ARGS = ['--scene', 'Brawl']; });
  const phone = await Phone.Open(browser, { url: site.url, folder: path.join(path.dirname(options.output), 'profile'), context });
  phone.cdp ??= await context.newCDPSession(phone.page);
  const deadline = Date.now() + 300_000;
  while (!phone.log.some((line) => line.includes('Brawl:'))) {
    if (Date.now() > deadline) throw new Error('the brawl did not start');
    await phone.page.waitForTimeout(250);
  }
  await phone.page.waitForTimeout(1000);
  await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(options.throttle) });
  if (!options['cpu-only']) {
    await phone.cdp.send('Profiler.enable');
    await phone.cdp.send('Profiler.setSamplingInterval', { interval: Number(options.interval) });
    await phone.cdp.send('Profiler.start');
  }
  const cpuBefore = ChromiumCpu();
  await phone.page.evaluate(() => { window.chainkeepProfile.recording = true; });
  await phone.page.waitForTimeout(Number(options.seconds) * 1000);
  const cpuAfter = ChromiumCpu();
  const drawnFrames = await phone.page.evaluate(() => window.chainkeepProfile.work.filter((ms) => ms > 0.5).length);
  console.log(`CPU per frame drawn (${drawnFrames} frames): ` + Object.keys(cpuAfter)
    .map((kind) => `${kind} ${(1000 * (cpuAfter[kind] - (cpuBefore[kind] ?? 0)) / drawnFrames).toFixed(1)} ms`).join(', '));
  if (options['cpu-only']) {
    const work = await phone.page.evaluate(() => window.chainkeepProfile.work);
    console.log(`callbacks p99 ${Percentile(work, 0.99).toFixed(1)} ms, median ${Percentile(work, 0.5).toFixed(1)}`);
  } else {
    await Summarise(phone);
  }
  await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await phone.Close();
} finally {
  await browser.close();
  await site.close();
}

/// Stops the profile, writes it, and prints what the callbacks spent their time on.
async function Summarise(phone) {
  const { profile } = await phone.cdp.send('Profiler.stop');
  const work = await phone.page.evaluate(() => { window.chainkeepProfile.recording = false; return window.chainkeepProfile.work; });
  writeFileSync(options.output, JSON.stringify(profile));

  // A callback is a run of samples under the wrapper; its length is that of the run.
  const stacks = Stacks(profile);
  const step = (profile.endTime - profile.startTime) / 1000 / stacks.length;
  const callbacks = [];
  let current = null;
  for (const sample of stacks) {
    if (sample.stack.includes('chainkeepFrameCallback')) {
      if (!current) callbacks.push(current = { start: sample.at, samples: [] });
      current.samples.push(sample);
      current.end = sample.at;
    } else {
      current = null;
    }
  }
  const lengths = callbacks.map((callback) => callback.end - callback.start + step);
  const slow = Percentile(lengths, 0.99);
  const slowest = callbacks.filter((_, i) => lengths[i] >= slow);
  console.log(`${work.length} callbacks timed by the page: p99 ${Percentile(work, 0.99).toFixed(1)} ms, median ` +
    `${Percentile(work, 0.5).toFixed(1)}; ${callbacks.length} in the profile (a sample each ${step.toFixed(3)} ms): ` +
    `p99 ${slow.toFixed(1)}, median ${Percentile(lengths, 0.5).toFixed(1)}`);
  console.log(`\nAll callbacks, per callback:\n${Tally(callbacks.flatMap((c) => c.samples), step / callbacks.length)}`);
  console.log(`\nThe slowest ${slowest.length} callbacks (${slow.toFixed(1)} ms and more), per callback:\n` +
    Tally(slowest.flatMap((c) => c.samples), step / slowest.length));
  console.log(`\n${options.output}`);
}
