// Figures of the browser build: file sizes (raw, gzip, brotli), one frame of the physics and
// navigation demo scenes and the set-up of a map in wasm (headless Chromium) beside the native
// program, in one run.
//   node tools/web/bench.mjs [site folder] [native program] [output folder]
// A frame is timed headless (no drawing) as the difference of two runs of N1 and N2 frames,
// which takes the scene's set-up out; each run is the best of a few. A map's set-up is a run of
// one frame of the map: "cold" with an empty art cache (every picture painted, every sound
// made), "warm" with the cache the cold run left (the page's storage in the browser).
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { serveSite } from "./serve.mjs";
import { chromiumArgs, findChromium } from "./browser.mjs";

const site = process.argv[2] || "build/web/site";
const native = process.argv[3] || "build/default/src/app/spawnfield";
const out = process.argv[4] || "build/web/bench";
const kScenes = ["demo/physics", "demo/navigation"];
const kFewFrames = 60, kManyFrames = 6060, kTries = 3;
const kMaps = ["Game_1", "Game_3"];

function sizes() {
  const rows = {};
  for (const name of ["spawnfield.wasm", "spawnfield.data", "spawnfield.js"]) {
    const bytes = readFileSync(path.join(site, name));
    rows[name] = {
      raw: statSync(path.join(site, name)).size,
      gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(bytes, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  }
  return rows;
}

function nativeSeconds(scene, frames, { cold = false } = {}) {
  const cache = path.resolve(out, "native-cache");
  let best = Infinity;
  for (let i = 0; i < kTries; ++i) {
    if (cold) rmSync(cache, { recursive: true, force: true });
    const t = process.hrtime.bigint();
    execFileSync(native, ["--headless", "--scene", scene, "--frames", String(frames)],
      { stdio: "ignore", env: { ...process.env, XDG_DATA_HOME: path.resolve(out, "native-data"),
        XDG_CONFIG_HOME: path.resolve(out, "native-config"), XDG_STATE_HOME: path.resolve(out, "native-state"),
        XDG_CACHE_HOME: cache } });
    best = Math.min(best, Number(process.hrtime.bigint() - t) / 1e9);
  }
  return best;
}

// One frame of scene in a fresh page: its set-up. Cold pages first clear the page's storage,
// warm ones wait until the page has copied what the last run kept into it.
async function wasmSetupSeconds(page, url, scene, { cold }) {
  let best = Infinity;
  for (let i = 0; i < kTries; ++i) {
    await page.goto(url);
    if (cold)
      await page.evaluate(async () => {
        for (const db of await indexedDB.databases()) indexedDB.deleteDatabase(db.name);
      });
    await page.goto(url);
    await page.waitForFunction(() => window.spawnfield?.state === "ready", null, { timeout: 180_000 });
    const seconds = await page.evaluate(([s]) => {
      const t = performance.now();
      window.Module.callMain(["--headless", "--scene", s, "--frames", "1"]);
      return (performance.now() - t) / 1000;
    }, [scene]);
    // What the run kept reaches the page's storage a moment after it ends.
    await page.waitForTimeout(1500);
    best = Math.min(best, seconds);
  }
  return best;
}

async function wasmSeconds(page, url, scene, frames) {
  let best = Infinity;
  for (let i = 0; i < kTries; ++i) {
    await page.goto(url);
    await page.waitForFunction(() => window.spawnfield?.state === "ready", null, { timeout: 180_000 });
    const seconds = await page.evaluate(([s, n]) => {
      const t = performance.now();
      window.Module.callMain(["--headless", "--scene", s, "--frames", String(n)]);
      return (performance.now() - t) / 1000;
    }, [scene, frames]);
    best = Math.min(best, seconds);
  }
  return best;
}

async function main() {
  mkdirSync(out, { recursive: true });
  const figures = { sizes: sizes(), frames: {}, setup: {} };
  const { server, url } = await serveSite(site);
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true,
    args: chromiumArgs() });
  try {
    const page = await browser.newPage();
    for (const scene of kScenes) {
      const n = kManyFrames - kFewFrames;
      const wasm = ((await wasmSeconds(page, url, scene, kManyFrames)) -
        (await wasmSeconds(page, url, scene, kFewFrames))) / n;
      const nat = (nativeSeconds(scene, kManyFrames) - nativeSeconds(scene, kFewFrames)) / n;
      figures.frames[scene] = { wasmMs: wasm * 1000, nativeMs: nat * 1000, ratio: wasm / nat };
    }
    for (const map of kMaps)
      for (const cold of [true, false]) {
        const wasm = await wasmSetupSeconds(page, url, map, { cold });
        const nat = nativeSeconds(map, 1, { cold });
        figures.setup[`${map} ${cold ? "cold" : "warm"}`] =
          { wasmMs: wasm * 1000, nativeMs: nat * 1000, ratio: wasm / nat };
      }
  } finally {
    await browser.close();
    server.close();
  }
  writeFileSync(path.join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  for (const [name, s] of Object.entries(figures.sizes))
    console.log(`${name}: ${s.raw} bytes, gzip ${s.gzip}, brotli ${s.brotli}`);
  for (const [scene, f] of Object.entries(figures.frames))
    console.log(`${scene}: ${f.wasmMs.toFixed(3)} ms a frame in wasm, ${f.nativeMs.toFixed(3)} ms native, ratio ${f.ratio.toFixed(2)}`);
  for (const [run, f] of Object.entries(figures.setup))
    console.log(`${run}: set-up ${f.wasmMs.toFixed(1)} ms in wasm, ${f.nativeMs.toFixed(1)} ms native, ratio ${f.ratio.toFixed(2)}`);
}

main().catch((e) => {
  console.error(`web-bench: FAILED: ${e.message}`);
  process.exit(1);
});
