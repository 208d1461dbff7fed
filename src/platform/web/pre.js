// Fills the data folder from IndexedDB before the game's main(), so that the game's first read of a save sees
// what the last visit stored. Without IndexedDB (some private windows) the game plays on with files that last as
// long as the page.

// The files are read as soon as this tab has the game, while its code may still be on its way, but written into
// the folder only once the code has been instantiated: the folder's files live in the game's memory, which is
// there only then. (Written before, they failed, and the game started without its saves wherever the code came
// later than they did: over a slow connection, or with a new version.) The page hands the code over through
// Module.instantiateWasm.
const codeInstantiated = new Promise((resolve) => {
  const instantiate = Module.instantiateWasm;
  if (!instantiate) throw new Error("the page must hand the game its code through Module.instantiateWasm");
  Module.instantiateWasm = (imports, receive) => instantiate(imports, (instance, module) => {
    const exports = receive(instance, module);
    resolve();
    return exports;
  });
});

/// What IndexedDB holds for the folder, as [path, entry] in the order of their paths, so that each folder comes
/// before what it holds.
function ReadStore(mount) {
  return new Promise((resolve, reject) => IDBFS.getRemoteSet(mount, (error, remote) => {
    if (error) return reject(error);
    const paths = Object.keys(remote.entries).sort();
    if (paths.length === 0) return resolve([]);
    const store = remote.db.transaction([IDBFS.DB_STORE_NAME], "readonly").objectStore(IDBFS.DB_STORE_NAME);
    const entries = [];
    // IndexedDB answers the requests of a transaction in the order they were made.
    for (const path of paths) {
      IDBFS.loadRemoteEntry(store, path, (error, entry) => {
        if (error) return reject(error);
        entries.push([path, entry]);
        if (entries.length === paths.length) resolve(entries);
      });
    }
  }));
}

Module.preInit = [].concat(Module.preInit || [], () => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  const mount = FS.lookupPath("/data").node.mount;
  addRunDependency("chainkeep-data");
  // The page may start the loader before it knows that this tab has the game (Module.chainkeepClaimed): reading
  // earlier, while another tab still stores its last moves, would later write an older game over them.
  Promise.resolve(Module.chainkeepClaimed)
    .then(() => ReadStore(mount))
    .then((entries) => codeInstantiated.then(() => {
      for (const [path, entry] of entries) IDBFS.storeLocalEntry(path, entry, (error) => { if (error) throw error; });
    }))
    .catch((error) => console.warn("The saves of earlier visits could not be read:", error))
    .finally(() => removeRunDependency("chainkeep-data"));
});

// Writes what changed in the folder to IndexedDB, in one transaction, as the folder is at one moment. IDBFS's own
// syncfs notes which files changed when it starts but reads them only once IndexedDB has listed what it holds,
// frames later: a file written in between could then be stored with its new bytes while one written just before
// it was not, leaving a set of files that never were together. Here the listing comes first, and the files are
// compared, read and handed to IndexedDB within one task, so no frame comes in between.
function StoreFolder(callback) {
  const mount = FS.lookupPath("/data").node.mount;
  IDBFS.getRemoteSet(mount, (error, remote) => {
    if (error) return callback(error);
    IDBFS.getLocalSet(mount, (error, local) => (error ? callback(error) : IDBFS.reconcile(local, remote, callback)));
  });
}

// Stores the data folder back into IndexedDB (browser_storage.cpp). One store runs at a time; asking while one
// runs makes one more run after it. Stores are numbered in the order they are asked for; each one keeps the
// files as they are a moment after it starts, so it covers every store asked before it: `stored` is the last
// store covered by one that completed, `refusedAt` the last covered by one that the browser refused, and
// `refused` names the browser's error for the last store that ran, such as "QuotaExceededError", or is "".
Module.chainkeepStore = { running: false, again: false, asked: 0, stored: 0, refusedAt: 0, refused: "" };
Module.chainkeepStoreFiles = () => {
  const state = Module.chainkeepStore;
  state.asked += 1;
  if (state.running) {
    state.again = true;
    return state.asked;
  }
  const run = () => {
    state.running = true;
    state.again = false;
    const asked = state.asked;
    StoreFolder((error) => {
      state.running = false;
      if (error) {
        const reason = error.name || String(error);
        // The game asks again each frame while the storage is full: said once for each reason in a row.
        if (state.refused !== reason) console.warn("Could not store the saves:", error);
        state.refused = reason;
        state.refusedAt = asked;
      } else {
        state.refused = "";
        state.stored = asked;
      }
      if (state.again) run();
    });
  };
  run();
  return state.asked;
};
