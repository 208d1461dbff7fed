// The content comes in two parts (cmake/web_content.py). chainkeep.data holds what the logos and the first
// screens read, and the page loads it before main(). The rest is one file, chainkeep-rest.data, listed with
// each file's length in chainkeep-rest.json: before main() every listed file is made empty, so that the game's
// folders list in full; once the game runs, the data is fetched and written over them, and
// Module.chainkeepContent.arrived is set (content_arrival.cpp reads it). Progress goes to
// Module.onGameProgress(doneBytes, totalBytes), in bytes as written, not as sent.
Module.chainkeepContent = { arrived: false, listing: null, done: 0, total: 0 };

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
      // empty file is a node alone (mknod), without the stream that writing one opens and closes.
      const folders = new Set();
      for (const [name] of listing) {
        const path = "/content/" + name;
        const folder = path.slice(0, path.lastIndexOf("/"));
        if (!folders.has(folder)) FS.mkdirTree(folder);
        folders.add(folder);
        FS.mknod(path, 0o100666, 0);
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
