// The content comes in three parts (cmake/web_content.py). chainkeep.data holds what the studio's logo needs, and
// the page loads it before main(). The other two, chainkeep-first.data (what the first screens read) and
// chainkeep-rest.data, are listed with each file's length in chainkeep-parts.json: before main() every listed
// file is made empty, so that the game's folders list in full; once the game runs, the parts are fetched in
// turn and each is written over its files once it is whole. Module.chainkeepContent.firstArrived is set once
// the first part is written and `arrived` once both are (content_arrival.cpp reads them). Progress goes to
// Module.onGameProgress(doneBytes, totalBytes, firstBytes) over both, in bytes as written, not as sent, with
// the first part's length; it is told again as each part is written.
Module.chainkeepContent = { firstArrived: false, arrived: false, parts: null, done: 0, total: 0 };

// Makes a file at `path`, whose folder is there, holding `bytes` (not copied) as the file system's own calls
// leave a file written with bytes that it may keep: one lookup of the folder for all the files in it. The
// general calls look the path up again at each of their steps (create, open, truncate, write, close and two
// changes of mode), which for the few hundred files of the content took a large part of the start.
const contentFolders = new Map();
function MakeContentFile(path, bytes) {
  const cut = path.lastIndexOf("/");
  const where = path.slice(0, cut) || "/";
  let folder = contentFolders.get(where);
  if (!folder) contentFolders.set(where, (folder = FS.lookupPath(where).node));
  const name = path.slice(cut + 1);
  if (Object.hasOwn(folder.contents, name)) throw new FS.ErrnoError(20);  // EEXIST, as FS.mknod says.
  const node = folder.node_ops.mknod(folder, name, 0o100666, 0);
  if (bytes.length > 0) {
    node.contents = bytes;
    node.usedBytes = bytes.length;
  }
  return node;
}

// The loader makes the files of chainkeep.data before main(), each a slice of the package that it hands over.
Module.preInit = [].concat(Module.preInit || [], () => {
  const general = Module.FS_createDataFile;
  Module.FS_createDataFile = (parent, name, data, canRead, canWrite, canOwn) => {
    const simple = name === null && typeof parent === "string" && data instanceof Uint8Array && canRead && canWrite &&
      canOwn && data.buffer !== HEAP8.buffer;
    if (!simple) return general(parent, name, data, canRead, canWrite, canOwn);
    return MakeContentFile(parent, data);
  };
});

// The bytes that a part's files come to.
function PartLength(part) {
  return part.files.reduce((sum, [, length]) => sum + length, 0);
}

// The listing is asked for as the loader runs, beside the game's code; the files are made once the file system
// is there.
Module.chainkeepContent.asked = fetch("chainkeep-parts.json", { cache: "no-cache" }).then((response) => {
  if (!response.ok) throw new Error(`chainkeep-parts.json: ${response.status}`);
  return response.json();
});
Module.chainkeepContent.asked.catch(() => {});  // Reported once the file system is there.

// The listing comes long before the game's code: its files are made meanwhile.
Module.preInit = [].concat(Module.preInit || [], () => {
  const content = Module.chainkeepContent;
  addRunDependency("chainkeep-parts-listing");
  content.asked
    .then((parts) => {
      content.parts = parts;
      content.total = parts.reduce((sum, part) => sum + PartLength(part), 0);
      // Each folder once: making one that is there throws, and throwing a few thousand times costs frames. An
      // empty file is a node alone, without the stream that writing one opens and closes.
      const folders = new Set();
      for (const [name] of parts.flatMap((part) => part.files)) {
        const path = "/content/" + name;
        const folder = path.slice(0, path.lastIndexOf("/"));
        if (!folders.has(folder)) FS.mkdirTree(folder);
        folders.add(folder);
        MakeContentFile(path, new Uint8Array(0));
      }
      removeRunDependency("chainkeep-parts-listing");
    })
    .catch((error) => {
      if (Module.onGameError) Module.onGameError("The game could not be loaded. Check the connection and reload.");
      console.error("error: the content's listing did not come:", error);
    });
});

Module.postRun = [].concat(Module.postRun || [], () => {
  const content = Module.chainkeepContent;
  const first = PartLength(content.parts[0]);
  const report = () => Module.onGameProgress && Module.onGameProgress(content.done, content.total, first);
  // Only a whole part is written: a piece would leave some files empty behind a game that thinks them there.
  const load = async (part, doneBefore) => {
    const response = await fetch(part.file, { cache: "no-cache" });
    if (!response.ok || !response.body) throw new Error(`${part.file}: ${response.status}`);
    const bytes = new Uint8Array(PartLength(part));
    const reader = response.body.getReader();
    let got = 0;
    content.done = doneBefore;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (got + value.length > bytes.length) throw new Error(`${part.file} is longer than listed`);
      bytes.set(value, got);
      got += value.length;
      content.done = doneBefore + got;
      report();
    }
    if (got !== bytes.length) throw new Error(`${part.file} holds ${got} bytes, not ${bytes.length}`);
    let offset = 0;
    for (const [name, length] of part.files) {
      FS.writeFile("/content/" + name, bytes.subarray(offset, offset + length));
      offset += length;
    }
  };
  // A connection that drops is tried again: start-up waits for the first part, what leads off the home screen
  // for the rest, and a reload would start over.
  const fetchAll = async () => {
    let doneBefore = 0;
    for (const part of content.parts) {
      for (let delay = 2000; ; delay = Math.min(delay * 2, 30000)) {
        try {
          await load(part, doneBefore);
          break;
        } catch (error) {
          console.warn(`${part.file} did not come; trying again:`, error);
          await new Promise((resolve) => setTimeout(resolve, delay));
        }
      }
      doneBefore += PartLength(part);
      content.firstArrived = true;
      report();
    }
    content.arrived = true;
    report();
  };
  report();
  fetchAll();
});
