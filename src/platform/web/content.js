// The content comes in two parts (cmake/web_content.py). chainkeep.data holds what the logos and the first
// screens read, and the page loads it before main(). The rest is one file, chainkeep-rest.data, listed with
// each file's length in chainkeep-rest.json: before main() every listed file is made empty, so that the game's
// folders list in full; once the game runs, the data is fetched and written over them, and
// Module.chainkeepContent.arrived is set (content_arrival.cpp reads it). Progress goes to
// Module.onGameProgress(doneBytes, totalBytes), in bytes as written, not as sent.
Module.chainkeepContent = { arrived: false, listing: null, done: 0, total: 0 };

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

// The listing is asked for as the loader runs, beside the game's code; the files are made once the file system
// is there.
Module.chainkeepContent.asked = fetch("chainkeep-rest.json", { cache: "no-cache" }).then((response) => {
  if (!response.ok) throw new Error(`chainkeep-rest.json: ${response.status}`);
  return response.json();
});
Module.chainkeepContent.asked.catch(() => {});  // Reported in preRun.

Module.preRun = [].concat(Module.preRun || [], () => {
  const content = Module.chainkeepContent;
  addRunDependency("chainkeep-rest-listing");
  content.asked
    .then((listing) => {
      content.listing = listing;
      content.total = listing.reduce((sum, [, length]) => sum + length, 0);
      // Each folder once: making one that is there throws, and throwing a few thousand times costs frames. An
      // empty file is a node alone, without the stream that writing one opens and closes.
      const folders = new Set();
      for (const [name] of listing) {
        const path = "/content/" + name;
        const folder = path.slice(0, path.lastIndexOf("/"));
        if (!folders.has(folder)) FS.mkdirTree(folder);
        folders.add(folder);
        MakeContentFile(path, new Uint8Array(0));
      }
      removeRunDependency("chainkeep-rest-listing");
    })
    .catch((error) => {
      if (Module.onGameError) Module.onGameError("The game could not be loaded. Check the connection and reload.");
      console.error("error: the content's listing did not come:", error);
    });
});

Module.postRun = [].concat(Module.postRun || [], () => {
  const content = Module.chainkeepContent;
  const report = () => Module.onGameProgress && Module.onGameProgress(content.done, content.total);
  // Only a whole answer is written: a part would leave some files empty behind a game that thinks them there.
  const write = (bytes) => {
    if (bytes.length !== content.total) throw new Error(`chainkeep-rest.data holds ${bytes.length} bytes, not ${content.total}`);
    let offset = 0;
    for (const [name, length] of content.listing) {
      FS.writeFile("/content/" + name, bytes.subarray(offset, offset + length));
      offset += length;
    }
  };
  const load = async () => {
    const response = await fetch("chainkeep-rest.data", { cache: "no-cache" });
    if (!response.ok || !response.body) throw new Error(`chainkeep-rest.data: ${response.status}`);
    const bytes = new Uint8Array(content.total);
    const reader = response.body.getReader();
    content.done = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (content.done + value.length > bytes.length) throw new Error("chainkeep-rest.data is longer than listed");
      bytes.set(value, content.done);
      content.done += value.length;
      report();
    }
    write(bytes.subarray(0, content.done));
    content.arrived = true;
    report();
  };
  // A connection that drops is tried again: the first screen waits for this, and a reload would start over.
  const attempt = (delay) =>
    load().catch((error) => {
      console.warn("The rest of the content did not come; trying again:", error);
      setTimeout(() => attempt(Math.min(delay * 2, 30000)), delay);
    });
  report();
  attempt(2000);
});
