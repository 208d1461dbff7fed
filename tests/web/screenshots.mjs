// Photographs the web game's main screens in a phone's Chromium, at 390 x 844 and 360 x 780, in both languages,
// into build/screenshots/web/SIZE/LANGUAGE/: the loading screen, the logos, the terms, the offer of the lessons,
// the map and the first battle's lesson, and the page's own notices.
//   node tests/web/screenshots.mjs [--site DIR]
import path from 'node:path';
import { FIRST_LESSON, FIRST_STEPS, Play } from './journey.mjs';
import { Exists, LaunchChromium, Phone, ROOT } from './phone.mjs';
import { ServeFolder } from './serve.mjs';

const site = process.argv.includes('--site') ? process.argv[process.argv.indexOf('--site') + 1]
  : process.env.CHAINKEEP_WEB_SITE ?? path.join(ROOT, 'build-web/site');
if (!Exists(path.join(site, 'chainkeep.js'))) {
  console.error(`There is no web build in ${site}: run scripts/web first.`);
  process.exit(2);
}
const SIZES = [{ width: 390, height: 844, deviceScaleFactor: 3 }, { width: 360, height: 780, deviceScaleFactor: 2 }];
const server = await ServeFolder(site, { slow: { '/chainkeep.wasm': 4 << 20 } });
const browser = await LaunchChromium();
let failed = false;
// One at a time: a page that shares the machine draws too slowly for the game to keep to the journey's times.
for (const [size, language] of SIZES.flatMap((size) => ['en', 'ja'].map((language) => [size, language]))) {
  const folder = path.join(ROOT, 'build/screenshots/web', `${size.width}x${size.height}`, language);
  const phone = await Phone.Open(browser, { url: `${server.url}?lang=${language}`, folder, size, language });
  try {
    if ((await phone.State()).state === 'loading') await phone.Shot('loading', { minColours: 4 });
    await phone.AwaitState('running', 180);
    await phone.Shot('logo');
    await Play(phone, FIRST_STEPS);
    await Play(phone, FIRST_LESSON);
    const second = await Phone.Open(browser, { url: `${server.url}?lang=${language}`, folder, size, context: phone.context });
    await second.AwaitState('notice', 20);
    second.shots = phone.shots;
    await second.Shot('already-open', { minColours: 4 });
    await second.page.close();
    phone.CheckConsole();
    console.log(`${folder}: ${phone.shots} pictures`);
  } catch (error) {
    failed = true;
    console.error(`${folder}: ${error.message}`);
  } finally {
    await phone.Close();
  }
}
await browser.close();
await server.close();
process.exit(failed ? 1 : 0);
