// Runs inside the game's module before main: the game's saved folders live in the page's
// IndexedDB. They are read back before the game starts and written again after each save the
// game reports (Module.spawnfieldFilesSaved, called by the engine) and when the page is hidden.
(function () {
  var home = "/home/web_user";
  var folders = [
    home + "/.local/share/spawnfield",   // preferences and service files
    home + "/.config/spawnfield",        // settings.json
    home + "/.local/state/spawnfield",   // logs and the analytics file
    home + "/.cache/spawnfield",         // painted pictures and made sounds (the art cache)
  ];
  var mounted = false;
  var syncing = false;
  var again = false;
  var timer = null;

  function persist() {
    timer = null;
    if (!mounted) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("spawnfield: saved files not copied to the browser's storage: " + err);
      if (Module["spawnfieldPersisted"]) Module["spawnfieldPersisted"](!err);
      if (again) { again = false; persist(); }
    });
  }

  // Saves come in bursts (settings, then preferences): one copy a moment after the last.
  Module["spawnfieldFilesSaved"] = function () {
    if (timer === null) timer = setTimeout(persist, 50);
  };
  Module["spawnfieldPersistNow"] = function () {
    if (timer !== null) clearTimeout(timer);
    persist();
  };

  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    if (typeof indexedDB === "undefined") {
      console.warn("spawnfield: this browser keeps no files; progress lasts until the page closes");
      return;
    }
    folders.forEach(function (folder) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    });
    addRunDependency("spawnfield-storage");
    FS.syncfs(true, function (err) {
      if (err) console.warn("spawnfield: saved files could not be read back: " + err);
      mounted = !err;
      removeRunDependency("spawnfield-storage");
    });
  });
})();
