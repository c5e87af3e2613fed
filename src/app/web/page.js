// The page around the game: downloads spawnfield.wasm and spawnfield.data with a progress bar,
// starts the game on a tap (browsers start sound only after a gesture), asks for full screen
// and for the screen to be locked in landscape (where the browser cannot lock it, the game
// itself waits behind a "turn your phone" cover while the phone is held upright), and tells
// tools and tests what the game is doing through window.spawnfield:
//   state     "loading", "ready" (waiting for the tap), "running" or "failed"
//   scene     the scene on screen ("" until the first frame)
//   errors    the game's error lines and the page's own errors, in order
//   persisted how many times the saved files were copied to IndexedDB
//   landscape "locked" once the browser holds the screen in landscape, else why not
//   elementBox(name) a shown UI element's box in CSS pixels of the page: { x, y, width,
//                    height } from the top left, or null
//   elementAt(name)  the centre of that box, or null
//   cameraPose()     the main camera's world position and heading: { x, y, z, yaw } (metres,
//                    degrees), or null when no camera renders
//   clock()          the game's time scale (0 while paused) and scaled seconds played:
//                    { timeScale, gameTime }, or null before the game runs
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var overlay = document.getElementById("overlay");
  var fill = document.getElementById("fill");
  var status = document.getElementById("status");
  var start = document.getElementById("start");

  // Calls the game's exported fn(...args, out) that writes count floats to out: them, or null
  // when it reports nothing (or before the game runs).
  function gameFloats(fn, count, types, args) {
    if (page.state !== "running") return null;
    var out = Module._malloc(4 * count);
    try {
      if (!Module.ccall(fn, "number", types.concat("number"), args.concat(out))) return null;
      return Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + count));
    } finally {
      Module._free(out);
    }
  }

  var page = {
    state: "loading",
    scene: "",
    errors: [],
    progress: 0,
    persisted: 0,  // copies of the saved files made to IndexedDB
    landscape: "not asked",
    elementBox: function (name) {
      var r = gameFloats("spawnfield_element_rect", 4, ["string"], [name]);
      if (!r) return null;
      var box = canvas.getBoundingClientRect();
      var sx = box.width / canvas.width, sy = box.height / canvas.height;
      return { x: box.left + r[0] * sx, y: box.top + (canvas.height - r[1] - r[3]) * sy,
        width: r[2] * sx, height: r[3] * sy };
    },
    elementAt: function (name) {
      var b = page.elementBox(name);
      return b && { x: b.x + b.width / 2, y: b.y + b.height / 2 };
    },
    cameraPose: function () {
      var r = gameFloats("spawnfield_camera_pose", 4, [], []);
      return r && { x: r[0], y: r[1], z: r[2], yaw: r[3] };
    },
    clock: function () {
      var r = gameFloats("spawnfield_clock", 2, [], []);
      return r && { timeScale: r[0], gameTime: r[1] };
    },
  };
  window.spawnfield = page;

  function fail(message) {
    page.state = "failed";
    page.errors.push(message);
    overlay.classList.remove("gone");
    start.hidden = true;
    status.textContent = "The game stopped: " + message;
    console.error("spawnfield: " + message);
  }

  // Bytes of the two downloads, for one bar.
  var loaded = { wasm: 0, data: 0 }, total = { wasm: 0, data: 0 };
  function showProgress() {
    var all = total.wasm + total.data;
    page.progress = all > 0 ? (loaded.wasm + loaded.data) / all : 0;
    fill.style.width = Math.round(page.progress * 100) + "%";
  }

  function fetchWithProgress(url, key) {
    return fetch(url, { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error(url + ": HTTP " + response.status);
      total[key] = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !total[key]) return response.arrayBuffer();
      var reader = response.body.getReader(), chunks = [], size = 0;
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) {
            var bytes = new Uint8Array(size), at = 0;
            chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
            return bytes.buffer;
          }
          chunks.push(part.value);
          size += part.value.length;
          loaded[key] = size;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  var Module = {
    canvas: canvas,
    noInitialRun: true,
    print: function (line) { console.log(line); },
    printErr: function (line) {
      // The engine's log lines carry their level: "[error] ...", "[warning] ...".
      if (line.indexOf("[error]") === 0) {
        page.errors.push(line);
        console.error(line);
      } else if (line.indexOf("[warning]") === 0) {
        console.warn(line);
      } else {
        console.log(line);
      }
    },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) {
        loaded.data = Number(m[1]);
        total.data = Number(m[2]);
        showProgress();
      }
    },
    instantiateWasm: function (imports, receive) {
      fetchWithProgress("spawnfield.wasm", "wasm")
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receive(result.instance); })
        .catch(function (e) { fail("the game could not be loaded (" + e.message + ")"); });
      return {};
    },
    onRuntimeInitialized: function () {
      page.state = "ready";
      fill.style.width = "100%";
      status.textContent = "";
      start.hidden = false;
      start.focus();
    },
    onAbort: function (what) { fail(String(what)); },
    spawnfieldScene: function (name) {
      page.scene = name;
      console.log("spawnfield: scene " + name + " at " + Math.round(performance.now()) + " ms");
    },
    spawnfieldPersisted: function (ok) {
      if (ok) page.persisted += 1;
    },
  };
  window.Module = Module;

  window.addEventListener("error", function (e) { fail(e.message || "script error"); });
  window.addEventListener("unhandledrejection", function (e) {
    fail(String(e.reason && e.reason.message ? e.reason.message : e.reason));
  });

  // Hidden, the game pauses and saves (no frame runs then), and its files reach IndexedDB
  // before the page may go away.
  document.addEventListener("visibilitychange", function () {
    var visible = document.visibilityState !== "hidden";
    if (page.state === "running") Module.ccall("spawnfield_page_visible", null, ["number"], [visible ? 1 : 0]);
    if (!visible && Module.spawnfieldPersistNow) Module.spawnfieldPersistNow();
  });
  window.addEventListener("pagehide", function () {
    if (Module.spawnfieldPersistNow) Module.spawnfieldPersistNow();
  });

  // Most browsers lock the orientation only in full screen, and many (desktop ones, Safari)
  // never: then the game's own cover asks a player holding the phone upright to turn it.
  function lockLandscape() {
    var orientation = screen.orientation;
    if (!orientation || !orientation.lock) {
      page.landscape = "this browser cannot lock the orientation";
      return;
    }
    orientation.lock("landscape").then(function () {
      page.landscape = "locked";
    }).catch(function (e) {
      page.landscape = "not locked (" + (e && e.name ? e.name : String(e)) + ")";
    });
  }

  function goFullScreen() {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) {
      lockLandscape();
      return;
    }
    try {
      var done = request.call(root, { navigationUI: "hide" });
      if (done && done.then) {
        done.then(lockLandscape, function () {
          page.landscape = "not locked (no full screen)";
        });
      } else {
        lockLandscape();
      }
    } catch (e) {
      page.landscape = "not locked (no full screen)";  // not allowed here: play in the window
    }
  }

  // A phone held upright that has left full screen (or was never let in) asks again on a tap:
  // the game's cover is what it taps, and nothing under it can take the touch.
  canvas.addEventListener("touchend", function () {
    var fullScreen = document.fullscreenElement || document.webkitFullscreenElement;
    if (page.state === "running" && !fullScreen && window.innerHeight > window.innerWidth)
      goFullScreen();
  });

  start.addEventListener("click", function () {
    if (page.state !== "ready") return;
    goFullScreen();
    overlay.classList.add("gone");
    canvas.focus();
    page.state = "running";
    try {
      Module.callMain([]);
    } catch (e) {
      if (e !== "unwind" && !(e && e.name === "ExitStatus")) fail(String(e && e.message ? e.message : e));
    }
  });

  var script = document.createElement("script");
  script.src = "spawnfield.js";
  script.onerror = function () { fail("spawnfield.js could not be loaded"); };
  document.body.appendChild(script);
})();
