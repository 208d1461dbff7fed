// A new player's first minutes in the web game, by touch: the logos, the terms, the offer of the lessons, the map,
// and the first battle's first lesson, as tests/screens/lessons.txt plays them on the desktop. Positions are in
// canvas units from the screen's centre, as the layouts place the objects at a phone's shape (9:19.5).
export const TERMS_AGREE = [118, -308];
export const DIALOG_YES = [138, -74];
export const GO = [0, -401];
export const ROOM_1_1 = [0, 61];
const SLOT = [[-156, -442], [0, -442], [156, -442]];
const AREA = [[-180, 180], [0, 180], [180, 180]];
const TRASH = [298, -416];

/// Each step: what to do, how long to wait after it (seconds), and the name of the screenshot that must differ
/// from the one before. The waits are the desktop script's, with room for a slower machine.
export const FIRST_STEPS = [
  { wait: 8, shot: 'terms' },
  { tap: TERMS_AGREE, wait: 1.5, shot: 'lesson-offer' },
  { tap: DIALOG_YES, wait: 2, shot: 'lesson-go' },
  { tap: GO, wait: 7, shot: 'map' },
  { tap: ROOM_1_1, wait: 7, shot: 'lesson-summon' },
];

export const FIRST_LESSON = [
  { drag: [SLOT[0], AREA[1]], wait: 1.5, shot: 'card-summoned' },
  { wait: 4, shot: 'mana-first' },
  { drag: [SLOT[0], AREA[0]], wait: 1.5 },
  { drag: [SLOT[0], AREA[2]], wait: 1.5, shot: 'not-chained' },
  { wait: 4, shot: 'chain-first' },
  { drag: [SLOT[2], AREA[1]], wait: 1.5 },
  { drag: [SLOT[1], AREA[2]], wait: 1.5, shot: 'combo' },
  { wait: 4.5, shot: 'discard' },
  { drag: [SLOT[1], TRASH], wait: 2, shot: 'left-cards' },
];

/// Stretches every wait, for a machine that draws too slowly to keep the game at real time.
const SLOWNESS = Number(process.env.CHAINKEEP_WEB_SLOWNESS) || 1;

/// Plays the steps on a Phone, photographing and checking each named one.
export async function Play(phone, steps) {
  for (const step of steps) {
    if (step.tap) await phone.Tap(...step.tap);
    if (step.drag) await phone.Drag(...step.drag);
    await phone.page.waitForTimeout(step.wait * 1000 * SLOWNESS);
    if (step.shot) await phone.AwaitChange(step.shot);
  }
}

/// The files that the game keeps in IndexedDB, by path: what survives a reload.
export function StoredFiles(page) {
  return page.evaluate(async () => {
    const files = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open(name);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      if (!db.objectStoreNames.contains('FILE_DATA')) continue;
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const entries = await new Promise((resolve) => {
        const all = [];
        store.openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return resolve(all);
          all.push([String(cursor.key), cursor.value.contents]);
          cursor.continue();
        };
      });
      for (const [key, contents] of entries) {
        files[key] = contents ? new TextDecoder('latin1').decode(contents.slice(0, 1 << 20)) : null;
      }
      db.close();
    }
    return files;
  });
}
