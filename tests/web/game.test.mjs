// The web game in a phone's Chromium, by touch, from an empty storage: through the terms into the first battle,
// where the first lesson is played by drags; then a reload, and the same in Japanese. Every step is photographed
// into build/web-tests/game/LANGUAGE/ and fails on a blank or unchanged screen or an error in the console.
// Needs the web build (scripts/web) in build-web/site, or CHAINKEEP_WEB_SITE.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { FIRST_LESSON, FIRST_STEPS, Play, StoredFiles } from './journey.mjs';
import { Exists, FindChromium, LaunchChromium, PHONE, Phone, ROOT } from './phone.mjs';
import { ServeFolder, ServeWithBackend } from './serve.mjs';

const SITE = process.env.CHAINKEEP_WEB_SITE ?? path.join(ROOT, 'build-web/site');
const SERVER = process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server');
const OUTPUT = path.join(ROOT, 'build/web-tests/game');

const skip = !Exists(path.join(SITE, 'chainkeep.js')) ? `there is no web build in ${SITE}: run scripts/web`
  : !FindChromium() ? 'there is no Chromium: install Debian\'s chromium, or set CHAINKEEP_CHROMIUM' : false;
// CI builds the web game first: there, a skip would hide that the browser was never tried.
if (skip && process.env.CHAINKEEP_WEB_REQUIRED) throw new Error(`the browser tests must run, but ${skip}`);

/// Runs in the page before it: hears what every audio context sends to its speakers, through an analyser beside
/// them, and keeps the loudest sample and the contexts' states in `window.heard`.
function ListenToAudio() {
  const heard = window.heard = { contexts: [], loudest: 0 };
  const connect = AudioNode.prototype.connect;
  const analysers = new Map();
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (!(target instanceof AudioDestinationNode)) return result;
    let analyser = analysers.get(target.context);
    if (!analyser) {
      analyser = target.context.createAnalyser();
      analyser.fftSize = 2048;
      // Pulled by the context, heard by nobody.
      const silent = target.context.createGain();
      silent.gain.value = 0;
      connect.call(connect.call(analyser, silent), target);
      analysers.set(target.context, analyser);
      heard.contexts.push(target.context);
      const samples = new Float32Array(analyser.fftSize);
      setInterval(() => {
        analyser.getFloatTimeDomainData(samples);
        for (const sample of samples) heard.loudest = Math.max(heard.loudest, Math.abs(sample));
      }, 20);
    }
    connect.call(this, analyser);
    return result;
  };
}

/// The page's background, where nothing of the game may be drawn.
const BACKGROUND = [0x1c, 0x10, 0x29];

describe('the web game on a phone', () => {
  let browser;
  before(async () => { if (!skip) browser = await LaunchChromium(); });
  after(async () => { await browser?.close(); });

  // English from a plain static host, with the backend inside the page; Japanese from chainkeep-server, on it.
  const cases = [
    { language: 'en', locale: 'en-US', onServer: false },
    { language: 'ja', locale: 'ja-JP', onServer: Exists(SERVER) },
  ];
  for (const { language, locale, onServer } of cases) {
    test(`a new player in ${language} goes through the terms into the first lesson, and a reload keeps the save`, { skip }, async () => {
      const work = mkdtempSync(path.join(tmpdir(), 'chainkeep-web-'));
      const server = onServer ? await ServeWithBackend(SERVER, SITE, work) : await ServeFolder(SITE);
      const phone = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, language), language: locale });
      try {
        await phone.AwaitState('running', 120);
        assert.equal((await phone.State()).language, language);
        await phone.Shot('logo');
        await Play(phone, FIRST_STEPS);
        await Play(phone, FIRST_LESSON);
        phone.CheckConsole();
        const calls = phone.requested.filter((name) => name.startsWith('/v1/'));
        assert.equal(calls.length > 0, onServer, `the backend is ${onServer ? 'the server' : 'in the page'}: ${calls}`);

        const stored = await StoredFiles(phone.page);
        const saves = Object.entries(stored).filter(([, bytes]) => bytes?.includes('"hasConfirmedTermsOfService":true'));
        assert.ok(saves.length > 0, `the save is in IndexedDB: ${Object.keys(stored)}`);
        const player = /"BACKEND_PLAYER_ID":"(\w+)"/.exec(Object.values(stored).join(''))?.[1];
        assert.ok(player, 'the player\'s id is kept');

        await phone.Reload();
        await phone.AwaitState('running', 120);
        await phone.Shot('reloaded');
        // The first lessons start over after a restart, by the game's rule, as on the desktop: the terms again,
        // for the same player, whose files came back from IndexedDB.
        await Play(phone, [{ wait: 8, shot: 'terms-again' }]);
        const again = await StoredFiles(phone.page);
        assert.match(Object.values(again).join(''), new RegExp(`"BACKEND_PLAYER_ID":"${player}"`));
        phone.CheckConsole();
      } finally {
        await phone.Close();
        await server.close();
        rmSync(work, { recursive: true, force: true });
      }
    });
  }
  test('the studio\'s logo shows before the first screens\' content has come, and stays until it has', { skip }, async () => {
    // About eleven seconds for the first part, as over a slow network: well past the logo's own time, also on a
    // slow machine.
    const server = await ServeFolder(SITE, { slow: { '/chainkeep-first.data': 512 << 10 } });
    const phone = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, 'slow-first-part') });
    const FirstPartIn = () => phone.page.evaluate(() => performance.getEntriesByType('resource')
      .some((entry) => new URL(entry.name).pathname === '/chainkeep-first.data'));
    const Bar = () => phone.page.evaluate(() => {
      const bar = document.getElementById('trickle');
      return { shown: !bar.hidden, first: bar.classList.contains('first'),
        share: parseFloat(document.getElementById('trickle-fill').style.width) };
    });
    try {
      await phone.AwaitState('running', 120);
      await phone.Shot('logo');
      assert.equal(await FirstPartIn(), false, 'the game waited for its first screens\' content to draw the logo');
      // Past the logo's own time, it stays while the content comes: a screen without it would be blank.
      await phone.page.waitForTimeout(4000);
      assert.equal(await FirstPartIn(), false, 'chainkeep-first.data came sooner than it was sent');
      await phone.Shot('logo-waiting');
      const waiting = await Bar();
      assert.ok(waiting.shown && waiting.first && waiting.share > 0 && waiting.share < 100,
        `the bar under the logo counts the first part as it comes: ${JSON.stringify(waiting)}`);
      for (const deadline = Date.now() + 60000; !await FirstPartIn(); await phone.page.waitForTimeout(200)) {
        assert.ok(Date.now() < deadline, 'chainkeep-first.data did not come');
      }
      await Play(phone, [{ wait: 8, shot: 'terms' }]);
      assert.equal((await Bar()).first, false, 'the bar under the logo went once the first part was in');
      phone.CheckConsole();
    } finally {
      await phone.Close();
      await server.close();
    }
  });

  // Browsers start an audio context only after a touch. Playwright's own evaluate counts as a touch, so the page
  // is read here through the DevTools protocol, which does not.
  test('music and sounds start at the first touch, and nothing fails before it', { skip }, async () => {
    const server = await ServeFolder(SITE);
    const context = await browser.newContext({ viewport: { width: PHONE.width, height: PHONE.height },
      deviceScaleFactor: PHONE.deviceScaleFactor, isMobile: true, hasTouch: true });
    await context.addInitScript(ListenToAudio);
    const phone = new Phone(context, await context.newPage(), path.join(OUTPUT, 'sound'));
    try {
      const cdp = await context.newCDPSession(phone.page);
      const Read = async () => (await cdp.send('Runtime.evaluate', { returnByValue: true, expression:
        `({ page: window.chainkeepPage?.state, active: navigator.userActivation.hasBeenActive,
            states: (window.heard?.contexts ?? []).map((c) => c.state), loudest: window.heard?.loudest ?? 0 })` })).result.value;
      const Await = async (what, done, seconds) => {
        const deadline = Date.now() + seconds * 1000;
        for (let now = await Read(); ; now = await Read()) {
          if (done(now)) return now;
          if (Date.now() > deadline) throw new Error(`${what}: ${JSON.stringify(now)}`);
          await phone.page.waitForTimeout(100);
        }
      };
      await phone.Go(server.url);
      await Await('the game runs', (now) => now.page === 'running', 120);
      // The logos, where the game would play sound if it could.
      await phone.page.waitForTimeout(4000);
      const before = await Read();
      assert.equal(before.active, false, 'nothing has touched the page');
      assert.ok(before.states.length > 0 && before.states.every((state) => state === 'suspended'), JSON.stringify(before));
      assert.equal(before.loudest, 0, 'no sound before the first touch');
      phone.CheckConsole();

      await phone.Tap(0, 560);
      await Await('the audio runs after the first touch', (now) => now.states.every((state) => state === 'running'), 5);
      const after = await Await('the game is heard', (now) => now.loudest > 0.01, 10);
      assert.ok(after.loudest <= 1, `not clipped: ${after.loudest}`);
      phone.CheckConsole();
    } finally {
      await phone.Close();
      await server.close();
    }
  });

  // A phone's notch and home bar, as the DevTools protocol emulates them: the page keeps the game's canvas and
  // its own screens inside the safe area, and the game fills the canvas at the device's pixel ratio, also after
  // the phone turns.
  test('the game and the page stay out of the notch and the home bar', { skip }, async () => {
    const server = await ServeFolder(SITE);
    const phone = await Phone.Open(browser, { url: 'about:blank', folder: path.join(OUTPUT, 'safe-area') });
    try {
      const cdp = await phone.context.newCDPSession(phone.page);
      const cases = [
        { name: 'portrait', width: PHONE.width, height: PHONE.height, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
        { name: 'turned', width: PHONE.height, height: PHONE.width, insets: { top: 0, bottom: 21, left: 47, right: 47 } },
      ];
      for (const [index, { name, width, height, insets }] of cases.entries()) {
        await phone.page.setViewportSize({ width, height });
        // Turned, the insets change once the game has followed the new size, as some phones report them.
        if (index > 0) await phone.page.waitForTimeout(1500);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
        const safe = { x: insets.left, y: insets.top, width: width - insets.left - insets.right, height: height - insets.top - insets.bottom };
        if (index === 0) {
          await phone.Go(server.url);
          // The loader's logo, bar and words, while it shows.
          const loader = await phone.page.evaluate(() => ['logo', 'bar', 'status'].map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return { id, x: box.x, y: box.y, right: box.right, bottom: box.bottom };
          }));
          for (const box of loader) {
            assert.ok(box.x >= safe.x && box.y >= safe.y && box.right <= safe.x + safe.width && box.bottom <= safe.y + safe.height,
              `${name}: the loader's ${box.id} is inside the safe area: ${JSON.stringify(box)}`);
          }
          await phone.AwaitState('running', 120);
          await phone.page.waitForTimeout(8000);
        } else {
          await phone.page.waitForTimeout(2000);
        }
        const page = await phone.page.evaluate(() => {
          const canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();
          return { x: box.x, y: box.y, width: box.width, height: box.height, buffer: [canvas.width, canvas.height],
            trickle: ['left', 'right', 'bottom'].map((side) => getComputedStyle(document.getElementById('trickle'))[side]) };
        });
        assert.deepEqual({ x: page.x, y: page.y, width: page.width, height: page.height }, safe, `${name}: the canvas fills the safe area`);
        assert.deepEqual(page.buffer, [safe.width * PHONE.deviceScaleFactor, safe.height * PHONE.deviceScaleFactor],
          `${name}: the game draws at the device's pixel ratio`);
        assert.deepEqual(page.trickle, [insets.left, insets.right, insets.bottom].map((inset) => `${inset}px`),
          `${name}: the bar of the content still loading runs along the safe area's lower edge`);

        const picture = await phone.Shot(name);
        const scale = PHONE.deviceScaleFactor;
        let outside = 0, inside = new Set();
        for (let y = 0; y < picture.height; ++y) {
          for (let x = 0; x < picture.width; ++x) {
            const at = (y * picture.width + x) * picture.channels, pixel = [...picture.pixels.subarray(at, at + 3)];
            const isSafe = x >= safe.x * scale && x < (safe.x + safe.width) * scale && y >= safe.y * scale && y < (safe.y + safe.height) * scale;
            if (isSafe) inside.add(pixel.join());
            else if (pixel.some((value, channel) => Math.abs(value - BACKGROUND[channel]) > 2)) ++outside;
          }
        }
        assert.equal(outside, 0, `${name}: only the page's background is drawn in the insets`);
        assert.ok(inside.size >= 12, `${name}: the game is drawn inside the safe area`);
        if (width > height) {
          // Letterboxed: the bars beside the game are the page's background too.
          const y = Math.round((safe.y + safe.height / 2) * scale);
          for (const x of [safe.x * scale + 1, (safe.x + safe.width) * scale - 2]) {
            const at = (y * picture.width + x) * picture.channels, pixel = [...picture.pixels.subarray(at, at + 3)];
            assert.ok(pixel.every((value, channel) => Math.abs(value - BACKGROUND[channel]) <= 2),
              `${name}: the bar at ${x}, ${y} is the page's background: ${pixel}`);
          }
        }
      }
      phone.CheckConsole();
    } finally {
      await phone.Close();
      await server.close();
    }
  });
});
