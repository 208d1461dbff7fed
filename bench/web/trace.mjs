// Records a trace of Chromium's work while the first lesson's battle plays with the CPU throttled (with --brawl,
// the developer build's Brawl: --site then names that build), to see where a frame's time goes between the page,
// its compositor and the GPU process (open the file in Perfetto, or summarise it with bench/web/trace-summary.py).
// With --count-gl it traces nothing, and counts instead the game's WebGL calls and the pixels that its draws cover
// each frame, with one frame's draws listed. Either way it prints the CPU time of Chromium's processes per frame
// drawn, which a busy machine changes less than the frame times.
// Not a benchmark: bench.mjs measures. The page is served by a plain static server.
//   node bench/web/trace.mjs [--site DIR] [--output FILE] [--seconds S] [--throttle N] [--count-gl] [--brawl]
//     [--rasteriser swiftshader|llvmpipe]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { FIRST_LESSON, FIRST_STEPS, Play } from '../../tests/web/journey.mjs';
import { LaunchChromium, Phone, PHONE, ROOT } from '../../tests/web/phone.mjs';
import { ServeFolder } from '../../tests/web/serve.mjs';
import { ChromiumCpu, Percentile } from './chromium_cpu.mjs';

const { values: options } = parseArgs({
  options: {
    site: { type: 'string', default: path.join(ROOT, 'build-web/site') },
    output: { type: 'string', default: path.join(ROOT, 'build/web-bench/trace.json') },
    seconds: { type: 'string', default: '15' },
    throttle: { type: 'string', default: '4' },
    'count-gl': { type: 'boolean', default: false },
    brawl: { type: 'boolean', default: false },
    rasteriser: { type: 'string', default: 'swiftshader' },
  },
});
const CATEGORIES = ['toplevel', 'benchmark', 'gpu', 'cc', 'viz', 'blink', 'v8', 'devtools.timeline', 'gpu.angle',
  'disabled-by-default-devtools.timeline.frame', 'disabled-by-default-gpu.service', 'disabled-by-default-gpu.decoder',
  'disabled-by-default-viz.gpu_composite_time', 'disabled-by-default-cc.debug.scheduler.frames'];

/// The time between animation frames and that of the page's own frame callbacks, from when `Record` is called.
function Instrument() {
  const bench = window.chainkeepTrace = { frames: [], work: [], recording: false };
  const frameRequest = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameRequest.call(window, (time) => {
    const start = performance.now();
    callback(time);
    if (bench.recording && !callback.isBench) bench.work.push(performance.now() - start);
  });
  bench.Record = () => {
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

/// Counts, each animation frame, the calls of every WebGL method and the pixels that the draws cover (blended or
/// not), from the vertices that the game sends (x, y first of each 20-byte vertex) and its `toClip` uniform.
function CountGl() {
  const counts = window.chainkeepGl = { frames: 0, calls: {}, pixels: { blended: 0, opaque: 0 }, draws: 0, uploads: 0, attributes: null };
  const proto = WebGLRenderingContext.prototype;
  const state = { blend: false, scissor: false, box: [0, 0, 0, 0], viewport: [0, 0, 1, 1], program: null, buffer: null, toClip: new Map() };
  for (const name of Object.getOwnPropertyNames(proto)) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof descriptor.value !== 'function' || name === 'constructor') continue;
    const original = descriptor.value;
    proto[name] = function (...args) {
      counts.calls[name] = (counts.calls[name] ?? 0) + 1;
      switch (name) {
        case 'enable': case 'disable':
          if (args[0] === this.BLEND) state.blend = name === 'enable';
          if (args[0] === this.SCISSOR_TEST) state.scissor = name === 'enable';
          break;
        case 'scissor': state.box = args; break;
        case 'viewport': state.viewport = args; break;
        case 'useProgram': state.program = args[0]; break;
        case 'bindTexture': state.texture = args[1]; break;
        case 'texImage2D': if (state.texture && args.length === 9) state.texture.chainkeepSize = `${args[3]}x${args[4]}`; break;
        case 'bufferSubData': {
          const bytes = new Uint8Array(args[2].buffer, args[2].byteOffset, args[2].byteLength);
          let hash = bytes.length;
          for (let i = 0; i < bytes.length; i += 4) hash = (Math.imul(hash, 31) + bytes[i] + (bytes[i + 1] << 8) + (bytes[i + 2] << 16) + (bytes[i + 3] << 24)) | 0;
          if (hash === counts.lastHash) ++counts.same;
          counts.lastHash = hash;
        }
        state.buffer = new Float32Array(new Uint8Array(args[2].buffer, args[2].byteOffset, args[2].byteLength).slice().buffer); counts.uploads += args[2].byteLength; break;
        case 'texSubImage2D': counts.uploads += args.at(-1)?.byteLength ?? 0; break;
        case 'uniform2f': if (args[0]?.chainkeepName === 'toClip') state.toClip.set(state.program, [args[1], args[2]]); break;
        case 'drawArrays': {
          ++counts.draws;
          const [, first, count] = args;
          const clip = state.toClip.get(state.program) ?? [1, 1];
                    // Each quad's bounds in pixels, within the scissor box or the viewport.
          const [vx, vy, vw, vh] = state.viewport;
          const [bx, by, bw, bh] = state.scissor ? state.box : state.viewport;
          const toPixel = (x, y) => [vx + (x * clip[0] + 1) * vw / 2, vy + (y * clip[1] + 1) * vh / 2];
          let pixels = 0, box = [Infinity, Infinity, -Infinity, -Infinity];
          const v = state.buffer, stride = 5;
          for (let i = first; v && i + 5 < first + count + 0; i += 6) {
            let low = [Infinity, Infinity], high = [-Infinity, -Infinity];
            for (let j = i; j < i + 6; ++j) {
              const [x, y] = toPixel(v[j * stride], v[j * stride + 1]);
              low = [Math.min(low[0], x), Math.min(low[1], y)], high = [Math.max(high[0], x), Math.max(high[1], y)];
              box = [Math.min(box[0], v[j * stride]), Math.min(box[1], v[j * stride + 1]), Math.max(box[2], v[j * stride]), Math.max(box[3], v[j * stride + 1])];
            }
            const w = Math.min(high[0], bx + bw) - Math.max(low[0], bx), h = Math.min(high[1], by + bh) - Math.max(low[1], by);
            if (w > 0 && h > 0) pixels += w * h;
          }
          counts.pixels[state.blend ? 'blended' : 'opaque'] += pixels;
          if (counts.detail) counts.detail.push(`${state.blend ? 'blend' : 'opaque'} ${(pixels / (state.viewport[2] * state.viewport[3])).toFixed(3)} screens, ${count / 6} quads, texture ${state.program && state.toClip.get(state.program) ? state.texture?.chainkeepSize ?? '-' : '-'}${state.scissor ? ' scissored' : ''} units ${box.map((x) => x.toFixed(0)).join(' ')} colour ${v ? [...new Uint8Array(v.buffer, first * 20 + 16, 4)].join(',') : ''} uv ${v ? [v[first * 5 + 2], v[first * 5 + 3]].map((x) => x.toFixed(3)).join(',') : ''}`);
          break;
        }
      }
      const result = original.apply(this, args);
      if (name === 'getUniformLocation' && result) result.chainkeepName = args[1];
      return result;
    };
  }
  const frameRequest = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => frameRequest.call(window, (time) => {
    const before = counts.draws;
    callback(time);
    if (counts.draws > before) ++counts.frames;
    if (counts.detail && counts.draws > before) counts.lastDetail = counts.detail;
    if (counts.wantDetail) counts.detail = [];
  });
  counts.Reset = () => Object.assign(counts, { frames: 0, calls: {}, pixels: { blended: 0, opaque: 0 }, draws: 0, uploads: 0, same: 0 });
}

const browser = await LaunchChromium({ rasteriser: options.rasteriser });
const site = await ServeFolder(options.site);
try {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true, hasTouch: true, locale: 'en-US',
  });
  await context.addInitScript(Instrument);
  if (options['count-gl']) await context.addInitScript(CountGl);
  if (options.brawl) await context.addInitScript(() => { window.CHAINKEEP_ARGS = ['--scene', 'Brawl']; });
  const phone = await Phone.Open(browser, { url: site.url, folder: path.join(path.dirname(options.output), 'trace'), context });
  phone.cdp ??= await context.newCDPSession(phone.page);
  await phone.AwaitState('running', 120);
  if (options.brawl) {
    // A second after every fighter is out, as the bench measures it.
    for (const deadline = Date.now() + 300_000; !phone.log.some((entry) => entry.includes('Brawl:'));) {
      if (Date.now() > deadline) throw new Error('the brawl did not start within 300 s');
      await phone.page.waitForTimeout(250);
    }
    await phone.page.waitForTimeout(1000);
  } else {
    await phone.Shot('logo');
    await Play(phone, FIRST_STEPS);
  }
  await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(options.throttle) });
  await phone.page.evaluate(() => window.chainkeepTrace.Record());
  if (options['count-gl']) await phone.page.evaluate(() => { window.chainkeepGl.Reset(); window.chainkeepGl.wantDetail = true; });
  else await browser.startTracing(phone.page, { path: options.output, categories: CATEGORIES });
  const cpuBefore = ChromiumCpu();
  const start = Date.now();
  for (const { shot, ...step } of options.brawl ? [] : FIRST_LESSON) {
    if (Date.now() - start > Number(options.seconds) * 1000) break;
    await Play(phone, [{ ...step, wait: step.wait * 2 }]);
  }
  while (Date.now() - start < Number(options.seconds) * 1000) await phone.page.waitForTimeout(250);
  if (options['count-gl']) {
    const gl = await phone.page.evaluate(() => ({ ...window.chainkeepGl, attributes: document.getElementById('canvas').getContext('webgl').getContextAttributes() }));
    const each = (value) => (value / gl.frames).toFixed(1);
    const screen = PHONE.width * PHONE.height * PHONE.deviceScaleFactor ** 2;
    console.log(`context ${JSON.stringify(gl.attributes)}\n${gl.frames} frames drawn; each: ${each(gl.draws)} draws, ` +
      `screens of pixels blended ${each(gl.pixels.blended / screen)}, opaque ${each(gl.pixels.opaque / screen)}, uploaded ${each(gl.uploads / 1024)} KiB; ${gl.same} frames sent the same vertices as the one before`);
    console.log(gl.lastDetail.join('\n'));
    console.log(Object.entries(gl.calls).sort((a, b) => b[1] - a[1]).map(([name, count]) => `${name} ${each(count)}`).join(', '));
  } else {
    await browser.stopTracing();
  }
  const { frames, work } = await phone.page.evaluate(() => window.chainkeepTrace);
  const cpuAfter = ChromiumCpu();
  const drawn = work.filter((ms) => ms > 0.5).length;
  console.log(`CPU seconds (user + system) over ${drawn} frames that drew: ` + Object.keys(cpuAfter)
    .map((kind) => `${kind} ${(cpuAfter[kind] - (cpuBefore[kind] ?? 0)).toFixed(2)} (${(1000 * (cpuAfter[kind] - (cpuBefore[kind] ?? 0)) / drawn).toFixed(1)} ms a frame)`).join(', '));
  await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await phone.Shot('end', { minColours: 2 });
  console.log(`${options.output}: ${frames.length} frames in ${((Date.now() - start) / 1000).toFixed(0)} s; between frames ` +
    `p99 ${Percentile(frames, 0.99).toFixed(1)} ms, median ${Percentile(frames, 0.5).toFixed(1)}; callbacks p99 ` +
    `${Percentile(work, 0.99).toFixed(1)}, median ${Percentile(work, 0.5).toFixed(1)}`);
  await phone.Close();
} finally {
  await browser.close();
  await site.close();
}
