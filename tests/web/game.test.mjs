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
import { Exists, FindChromium, LaunchChromium, Phone, ROOT } from './phone.mjs';
import { ServeFolder, ServeWithBackend } from './serve.mjs';

const SITE = process.env.CHAINKEEP_WEB_SITE ?? path.join(ROOT, 'build-web/site');
const SERVER = process.env.CHAINKEEP_SERVER ?? path.join(ROOT, 'build/bin/chainkeep-server');
const OUTPUT = path.join(ROOT, 'build/web-tests/game');

const skip = !Exists(path.join(SITE, 'chainkeep.js')) ? `there is no web build in ${SITE}: run scripts/web`
  : !FindChromium() ? 'there is no Chromium: install Debian\'s chromium, or set CHAINKEEP_CHROMIUM' : false;
// CI builds the web game first: there, a skip would hide that the browser was never tried.
if (skip && process.env.CHAINKEEP_WEB_REQUIRED) throw new Error(`the browser tests must run, but ${skip}`);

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
});
