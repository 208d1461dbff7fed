// A phone in headless Chromium: the page, its console, touches in the game's canvas units, and screenshots that
// are checked for a drawn and changing screen.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { Colours, DecodePng, Difference } from './picture.mjs';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };
/// The game's canvas, in units, and the shapes between which it fills the viewport.
const REFERENCE = { width: 720, height: 1280 };
const TALLEST = 9 / 21, WIDEST = 3 / 4;
/// Lines that the game prints as errors but are not faults, as in tests/screens/run.
const EXPECTED_ERRORS = [/Load failed!!!/];

/// Debian's Chromium, or CHAINKEEP_CHROMIUM; null if there is none.
export function FindChromium() {
  if (process.env.CHAINKEEP_CHROMIUM) return process.env.CHAINKEEP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim() || null;
    } catch {
      // Not this one.
    }
  }
  return null;
}

/// How headless Chromium draws without a GPU: with its own SwiftShader, or with Mesa's llvmpipe through ANGLE's GL
/// back end, which fills pixels several times faster on this kind of machine.
const RASTERISERS = {
  swiftshader: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  llvmpipe: ['--use-angle=gl-egl', '--ignore-gpu-blocklist'],
};

export async function LaunchChromium({ rasteriser = 'swiftshader' } = {}) {
  const executablePath = FindChromium();
  if (!RASTERISERS[rasteriser]) throw new Error(`no rasteriser ${rasteriser}; there are ${Object.keys(RASTERISERS).join(', ')}`);
  // The sandbox cannot start as root, as in a container.
  const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath, headless: true, args: [...args, ...RASTERISERS[rasteriser]] });
}

export class Phone {
  /// `folder` receives the screenshots; `language` sets the browser's, as a player's phone would.
  static async Open(browser, { url, folder, language = 'en-US', size = PHONE, context = undefined }) {
    const browserContext = context ?? await browser.newContext({
      viewport: { width: size.width, height: size.height },
      deviceScaleFactor: size.deviceScaleFactor ?? 3,
      isMobile: true,
      hasTouch: true,
      locale: language,
    });
    const phone = new Phone(browserContext, await browserContext.newPage(), folder);
    await phone.Go(url);
    return phone;
  }

  constructor(context, page, folder) {
    this.context = context;
    this.page = page;
    this.folder = folder;
    this.errors = [];
    this.log = [];
    /// The paths that the page has asked for.
    this.requested = [];
    this.shots = 0;
    this.last = null;
    mkdirSync(folder, { recursive: true });
    page.on('console', (message) => {
      const line = `${message.type()}: ${message.text()}`;
      this.log.push(line);
      if (message.type() === 'error' && !EXPECTED_ERRORS.some((pattern) => pattern.test(line))) this.errors.push(line);
    });
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
    page.on('request', (request) => this.requested.push(new URL(request.url()).pathname));
  }

  async Go(url) {
    await this.page.goto(url, { waitUntil: 'load', timeout: 120000 });
  }

  async Reload() {
    await this.page.reload({ waitUntil: 'load', timeout: 120000 });
  }

  /// What the page says of itself: { state, progress, language, notice }.
  State() {
    return this.page.evaluate(() => ({ ...window.chainkeepPage }));
  }

  /// Waits until the page's state is `state`, or throws with what it was.
  async AwaitState(state, seconds = 60) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const now = await this.State();
      if (now.state === state) return now;
      if (Date.now() > deadline) throw new Error(`the page stayed ${JSON.stringify(now)}, not ${state}`);
      await this.page.waitForTimeout(100);
    }
  }

  /// Takes a screenshot into the folder as NAME.png, and throws if the screen is blank. Returns the picture.
  async Shot(name, { minColours = 12 } = {}) {
    const file = path.join(this.folder, `${String(++this.shots).padStart(2, '0')}-${name}.png`);
    const bytes = await this.page.screenshot({ path: file });
    const picture = DecodePng(bytes);
    const colours = Colours(picture);
    if (colours < minColours) throw new Error(`${file} is blank: ${colours} colours`);
    this.last = picture;
    return picture;
  }

  /// Takes screenshots until one differs from `before` by at least `share` of its pixels, then saves it as NAME.
  async AwaitChange(name, before = this.last, { share = 0.01, seconds = 20 } = {}) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const picture = DecodePng(await this.page.screenshot());
      const difference = Difference(before, picture);
      if (difference >= share) return this.Shot(name);
      if (Date.now() > deadline) {
        await this.page.screenshot({ path: path.join(this.folder, `stuck-${name}.png`) });
        throw new Error(`the screen stayed as it was for ${seconds} s before ${name} (${difference} changed)`);
      }
      await this.page.waitForTimeout(250);
    }
  }

  /// The canvas's box in CSS pixels.
  async Canvas() {
    if (!this.canvasBox) {
      this.canvasBox = await this.page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return { x: box.x, y: box.y, width: box.width, height: box.height };
      });
    }
    return this.canvasBox;
  }

  /// A point in canvas units, from the centre, y up, as the game lays out its screens, in CSS pixels.
  async At(x, y) {
    const box = await this.Canvas();
    const width = Math.min(box.width, box.height * WIDEST), height = Math.min(box.height, box.width / TALLEST);
    const scale = Math.min(width / REFERENCE.width, height / REFERENCE.height);
    return { x: box.x + box.width / 2 + x * scale, y: box.y + box.height / 2 - y * scale };
  }

  async Tap(x, y) {
    const point = await this.At(x, y);
    await this.page.touchscreen.tap(point.x, point.y);
  }

  /// A finger pressed at one point, moved to another over `steps` events, and lifted, as a phone sends it.
  async Drag(from, to, { steps = 12, stepMs = 33 } = {}) {
    const cdp = this.cdp ??= await this.context.newCDPSession(this.page);
    const start = await this.At(...from), end = await this.At(...to);
    const touch = (point) => [{ x: point.x, y: point.y, id: 1, radiusX: 8, radiusY: 8, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch(start) });
    await this.page.waitForTimeout(stepMs * 3);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      const point = { x: start.x + (end.x - start.x) * t, y: start.y + (end.y - start.y) * t };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: touch(point) });
      await this.page.waitForTimeout(stepMs);
    }
    await this.page.waitForTimeout(stepMs * 3);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  /// Throws if the page has logged an error.
  CheckConsole() {
    if (this.errors.length) throw new Error(`the console has errors:\n${this.errors.join('\n')}`);
  }

  SaveLog() {
    writeFileSync(path.join(this.folder, 'console.txt'), this.log.join('\n') + '\n');
  }

  async Close() {
    this.SaveLog();
    await this.context.close();
  }
}

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export function Exists(file) { return existsSync(file); }
