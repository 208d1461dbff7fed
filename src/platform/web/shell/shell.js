// The page around the web game: checks that the browser can run it and that no other tab runs it, picks the
// language and the backend, shows the loading screen until the game draws, and hands the browser's back gesture to
// the game as its back key. The game itself is chainkeep.js and chainkeep.wasm, which this page loads last.
'use strict';

(() => {
  const TEXTS = {
    en: {
      loading: 'Loading…',
      starting: 'Starting…',
      noWasmTitle: 'This browser cannot run Chainkeep',
      noWasmBody: 'The game needs WebAssembly, which this browser lacks or has switched off. ' +
        'Open the page in an up-to-date browser.',
      noGlTitle: 'This browser cannot draw Chainkeep',
      noGlBody: 'The game needs WebGL, which this browser lacks or has switched off. ' +
        'Turn on hardware acceleration, or open the page in an up-to-date browser.',
      openTitle: 'The game is already open in another tab',
      openBody: 'Only one tab can play at a time, so that your save stays whole. ' +
        'Go back to the other tab, or close it and try again here.',
      failedTitle: 'The game could not start',
      failedBody: 'Check your connection, then try again.',
      stoppedTitle: 'The game has stopped',
      retry: 'Try again',
    },
    ja: {
      loading: '読み込み中…',
      starting: 'まもなく始まります…',
      noWasmTitle: 'このブラウザでは Chainkeep を遊べません',
      noWasmBody: 'ゲームには WebAssembly が必要ですが、このブラウザにはないか、オフになっています。' +
        '新しいブラウザで開いてください。',
      noGlTitle: 'このブラウザでは Chainkeep を表示できません',
      noGlBody: 'ゲームには WebGL が必要ですが、このブラウザにはないか、オフになっています。' +
        'ハードウェア アクセラレーションをオンにするか、新しいブラウザで開いてください。',
      openTitle: 'ゲームはすでに別のタブで開いています',
      openBody: 'セーブデータを守るため、遊べるのは一度にひとつのタブだけです。' +
        'もう一方のタブに戻るか、そちらを閉じてからここでもう一度お試しください。',
      failedTitle: 'ゲームを始められませんでした',
      failedBody: '通信状態を確かめてから、もう一度お試しください。',
      stoppedTitle: 'ゲームが止まりました',
      retry: 'もう一度',
    },
  };
  const GAME_SCRIPT = 'chainkeep.js';
  const GAME_WASM = 'chainkeep.wasm';
  const LOCK_NAME = 'chainkeep-game';
  /// How long a tab that is closing or reloading may still hold the game before this one counts it as open.
  const LOCK_PATIENCE_MS = 1500;
  /// Past this, a game that has started but not said that it draws is shown anyway.
  const READY_PATIENCE_MS = 10000;

  const $ = (id) => document.getElementById(id);
  const query = new URLSearchParams(location.search);
  const language = ['en', 'ja'].includes(query.get('lang')) ? query.get('lang')
    : (navigator.language || '').toLowerCase().startsWith('ja') ? 'ja' : 'en';
  const text = TEXTS[language];
  document.documentElement.lang = language;

  /// What tests and screenshots read: 'loading', 'running', or the notice shown.
  const page = { state: 'loading', progress: 0, language };
  window.chainkeepPage = page;

  // ---- Screens

  /// What the loading screen shows. Progress comes with every piece of every download: the page is changed only
  /// when what it shows changes.
  let shown = null;

  function SetProgress(fraction, label) {
    const percent = Math.floor(Math.max(0, Math.min(1, fraction)) * 100);
    if (percent < page.progress * 100 && label === undefined) return;
    const words = label ?? `${text.loading} ${percent}%`;
    if (shown?.percent === percent && shown.words === words) return;
    shown = { percent, words };
    page.progress = percent / 100;
    $('fill').style.width = `${percent}%`;
    $('bar').setAttribute('aria-valuenow', String(percent));
    $('status').textContent = words;
  }

  function ShowNotice(state, title, body, canRetry) {
    if (page.state === 'notice') return;
    page.state = 'notice';
    page.notice = state;
    $('notice-title').textContent = title;
    $('notice-body').textContent = body;
    const button = $('notice-button');
    button.hidden = !canRetry;
    button.textContent = text.retry;
    button.onclick = () => location.reload();
    $('notice').hidden = false;
    $('loader').hidden = true;
    $('stage').hidden = true;
    $('trickle').hidden = true;
  }

  function Fail(message) {
    console.error(`The game failed: ${message}`);
    const started = page.state === 'running';
    ShowNotice(started ? 'stopped' : 'failed', started ? text.stoppedTitle : text.failedTitle,
      message && started ? String(message) : text.failedBody, true);
  }

  function Reveal() {
    if (page.state !== 'loading') return;
    page.state = 'running';
    stopCounting();
    SetProgress(1);
    const loader = $('loader');
    loader.classList.add('gone');
    setTimeout(() => { loader.hidden = true; }, 400);
    ArmBack();
  }

  // ---- What the browser must have

  /// The game throws and catches with WebAssembly's own exceptions: a module of one function that holds a `try`
  /// with a `catch_all`, which a browser without them (before Chrome 95, Firefox 100, Safari 15.2) cannot compile.
  const WITH_EXCEPTIONS = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2, 1, 0,
    10, 8, 1, 6, 0, 6, 0x40, 0x19, 0x0b, 0x0b]);

  function HasWebAssembly() {
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(WITH_EXCEPTIONS);
    } catch {
      return false;
    }
  }

  function HasWebGl() {
    try {
      const gl = document.createElement('canvas').getContext('webgl');
      gl?.getExtension('WEBGL_lose_context')?.loseContext();
      return !!gl;
    } catch {
      return false;
    }
  }

  // ---- One tab at a time, as one game at a time on the desktop

  /// Resolves to whether this tab may run the game. Web Locks hold it until the tab goes; where they are missing
  /// (plain http on a network address is no secure context), tabs ask each other over a BroadcastChannel.
  function ClaimTheGame() {
    if (navigator.locks) {
      const deadline = performance.now() + LOCK_PATIENCE_MS;
      return new Promise((resolve) => {
        const attempt = () => navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
          if (lock) {
            resolve(true);
            return new Promise(() => {});  // Held for as long as this page lives.
          }
          if (performance.now() < deadline) setTimeout(attempt, 150);
          else resolve(false);
          return undefined;
        }).catch(() => resolve(true));
        attempt();
      });
    }
    if (typeof BroadcastChannel !== 'function') return Promise.resolve(true);
    const channel = new BroadcastChannel(LOCK_NAME);
    const born = performance.timeOrigin + performance.now();
    const me = Math.random();
    let claimed = false, taken = false;
    channel.onmessage = ({ data }) => {
      if (data.kind === 'taken') taken = true;
      // The elder of two tabs that ask at once keeps the game.
      if (data.kind === 'ask' && (claimed || born < data.born || (born === data.born && me < data.me))) {
        channel.postMessage({ kind: 'taken' });
      }
    };
    channel.postMessage({ kind: 'ask', born, me });
    return new Promise((resolve) => setTimeout(() => {
      claimed = !taken;
      if (!claimed) channel.close();
      resolve(claimed);
    }, 300));
  }

  // ---- The backend

  /// True where chainkeep-server sent this page, which marks its files so: the game then plays on it.
  async function IsServedByBackend() {
    if (location.protocol !== 'http:' && location.protocol !== 'https:') return false;
    try {
      const response = await fetch(location.pathname, { cache: 'no-cache' });
      return response.headers.get('X-Chainkeep-Backend') === 'same-origin';
    } catch {
      return false;
    }
  }

  // ---- Downloads

  /// Bytes by file, with what each is expected to come to: the wasm and the loader's data packages.
  const downloads = new Map();

  /// Whether the loader has run, and so has said how many data packages it fetches.
  let loaderRan = false;

  function Downloaded(name, done, total) {
    if (name) downloads.set(name, { done, total: Math.max(total || 0, done) });
    // Until every download has begun, the whole is not known.
    if (!loaderRan || downloads.size < 1 + (window.Module?.expectedDataFileDownloads ?? 0)) return;
    let allDone = 0, allTotal = 0;
    for (const entry of downloads.values()) allDone += entry.done, allTotal += entry.total;
    if (allDone >= allTotal) SetProgress(0.98, text.starting);
    else SetProgress(0.97 * allDone / allTotal);
  }

  /// The bytes that an answer's body will come to. Where the server compresses, Content-Length is the
  /// compressed size and the bytes come unpacked, so the size comes from chainkeep-server's header, or is guessed.
  function ExpectedLength(response) {
    const length = Number(response.headers.get('Content-Length')) || 0;
    return Number(response.headers.get('X-Decoded-Length')) ||
      (response.headers.get('Content-Encoding') ? length * 3 : length);
  }

  /// Counts an answer's bytes into the progress: `Add` each chunk as it comes, and `End` once all are in.
  function Tally(response, name) {
    const total = ExpectedLength(response);
    let done = 0;
    Downloaded(name, 0, total);
    return {
      Add(chunk) {
        done += chunk.byteLength;
        Downloaded(name, done, Math.max(total, done * 1.05));
      },
      End() {
        Downloaded(name, done, done);
      },
    };
  }

  /// The same answer, its bytes counted on their way.
  function Counted(response, name) {
    const tally = Tally(response, name);
    const reader = response.body.getReader();
    const stream = new ReadableStream({
      async pull(controller) {
        const chunk = await reader.read();
        if (chunk.done) {
          tally.End();
          controller.close();
          return;
        }
        tally.Add(chunk.value);
        controller.enqueue(chunk.value);
      },
    });
    return new Response(stream, { status: response.status, statusText: response.statusText, headers: response.headers });
  }

  /// Fetches the game's code and compiles it as it comes, telling `progress(done, expected)` of its bytes on the
  /// way. It calls nothing of the page's but ExpectedLength, since a worker runs it too.
  async function FetchAndCompile(url, progress) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`${url.slice(url.lastIndexOf('/') + 1)}: HTTP ${response.status}`);
    if (!response.body || !WebAssembly.compileStreaming) return WebAssembly.compile(await response.arrayBuffer());
    const expected = ExpectedLength(response);
    let done = 0;
    progress(0, expected);
    // Served as WebAssembly, the answer itself goes to the compiler, which can then keep what it made for the
    // next visit, and a copy is counted; otherwise the counted bytes go on in an answer that names their type.
    const isWasm = (response.headers.get('Content-Type') || '').split(';')[0].trim() === 'application/wasm';
    const [counting, compiling] = isWasm ? [response.clone().body, null] : response.body.tee();
    (async () => {
      const reader = counting.getReader();
      for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
        done += chunk.value.byteLength;
        progress(done, Math.max(expected, done * 1.05));
      }
      progress(done, done);
    })().catch(() => {});  // The compiler's copy reports what went wrong.
    return WebAssembly.compileStreaming(isWasm ? response
      : new Response(compiling, { headers: { 'Content-Type': 'application/wasm' } }));
  }

  /// The same in a worker, which hands the compiled code over: the browser reads and compiles the 8 MB on the
  /// page's thread otherwise, where they held up the answers that the game waits for as well (this tab's lock,
  /// the saves in IndexedDB) by some 50 ms. The worker asks for the code as it starts, and says so (`started`).
  /// Rejects with `fallBack` set where the browser cannot do it so.
  function CompileInWorker(url, progress, started) {
    const unable = (why) => Object.assign(new Error(why), { fallBack: true });
    return new Promise((resolve, reject) => {
      let worker;
      try {
        // A message to a worker that is starting waits for the page's thread, so the address is in its code.
        const code = `'use strict';\n${ExpectedLength}\n${FetchAndCompile}\n` +
          `const compiled = FetchAndCompile(${JSON.stringify(url)}, (done, total) => postMessage({ done, total }));\n` +
          `postMessage({ started: true });\n` +
          `compiled.then(\n` +
          `  (module) => { try { postMessage({ module }); } catch { postMessage({ unable: 'its code cannot be handed over' }); } },\n` +
          `  (error) => postMessage({ error: String(error?.message ?? error) }));`;
        const source = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
        worker = new Worker(source);
        URL.revokeObjectURL(source);
      } catch (error) {
        return reject(unable(`no worker: ${error.message}`));
      }
      const end = (settle, value) => { worker.terminate(); settle(value); };
      worker.onerror = (event) => { event.preventDefault(); end(reject, unable(`the worker failed: ${event.message}`)); };
      worker.onmessage = ({ data }) => {
        if (data.started) started();
        else if (data.module) end(resolve, data.module);
        else if (data.unable) end(reject, unable(data.unable));
        else if (data.error) end(reject, new Error(data.error));
        else progress(data.done, data.total);
      };
    });
  }

  /// The game's code, fetched and compiled as it arrives, from the moment the page knows that the browser runs
  /// WebAssembly: it is the largest file before the first frame, and it comes meanwhile the other checks, the
  /// loader and its data package.
  let compiled = null;

  /// Resolves once the code has been asked for.
  function CompileGame() {
    const url = new URL(GAME_WASM, location.href).href;
    const progress = (done, total) => Downloaded(GAME_WASM, done, total);
    let asked;
    const isAsked = new Promise((resolve) => { asked = resolve; });
    compiled = CompileInWorker(url, progress, asked).catch((error) => {
      if (!error.fallBack) throw error;
      console.warn(`The game's code is compiled on the page's thread: ${error.message}`);
      const fetched = FetchAndCompile(url, progress);
      asked();
      return fetched;
    });
    // Reported when the loader asks for it; a page that shows a notice instead never does.
    compiled.catch(asked);
    return isAsked;
  }

  async function Instantiate(imports) {
    const module = await compiled;
    return { instance: await WebAssembly.instantiate(module, imports), module };
  }

  let stopCounting = () => {};

  /// The loader fetches its data packages itself; their bytes are counted on the way, until the game runs.
  function CountDataPackages() {
    const pageFetch = window.fetch;
    window.fetch = async (input, init) => {
      const response = await pageFetch(input, init);
      const name = new URL(input instanceof Request ? input.url : String(input), location.href).pathname;
      if (page.state !== 'loading' || !name.endsWith('.data') || !response.ok || !response.body) return response;
      return Counted(response, name);
    };
    stopCounting = () => { window.fetch = pageFetch; };
  }

  // ---- The game

  function Arguments() {
    const list = ['--lang', language];
    // Set only by automation before the page runs, never from the address.
    if (Array.isArray(window.CHAINKEEP_ARGS)) list.push(...window.CHAINKEEP_ARGS.map(String));
    return list;
  }

  /// The loader starts as soon as the browser is known to run the game, while the page still asks whether this
  /// tab may have it and where the backend is: it fetches, compiles and unpacks meanwhile, and a run dependency
  /// holds the game's main() until the answers are in. In a tab that may not have the game, main() never runs.
  const hold = { cleared: false, held: false, arguments: Arguments() };
  // The saves of earlier visits are read only once this tab has the game: another tab may still be storing.
  const claimed = new Promise((resolve) => { hold.claim = resolve; });

  function Clear(onServer) {
    // The loader took this very list as main()'s arguments when it ran.
    if (onServer) hold.arguments.splice(2, 0, '--server', location.origin);
    hold.cleared = true;
    hold.claim();
    if (hold.held) window.Module.removeRunDependency('chainkeep-page');
  }

  function StartGame() {
    let readyTimer;
    CountDataPackages();
    window.Module = {
      canvas: $('canvas'),
      arguments: hold.arguments,
      chainkeepClaimed: claimed,
      preInit: [() => {
        if (hold.cleared) return;
        hold.held = true;
        window.Module.addRunDependency('chainkeep-page');
      }],
      print: (line) => console.log(line),
      // The game's own errors start so; the rest is for developers.
      printErr: (line) => (String(line).startsWith('error:') ? console.error : console.warn)(line),
      // No setStatus: the loader's own count of its data is wrong where the server compresses (see
      // CountDataPackages), and with one the loader starts the game a timer later.
      instantiateWasm: (imports, receive) => {
        Instantiate(imports).then(({ instance, module }) => receive(instance, module), (error) => Fail(error.message));
        return {};
      },
      onRuntimeInitialized: () => {
        readyTimer = setTimeout(Reveal, READY_PATIENCE_MS);
      },
      onGameReady: () => {
        clearTimeout(readyTimer);
        Reveal();
      },
      // While the studio's logo waits for the first part, the bar under it counts that part alone; then a thin
      // one along the game's lower edge counts the rest.
      onGameProgress: (done, total, first) => {
        const trickle = $('trickle');
        const isFirst = !window.Module.chainkeepContent?.firstArrived && first > 0;
        trickle.hidden = page.state === 'notice' || !(total > 0) || done >= total;
        trickle.classList.toggle('first', isFirst);
        const share = isFirst ? done / first : done / total;
        if (total > 0) $('trickle-fill').style.width = `${Math.min(100, 100 * share)}%`;
      },
      onGameError: (message) => Fail(message),
      onAbort: (what) => Fail(what === undefined ? '' : String(what)),
    };
    // SDL sizes the canvas's pixels on the window's resizes alone, but the canvas's box also changes without one:
    // a phone may report the safe area's new insets a moment after it has turned. Each change of the box is told
    // as a resize.
    if ('ResizeObserver' in window) {
      new ResizeObserver(() => window.dispatchEvent(new Event('resize'))).observe($('canvas'));
    }
    const script = document.createElement('script');
    script.src = GAME_SCRIPT;
    script.async = true;
    script.onload = () => {
      loaderRan = true;
      Downloaded();
    };
    script.onerror = () => Fail(`${GAME_SCRIPT} did not load`);
    document.body.appendChild(script);
  }

  // ---- The browser's back gesture, as the game's back key

  let backArmed = false;

  /// Browsers skip history entries that were pushed without a gesture, so the entry is pushed at a touch.
  function ArmBack() {
    if (backArmed || page.state !== 'running') return;
    backArmed = true;
    history.pushState({ chainkeep: 'back' }, '');
  }

  function PressBack() {
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, {
        key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true, cancelable: true,
      }));
    }
  }

  window.addEventListener('popstate', () => {
    if (page.state !== 'running' || !backArmed) return;
    backArmed = false;
    PressBack();
  });
  window.addEventListener('pointerdown', ArmBack, { capture: true });

  // ---- No page gestures: the game takes every touch

  document.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('touchmove', (event) => {
    if (event.target.closest?.('#notice') === null) event.preventDefault();
  }, { passive: false });

  window.addEventListener('error', (event) => {
    if (page.state === 'loading') Fail(event.message);
  });

  // ---- Start

  SetProgress(0);
  if (!HasWebAssembly()) {
    ShowNotice('no-webassembly', text.noWasmTitle, text.noWasmBody, false);
  } else {
    // The check makes a drawing context, which holds the page's thread for tens of milliseconds, and a worker
    // that is starting waits for that thread: the check comes once the code has been asked for.
    CompileGame().then(() => {
      if (!HasWebGl()) {
        ShowNotice('no-webgl', text.noGlTitle, text.noGlBody, false);
        return;
      }
      StartGame();
      Promise.all([ClaimTheGame(), IsServedByBackend()]).then(([mine, onServer]) => {
        if (!mine) ShowNotice('already-open', text.openTitle, text.openBody, true);
        else Clear(onServer);
      });
    });
  }
})();
