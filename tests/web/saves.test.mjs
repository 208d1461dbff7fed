// The web game's files in IndexedDB when the tab goes in the middle of a store: a store holds the data folder as
// it was at one moment, and a tab crashed or closed before, during or after one starts again on a whole record.
// Needs the web build (scripts/web) in build-web/site, or CHAINKEEP_WEB_SITE, and build/bin/chainkeep-dev, which
// makes the player.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { crc32 } from 'node:zlib';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { FIRST_STEPS, Play, StoredFiles, TERMS_AGREE } from './journey.mjs';
import { Exists, FindChromium, LaunchChromium, PHONE, Phone, ROOT } from './phone.mjs';
import { ServeFolder } from './serve.mjs';

const SITE = process.env.CHAINKEEP_WEB_SITE ?? path.join(ROOT, 'build-web/site');
const DEVELOPER_GAME = process.env.CHAINKEEP_DEV ?? path.join(ROOT, 'build/bin/chainkeep-dev');
const OUTPUT = path.join(ROOT, 'build/web-tests/saves');

const skip = !Exists(path.join(SITE, 'chainkeep.js')) ? `there is no web build in ${SITE}: run scripts/web`
  : !Exists(DEVELOPER_GAME) ? `there is no ${DEVELOPER_GAME} to make the player: build the default preset`
    : !FindChromium() ? 'there is no Chromium: install Debian\'s chromium, or set CHAINKEEP_CHROMIUM' : false;
if (skip && process.env.CHAINKEEP_WEB_REQUIRED) throw new Error(`the browser tests must run, but ${skip}`);

/// The game's lines that say it read no whole save.
const NOT_WHOLE = /damaged|Load previous data|Load failed|preferences are reset|could not be read/;

/// Runs in the game's page before it: tells the test, by a request that holds the page until it is answered,
/// of every file that a store of /data hands to IndexedDB and of every store that completes. The page stops
/// inside the store that the test means to end, for as long as the test keeps the answer back.
function WatchStores() {
  if (location.pathname !== '/') return;
  const Tell = (what) => {
    const request = new XMLHttpRequest();
    request.open('POST', '/store-watch', false);
    try {
      request.send(JSON.stringify(what));
    } catch {
      // The test has ended the page.
    }
  };
  const Digest = (bytes) => {
    let hash = 0x811c9dc5;
    for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
    return `${bytes.length}:${hash.toString(16)}`;
  };
  let stores = 0;
  const current = new WeakMap();
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const made = transaction.call(this, names, mode, ...rest);
    if (mode !== 'readwrite' || this.name !== '/data') return made;
    const number = ++stores;
    current.set(made, number);
    made.addEventListener('complete', () => Tell({ event: 'complete', number }));
    return made;
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    const request = put.call(this, value, key);
    const number = current.get(this.transaction);
    if (number) Tell({ event: 'put', number, key: String(key), digest: Digest(value.contents ?? []), ...Summary(value.contents) });
    return request;
  };
  const remove = IDBObjectStore.prototype.delete;
  IDBObjectStore.prototype.delete = function (key) {
    const request = remove.call(this, key);
    const number = current.get(this.transaction);
    if (number) Tell({ event: 'put', number, key: String(key), digest: null });
    return request;
  };
  function Summary(contents) {
    const text = contents ? new TextDecoder('latin1').decode(contents) : '';
    return { count: Number(/"saveCount":(\d+)/.exec(text)?.[1] ?? NaN), slot: /"NEWEST_PANtonton":"(\d)"/.exec(text)?.[1],
      player: /"BACKEND_PLAYER_ID":"(\w+)"/.exec(text)?.[1] };
  }
}

/// The files that IndexedDB holds for /data, by path, as digests with what the game reads of them; or puts
/// `seed` (name → bytes) there as the page's file system keeps files.
function StoreFiles(page, seed = null) {
  return page.evaluate(async (seed) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/data', 21);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const store = db.transaction('FILE_DATA', seed ? 'readwrite' : 'readonly').objectStore('FILE_DATA');
    const done = new Promise((resolve) => { store.transaction.oncomplete = resolve; });
    const files = {};
    if (seed) {
      for (const [name, bytes] of Object.entries(seed)) {
        store.put({ timestamp: new Date(), mode: 0o100600, contents: new Uint8Array(bytes) }, `/data/${name}`);
      }
    } else {
      store.openCursor().onsuccess = ({ target }) => {
        const cursor = target.result;
        if (!cursor) return;
        const bytes = cursor.value.contents ?? new Uint8Array();
        let hash = 0x811c9dc5;
        for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
        const text = new TextDecoder('latin1').decode(bytes);
        files[cursor.key] = { digest: cursor.value.contents ? `${bytes.length}:${hash.toString(16)}` : null,
          count: Number(/"saveCount":(\d+)/.exec(text)?.[1] ?? NaN), slot: /"NEWEST_PANtonton":"(\d)"/.exec(text)?.[1],
          player: /"BACKEND_PLAYER_ID":"(\w+)"/.exec(text)?.[1] };
        cursor.continue();
      };
    }
    await done;
    db.close();
    return files;
  }, seed);
}

/// The save count of the record that the game reads from these files: the one that the preferences name.
function Loaded(files) {
  const slot = files['/data/preferences']?.slot;
  return files[`/data/tonton${slot}`]?.count;
}

/// A file's text as the game stores it, followed by the line that says it is whole (platform/storage/save_file_store).
function Sealed(text, key) {
  return `${text}\nchainkeep ${key} ${crc32(text).toString(16).padStart(8, '0')}\n`;
}

/// The files of a player past every lesson, made by the desktop game in `folder` (the page's are the same files),
/// by name.
function MakePlayer(folder) {
  execFileSync(DEVELOPER_GAME, ['--headless', '--skip-tutorials', '--data-dir', folder, '--script', '-'],
    { input: 'wait 8\nquit\n', stdio: 'pipe' });
  return Object.fromEntries(readdirSync(folder).map((name) => [name, readFileSync(path.join(folder, name))]));
}

/// Files by name as StoreFiles seeds them.
function Seed(files) {
  return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, [...bytes]]));
}

/// Digests only, for comparing what is stored.
function Digests(files) {
  return Object.fromEntries(Object.entries(files).filter(([, file]) => file.digest).map(([key, file]) => [key, file.digest]).sort());
}

describe('the web game\'s files when the tab goes', () => {
  let browser, server, slowCode, work, watch = () => {};
  before(async () => {
    if (skip) return;
    work = mkdtempSync(path.join(tmpdir(), 'chainkeep-saves-'));
    server = await ServeFolder(SITE, { routes: { '/store-watch': (request, response, body) => watch(JSON.parse(body), response) } });
    // The game's code in about three seconds, long after the saves have been read.
    slowCode = await ServeFolder(SITE, { slow: { '/chainkeep.wasm': 3 << 20 } });
    browser = await LaunchChromium();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    await slowCode?.close();
    if (work) rmSync(work, { recursive: true, force: true });
  });

  const NewContext = () => browser.newContext({ viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.deviceScaleFactor, isMobile: true, hasTouch: true });

  // A file that changed before a store began and changes again after another was written must not be stored
  // without that other one: the pair would be one that the folder never held.
  test('a store holds the data folder as it was at one moment', { skip }, async () => {
    const context = await NewContext();
    const phone = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, 'moment'), context });
    try {
      await phone.AwaitState('running', 120);
      for (let round = 0; round < 3; ++round) {
        const stored = await phone.page.evaluate(async (round) => {
          const state = Module.chainkeepStore;
          while (state.running) await new Promise((resolve) => setTimeout(resolve, 5));
          // What this store leaves, read before any later store can add to it: the first writing transaction
          // from now on is its own, and a read asked for as it completes comes before the next one.
          const transaction = IDBDatabase.prototype.transaction;
          const left = new Promise((resolve, reject) => {
            IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
              const made = transaction.call(this, names, mode, ...rest);
              if (mode !== 'readwrite') return made;
              IDBDatabase.prototype.transaction = transaction;
              made.addEventListener('abort', () => reject(made.error));
              made.addEventListener('complete', () => {
                const files = transaction.call(this, 'FILE_DATA').objectStore('FILE_DATA');
                const first = files.get('/data/probe-first'), second = files.get('/data/probe-second');
                second.onsuccess = () => resolve([first.result, second.result]
                  .map((entry) => (entry ? new TextDecoder().decode(entry.contents) : null)));
              });
              return made;
            };
          });
          FS.writeFile('/data/probe-second', `before ${round}`);
          Module.chainkeepStoreFiles();
          // Within the same frame, as a game would, but after the store was asked for.
          await Promise.resolve();
          FS.writeFile('/data/probe-first', `after ${round}`);
          FS.writeFile('/data/probe-second', `after ${round}`);
          return left;
        }, round);
        // Either the folder before the later writes (first as the last round left it) or after both.
        const held = [[round ? `after ${round - 1}` : null, `before ${round}`], [`after ${round}`, `after ${round}`]];
        assert.ok(held.some((pair) => pair[0] === stored[0] && pair[1] === stored[1]),
          `round ${round}: IndexedDB holds ${JSON.stringify(stored)}, which the folder never held together`);
      }
      phone.CheckConsole();
    } finally {
      await phone.Close();
    }
  });

  // The site's storage used up, as the browser reports it: the save that the terms' answer makes is refused in
  // IndexedDB after it has returned, which the game must take as a full disk, and saving works again once the
  // browser takes the files.
  test('a full storage fails a save as a full disk does, and saving works again once there is room', { skip }, async () => {
    const context = await NewContext();
    const phone = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, 'full'), context });
    const Said = (pattern) => phone.log.some((line) => pattern.test(line));
    const AwaitLine = async (pattern, seconds) => {
      for (const deadline = Date.now() + seconds * 1000; !Said(pattern);) {
        if (Date.now() > deadline) throw new Error(`no line ${pattern} within ${seconds} s`);
        await phone.page.waitForTimeout(100);
      }
    };
    try {
      await phone.AwaitState('running', 120);
      await phone.Shot('start', { minColours: 1 });
      await Play(phone, FIRST_STEPS.slice(0, 1));
      await phone.page.evaluate(() => {
        const put = IDBObjectStore.prototype.put;
        window.storageIsFull = true;
        // Only the save files, so that the backend's database is stored and its answers come.
        IDBObjectStore.prototype.put = function (value, key) {
          if (window.storageIsFull && /\/tonton\d$/.test(key)) {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          }
          return put.call(this, value, key);
        };
      });
      const full = /^error: .*storage for this site is full/;
      await phone.Tap(...TERMS_AGREE);
      await AwaitLine(full, 20);
      // The game goes on meanwhile; the player is told once no other dialog is open.
      await phone.page.waitForTimeout(3000);
      await phone.Shot('going-on');
      assert.ok(!Said(/Saving works again/), 'saving worked again while the storage was full');
      assert.deepEqual(phone.errors.filter((line) => !full.test(line)), []);
      assert.equal(phone.errors.length, 1, 'the failure is logged once however often the save is tried');

      await phone.page.evaluate(() => { window.storageIsFull = false; });
      await AwaitLine(/Saving works again/, 20);
      const stored = await StoredFiles(phone.page);
      assert.ok(Object.keys(stored).some((key) => /\/tonton\d$/.test(key)), 'no save file was stored');
    } finally {
      phone.SaveLog();
      await phone.Close();
    }
  });

  // The game's start stores its backend's database, then saves a few times in a row, each save a save file and
  // the preferences that name it as the newest; the saves that come while a store runs go together into the
  // next. Each row ends the tab at one moment in the nth store that writes anything, or a save: held at its
  // first file of that kind (so that it cannot complete), held right after it completed, or some milliseconds
  // after that first file while the page runs on (before it completes, or after).
  const ENDS = [
    { of: 'any', store: 1, at: 'put', how: 'crash' },
    { of: 'save', store: 1, at: 'put', how: 'crash' },
    { of: 'save', store: 1, at: 'complete', how: 'crash' },
    { of: 'save', store: 1, at: 'put', how: 'close' },
    { of: 'save', store: 1, at: 'put', after: 1, how: 'crash' },
    { of: 'any', store: 2, at: 'complete', how: 'close' },
    { of: 'save', store: 1, at: 'put', after: 4, how: 'crash' },
    { of: 'save', store: 1, at: 'complete', how: 'close' },
    { of: 'save', store: 1, at: 'put', after: 12, how: 'close' },
  ];
  const IS_SAVE = /\/(tonton\d|preferences)$/;

  // What the game throws and catches as it reads a damaged file must be caught in the page too, not end it. Each
  // row damages one of a player's files before the page starts and names the lines that say how the game read
  // them: a file cut short fails its check, a whole file that is not JSON fails the parser's.
  const DAMAGES = [
    { what: 'the newest save cut short', file: 'newest', text: (bytes) => bytes.subarray(0, bytes.length >> 1),
      says: [/The file tonton\d is damaged/, /Load previous data/] },
    { what: 'the newest save whole but not JSON', file: 'newest', text: () => Sealed('{"localOnly": [', 'main'),
      says: [/parse error/, /Load previous data/] },
    { what: 'the preferences whole but not JSON', file: 'preferences', text: () => Sealed('{"NEWEST_PAN', 'preferences'),
      says: [/The preferences are reset: .*parse error/, /took the newer of them/] },
  ];

  test('a damaged save or preferences file is caught, and the other save serves', { skip }, async () => {
    const files = MakePlayer(path.join(work, 'damaged-player'));
    assert.ok(files.tonton0 && files.tonton1 && files.preferences, `the player has two saves: ${Object.keys(files)}`);
    const newest = `tonton${/"NEWEST_PANtonton":"(\d)"/.exec(files.preferences.toString('latin1'))[1]}`;
    for (const damage of DAMAGES) {
      const name = damage.file === 'newest' ? newest : damage.file;
      const seed = Seed(files);
      seed[name] = [...Buffer.from(damage.text(files[name]))];
      const context = await NewContext();
      const look = await context.newPage();
      await look.goto(new URL('store-look', server.url).href);
      await StoreFiles(look, seed);
      const phone = new Phone(context, await context.newPage(), path.join(OUTPUT, 'damaged', damage.what.replaceAll(' ', '-')));
      try {
        await phone.Go(server.url);
        await phone.AwaitState('running', 120);
        for (const line of damage.says) {
          const deadline = Date.now() + 30000;
          while (!phone.log.some((logged) => line.test(logged)) && Date.now() < deadline) await phone.page.waitForTimeout(100);
          assert.ok(phone.log.some((logged) => line.test(logged)), `${damage.what}: the game did not log ${line}`);
        }
        // Some frames on, the game still runs: an exception that got away would have ended it.
        const frames = await phone.page.evaluate(() => new Promise((resolve) => {
          let count = 0;
          const Count = () => (++count < 30 ? requestAnimationFrame(Count) : resolve(count));
          requestAnimationFrame(Count);
        }));
        assert.equal(frames, 30);
        assert.equal((await phone.State()).state, 'running', damage.what);
        phone.CheckConsole();
      } finally {
        await phone.Close();
      }
    }
  });

  test('a returning player\'s saves are read also when the game\'s code comes long after them', { skip }, async () => {
    const seed = Seed(MakePlayer(path.join(work, 'returning-player')));
    const context = await NewContext();
    const look = await context.newPage();
    await look.goto(new URL('store-look', slowCode.url).href);
    await StoreFiles(look, seed);
    const phone = new Phone(context, await context.newPage(), path.join(OUTPUT, 'slow-code'));
    try {
      await phone.Go(slowCode.url);
      await phone.AwaitState('running', 120);
      for (const deadline = Date.now() + 30000; !phone.log.some((line) => /Load success/.test(line));) {
        assert.ok(Date.now() < deadline, `the game did not load the record:\n${phone.log.join('\n')}`);
        await phone.page.waitForTimeout(100);
      }
      assert.doesNotMatch(phone.log.join('\n'), NOT_WHOLE);
      phone.CheckConsole();
    } finally {
      phone.SaveLog();
      await context.close();
    }
  });

  test('a tab crashed or closed during a store starts again on the old record or the new one', { skip }, async () => {
    const seed = Seed(MakePlayer(path.join(work, 'player')));
    const context = await NewContext();
    await context.addInitScript(WatchStores);
    const look = await context.newPage();
    await look.goto(new URL('store-look', server.url).href);
    await StoreFiles(look, seed);
    let stored = await StoreFiles(look);
    const player = stored['/data/preferences'].player;
    assert.ok(player && Number.isInteger(Loaded(stored)), `the player's files are in IndexedDB: ${JSON.stringify(stored)}`);

    for (const [attempt, end] of [...ENDS, null].entries()) {
      const label = end ? `${end.how} in ${end.of} store ${end.store} at ${end.at}${end.after ? ` + ${end.after} ms` : ''}` : 'last start';
      const events = [];
      let reached;
      const point = new Promise((resolve) => { reached = resolve; });
      const stores = { any: [], save: [] };
      watch = (event, response) => {
        events.push(event);
        let first = false;
        for (const [of, numbers] of Object.entries(stores)) {
          if (event.event !== 'put' || numbers.includes(event.number) || (of === 'save' && !IS_SAVE.test(event.key))) continue;
          numbers.push(event.number);
          first ||= of === end?.of;
        }
        const isEnd = end && stores[end.of][end.store - 1] === event.number && (end.at === 'put' ? first : event.event === 'complete');
        if (!isEnd) return response.end();
        if (end.after) {
          response.end();
          setTimeout(reached, end.after);
        } else {
          reached(response);
        }
      };
      const phone = new Phone(context, await context.newPage(), path.join(OUTPUT, `${attempt}`));
      // Before the page runs: a page held inside a store answers nothing.
      const cdp = await context.newCDPSession(phone.page);
      const crashed = new Promise((resolve) => phone.page.once('crash', resolve));
      await phone.page.goto(server.url, { waitUntil: 'commit' });
      try {
        const loaded = Loaded(stored);
        if (!end) {
          await phone.AwaitState('running', 60);
          await phone.page.waitForTimeout(6000);
          await phone.page.close();
        } else {
          const timeout = new Promise((resolve) => setTimeout(resolve, 20000, 'timeout'));
          const held = await Promise.race([point, timeout]);
          if (held === 'timeout') console.log(`# ${label}: the start made ${stores[end.of].length} such stores; ended after it`);
          if (end.how === 'crash') {
            cdp.send('Page.crash').catch(() => {});
            await crashed;
          } else {
            await phone.page.close();
          }
          held?.destroy?.();
        }
        watch = (event, response) => response.end();
        phone.SaveLog();

        // The start that this tab made, on what the one before it left.
        const log = phone.log.join('\n');
        assert.doesNotMatch(log, NOT_WHOLE, `${label}: the game did not start on a whole record`);
        // Each save counts on from the record read; one from an older record would repeat a count.
        const counts = events.filter((e) => e.event === 'put' && /tonton\d$/.test(e.key)).map((e) => e.count);
        if (counts.length) {
          assert.ok(Math.min(...counts) > loaded, `${label}: the game saves on from record ${loaded}, not ${counts}`);
          assert.match(log, /Load success/);
        }
        for (const e of events.filter((e) => e.player)) assert.equal(e.player, player, `${label}: the same player`);
        phone.CheckConsole();

        // What is stored now: every store that completed, and the one that was cut off whole or not at all.
        const mirror = { ...stored };
        const completed = new Set(events.filter((e) => e.event === 'complete').map((e) => e.number));
        for (const e of events.filter((e) => e.event === 'put' && completed.has(e.number))) mirror[e.key] = e;
        const cut = events.filter((e) => e.event === 'put' && !completed.has(e.number));
        const whole = { ...mirror };
        for (const e of cut) whole[e.key] = e;
        const now = await StoreFiles(look);
        const matches = [mirror, whole].some((files) => JSON.stringify(Digests(files)) === JSON.stringify(Digests(now)));
        assert.ok(matches, `${label}: IndexedDB holds neither the old files nor the new ones:\n` +
          `${JSON.stringify(Digests(now))}\nnot ${JSON.stringify(Digests(mirror))}\nnor ${JSON.stringify(Digests(whole))}`);
        assert.equal(now['/data/preferences'].player, player);
        assert.ok(Loaded(now) >= loaded, `${label}: the record to read is ${Loaded(now)}, older than ${loaded}`);
        stored = now;
      } finally {
        if (!phone.page.isClosed()) await phone.page.close();
      }
    }
    await context.close();
  });

  // The page starts the loader before it knows whether the tab may have the game. A tab that reads the saves
  // then, while the tab that has the game still stores its last moves, would later write an older game over them.
  test('a tab that waits for another to go reads no save meanwhile', { skip }, async () => {
    const context = await NewContext();
    const first = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, 'first-tab'), context });
    await first.AwaitState('running', 120);
    await context.addInitScript(() => {
      window.openedDatabases = [];
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (name, ...rest) {
        window.openedDatabases.push(name);
        return open.call(this, name, ...rest);
      };
    });
    const second = await Phone.Open(browser, { url: server.url, folder: path.join(OUTPUT, 'second-tab'), context });
    try {
      assert.equal((await second.AwaitState('notice', 60)).notice, 'already-open');
      // The loader runs in the waiting tab too; its reads would follow at once.
      await second.page.waitForFunction(() => typeof FS === 'object', null, { timeout: 20000 });
      await second.page.waitForTimeout(1000);
      assert.ok(!(await second.page.evaluate(() => window.openedDatabases)).includes('/data'));
    } finally {
      await second.Close();
      await first.Close();
      await context.close();
    }
  });
});
