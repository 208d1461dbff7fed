// The page around the game, with a stand-in for the game (stub/): the checks that come before it, the language,
// the backend, one tab at a time, the back gesture and a page that stays still under the fingers. Runs without
// the web build; needs Chromium and `npm ci`.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Exists, FindChromium, LaunchChromium, Phone, ROOT } from './phone.mjs';
import { ServeFolder, ServeWithBackend } from './serve.mjs';

const SHELL = path.join(ROOT, 'src/platform/web/shell');
const SERVER = process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server');
const OUTPUT = path.join(ROOT, 'build/web-tests/shell');
/// A WebAssembly module that holds nothing but a custom section of `size` bytes, to make a download of that size.
function WasmOfSize(size) {
  const leb = (n) => { const out = []; do { out.push((n & 0x7f) | (n > 0x7f ? 0x80 : 0)); n >>>= 7; } while (n); return out; };
  const name = [0x01, 0x78], payload = size;
  return Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0, ...leb(name.length + payload), ...name]),
    Buffer.alloc(payload)]);
}
const WASM_BYTES = 1 << 20;

const skip = !FindChromium() ? 'there is no Chromium: install Debian\'s chromium, or set CHAINKEEP_CHROMIUM' : false;
// CI builds the web game first: there, a skip would hide that the browser was never tried.
if (skip && process.env.CHAINKEEP_WEB_REQUIRED) throw new Error(`the browser tests must run, but ${skip}`);

/// The shell as the web build lays it out, with the stand-in game and the pictures that the build renders.
function MakeSite(folder) {
  mkdirSync(folder, { recursive: true });
  for (const name of readdirSync(SHELL)) copyFileSync(path.join(SHELL, name), path.join(folder, name));
  copyFileSync(path.join(ROOT, 'tests/web/stub/chainkeep.js'), path.join(folder, 'chainkeep.js'));
  writeFileSync(path.join(folder, 'chainkeep.wasm'), WasmOfSize(WASM_BYTES));
  const art = path.join(ROOT, 'content/art/boot');
  for (const [svg, png, width] of [['icon', 'favicon', 64], ['icon', 'icon-180', 180], ['title', 'title', 600]]) {
    execFileSync('rsvg-convert', ['-w', String(width), '-o', path.join(folder, `${png}.png`), path.join(art, `${svg}.svg`)]);
  }
}

describe('the page around the game', () => {
  let browser, site, server, slowServer, work;

  before(async () => {
    if (skip) return;
    work = mkdtempSync(path.join(tmpdir(), 'chainkeep-shell-'));
    site = path.join(work, 'site');
    MakeSite(site);
    server = await ServeFolder(site);
    slowServer = await ServeFolder(site, { slow: { '/chainkeep.wasm': WASM_BYTES / 4 } });
    browser = await LaunchChromium();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    await slowServer?.close();
    if (work) rmSync(work, { recursive: true, force: true });
  });

  const open = (address, options = {}) =>
    Phone.Open(browser, { url: new URL(address, server.url).href, folder: path.join(OUTPUT, options.name ?? 'page'), ...options });

  test('the game gets the language of the address, else of the browser', { skip }, async () => {
    const cases = [
      ['?lang=ja', 'en-US', 'ja'],
      ['?lang=en', 'ja-JP', 'en'],
      ['', 'ja-JP', 'ja'],
      ['', 'ja', 'ja'],
      ['', 'en-GB', 'en'],
      ['?lang=fr', 'de-DE', 'en'],
      ['?lang=--server', 'ja-JP', 'ja'],
    ];
    for (const [address, language, expected] of cases) {
      const phone = await open(address || './', { language, name: `language-${expected}` });
      await phone.AwaitState('running', 20);
      const game = await phone.page.evaluate(() => window.stubGame);
      assert.deepEqual(game.arguments, ['--lang', expected], `${address} in ${language}`);
      assert.equal(await phone.page.evaluate(() => document.documentElement.lang), expected);
      phone.CheckConsole();
      await phone.Close();
    }
  });

  test('the loading screen counts the download, then gives way to the game', { skip }, async () => {
    const phone = await open(new URL('./?lang=ja', slowServer.url).href, { name: 'loading' });
    const seen = [];
    for (let state; (state = await phone.State()).state === 'loading';) {
      seen.push(state.progress);
      if (seen.length === 3) await phone.Shot('loading');
      await phone.page.waitForTimeout(100);
    }
    assert.ok(seen.length > 8, `the download took ${seen.length} looks: ${seen}`);
    assert.ok(seen.some((share) => share > 0.2 && share < 0.8), `progress ${seen}`);
    assert.deepEqual(seen, [...seen].sort((a, b) => a - b), 'progress only grows');
    assert.equal(await phone.page.textContent('#status'), '読み込み中… 100%');
    assert.equal((await phone.State()).state, 'running');
    phone.CheckConsole();
    await phone.Close();
  });

  test('where the page can start no worker, it compiles the game\'s code itself', { skip }, async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    await context.addInitScript(() => { delete window.Worker; });
    const phone = await open('./', { context, name: 'no-worker' });
    await phone.AwaitState('running', 20);
    assert.ok(phone.log.some((line) => /compiled on the page's thread/.test(line)), phone.log.join('\n'));
    phone.CheckConsole();
    await phone.Close();
  });

  test('the canvas fills the viewport, which neither scrolls nor zooms nor opens a menu', { skip }, async () => {
    const phone = await open('./', { name: 'viewport' });
    await phone.AwaitState('running', 20);
    await phone.Shot('running');
    const look = await phone.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      canvas.dispatchEvent(menu);
      return {
        box: [box.x, box.y, box.width, box.height],
        buffer: [canvas.width, canvas.height],
        scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
        touchAction: getComputedStyle(canvas).touchAction,
        menuPrevented: menu.defaultPrevented,
        viewport: document.querySelector('meta[name=viewport]').content,
        title: document.title,
        loaderShown: !document.getElementById('loader').hidden && !document.getElementById('loader').classList.contains('gone'),
      };
    });
    assert.deepEqual(look.box, [0, 0, 390, 844]);
    assert.deepEqual(look.buffer, [1170, 2532]);
    assert.equal(look.scrolls, false);
    assert.equal(look.touchAction, 'none');
    assert.equal(look.menuPrevented, true);
    assert.match(look.viewport, /user-scalable=no/);
    assert.match(look.viewport, /viewport-fit=cover/);
    assert.equal(look.title, 'Chainkeep');
    assert.equal(look.loaderShown, false);
    await phone.page.setViewportSize({ width: 844, height: 390 });
    // The canvas follows within a frame or two, later on a busy machine.
    await phone.page.waitForFunction(() => document.getElementById('canvas').width === 2532, null, { timeout: 5000 })
      .catch(() => {});
    const turned = await phone.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(turned, [2532, 1170], 'the game follows a turn of the phone');
    phone.CheckConsole();
    await phone.Close();
  });

  test('a second tab says that the game is open, and plays once the first has gone', { skip }, async () => {
    // Without Web Locks, as over plain http from a network address, the tabs ask each other instead.
    const withoutLocks = () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
    for (const [name, lack] of [['locks', null], ['channel', withoutLocks]]) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
      if (lack) await context.addInitScript(lack);
      const first = await open('./', { context, name: `first-tab-${name}` });
      await first.AwaitState('running', 20);
      const second = await open('./', { context, name: `second-tab-${name}` });
      const state = await second.AwaitState('notice', 20);
      assert.equal(state.notice, 'already-open', name);
      await second.Shot('already-open');
      assert.equal(await second.page.evaluate(() => window.stubGame), undefined, 'the second tab never starts the game');
      assert.match(await second.page.textContent('#notice-title'), /already open/);

      await first.Reload();
      await first.AwaitState('running', 20);
      await first.page.close();
      await second.page.click('#notice-button');
      await second.AwaitState('running', 20);
      second.CheckConsole();
      await context.close();
    }
  });

  test('the browser\'s back gesture reaches the game as its back key, and the page stays', { skip }, async () => {
    const phone = await open('./?lang=en', { name: 'back' });
    await phone.AwaitState('running', 20);
    const address = phone.page.url();
    for (let presses = 1; presses <= 2; ++presses) {
      await phone.Tap(0, 0);
      await phone.page.waitForTimeout(100);
      await phone.page.goBack({ waitUntil: 'commit' }).catch(() => {});
      await phone.page.waitForTimeout(300);
      assert.equal(phone.page.url(), address);
      assert.equal((await phone.page.evaluate(() => window.stubGame)).escapes, presses);
    }
    phone.CheckConsole();
    await phone.Close();
  });

  test('a browser without WebAssembly or WebGL gets a plain page saying so', { skip }, async () => {
    const cases = [
      ['no-webassembly', 'no-webassembly', () => { delete window.WebAssembly; }, /cannot run/],
      // An older WebAssembly, which compiles no module that catches (`catch_all` is 0x19).
      ['no-exceptions', 'no-webassembly', () => {
        const validate = WebAssembly.validate;
        WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0x19) && validate(bytes);
      }, /cannot run/],
      ['no-webgl', 'no-webgl', () => { HTMLCanvasElement.prototype.getContext = () => null; }, /cannot draw/],
    ];
    for (const [name, notice, lack, title] of cases) {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
      await context.addInitScript(lack);
      const requested = [];
      context.on('request', (request) => requested.push(new URL(request.url()).pathname));
      const phone = await open('./', { context, name });
      const state = await phone.AwaitState('notice', 10);
      assert.equal(state.notice, notice, name);
      assert.match(await phone.page.textContent('#notice-title'), title);
      await phone.Shot(name);
      assert.ok(!requested.includes('/chainkeep.js'), 'the game is not even fetched');
      await context.close();
    }
  });

  test('a page from chainkeep-server plays on that server', { skip: skip || (!Exists(SERVER) && 'build/bin/chainkeep-server is not built') }, async () => {
    const backend = await ServeWithBackend(SERVER, site, work);
    try {
      const phone = await Phone.Open(browser, { url: backend.url, folder: path.join(OUTPUT, 'server') });
      await phone.AwaitState('running', 20);
      const game = await phone.page.evaluate(() => window.stubGame);
      assert.deepEqual(game.arguments, ['--lang', 'en', '--server', new URL(backend.url).origin]);
      phone.CheckConsole();
      await phone.Close();
    } finally {
      await backend.close();
    }
  });
});
