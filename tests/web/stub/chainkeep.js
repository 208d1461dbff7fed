// A stand-in for the game, for the tests of the page around it: it loads as the real loader does (Module.preInit,
// then Module.instantiateWasm; the game starts once every run dependency is gone, with Module.arguments as they are
// then), sizes its drawing buffer from the canvas's CSS size, draws a colour that changes with each touch and back
// key, and says when it is ready. What it saw is in window.stubGame, once it has started.
'use strict';
(() => {
  const canvas = Module.canvas;
  const colours = [[0.37, 0.70, 1.0], [1.0, 0.84, 0.35], [0.52, 0.88, 0.36], [1.0, 0.42, 0.4]];

  function Run() {
    const seen = window.stubGame = { arguments: Module.arguments.slice(), touches: 0, escapes: 0, frames: 0 };
    canvas.addEventListener('touchstart', (event) => { event.preventDefault(); ++seen.touches; }, { passive: false });
    window.addEventListener('keydown', (event) => { if (event.code === 'Escape' && event.keyCode === 27) ++seen.escapes; });
    Module.onRuntimeInitialized?.();
    const gl = canvas.getContext('webgl');
    const frame = () => {
      const box = canvas.getBoundingClientRect();
      canvas.width = Math.round(box.width * devicePixelRatio);
      canvas.height = Math.round(box.height * devicePixelRatio);
      gl.viewport(0, 0, canvas.width, canvas.height);
      const [r, g, b] = colours[(seen.touches + seen.escapes) % colours.length];
      gl.clearColor(r, g, b, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.enable(gl.SCISSOR_TEST);
      for (let i = 0; i < 24; ++i) {
        gl.scissor(i * canvas.width / 24, 0, canvas.width / 48, canvas.height * (i + 1) / 24);
        gl.clearColor(i / 24, 1 - i / 24, 0.5, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
      }
      gl.disable(gl.SCISSOR_TEST);
      if (++seen.frames === 2) Module.onGameReady?.();
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  let dependencies = 1;  // The code, until it is instantiated.
  const Remove = () => {
    if (--dependencies === 0) Run();
  };
  Module.addRunDependency = () => { ++dependencies; };
  Module.removeRunDependency = Remove;
  // The loader runs them last one first.
  for (const init of [].concat(Module.preInit || []).reverse()) init();
  Module.instantiateWasm({}, Remove);
})();
