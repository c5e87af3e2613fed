// Smoke test of the browser build in Debian's Chromium, headless, driven through the DevTools
// protocol by playwright-core: the page loads, a tap starts the game, the loading scene reaches
// the menu, a tap on a map button loads that map, two fingers at once walk the player with the
// on-screen stick and turn the view with the look area, and no error shows that the game does not expect; after a reload the preferences the game saved are
// read back from IndexedDB. Screenshots and timings go to the output folder.
//   node tools/web/smoke.mjs [site folder] [output folder]
// Every wait is on something the page reports (window.spawnfield), within a bounded time.
import { chromium } from "playwright-core";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { chromiumArgs, findChromium } from "./browser.mjs";
import { serveSite } from "./serve.mjs";

const site = process.argv[2] || "build/web/site";
const out = process.argv[3] || "build/web/smoke";
// Bounds, not sleeps: a loaded machine makes the run slower, not wrong.
const kLoadMs = 180_000;
const kMenuMs = 240_000;
const kMapMs = 240_000;
const kMapButton = process.env.SPAWNFIELD_SMOKE_MAP || "Game_1";
const kPrefsFile = "/home/web_user/.local/share/spawnfield/prefs.json";
const kSettingsFile = "/home/web_user/.config/spawnfield/settings.json";

// Error lines the game writes on purpose: the ads manager reports consent and ad readiness,
// and each paid impression, at error level.
const kExpectedErrors = ["CMP: START", "CMPString: ", "App open ad is not ready yet.", "Ad revenue"];
// The framework traces each sound it plays as an error line holding only the clip's name.
const kSoundTrace = /^\[error\] [a-z0-9_]+$/;
const expected = (text) => kSoundTrace.test(text) || kExpectedErrors.some((e) => text.includes(e));

function step(message) {
  console.log(`web-test: ${message}`);
}

async function main() {
  mkdirSync(out, { recursive: true });
  const { server, url } = await serveSite(site);
  const args = [...chromiumArgs(), "--autoplay-policy=user-gesture-required"];
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
  const consoleLines = [];
  const problems = [];
  const figures = {};
  try {
    // A phone held in landscape.
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    const page = await context.newPage();
    page.on("console", (m) => {
      consoleLines.push(`[${m.type()}] ${m.text()}`);
      if (m.type() === "error" && !expected(m.text()))
        problems.push(`console error: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()}`));

    const t0 = Date.now();
    step(`opening ${url}`);
    await page.goto(url);
    await page.waitForFunction(() => ["ready", "failed"].includes(window.spawnfield?.state), null,
      { timeout: kLoadMs, polling: 100 });
    if ((await page.evaluate(() => window.spawnfield.state)) === "failed")
      throw new Error("the page failed to load the game");
    figures.loadedMs = Date.now() - t0;
    step(`downloaded and compiled in ${figures.loadedMs} ms; tapping to start`);

    // A returning player, past the tutorial: the loading scene then leads to the menu. As in
    // the game's scenario tests, the app-open ad is kept short and no interstitial fills, so no
    // ad card covers the buttons the test taps.
    await page.evaluate(([prefs, settings]) => {
      window.Module.FS.writeFile(prefs, JSON.stringify({ string: { Tutorial: "done" } }));
      window.Module.FS.writeFile(settings, JSON.stringify({
        services: { ads: { appOpen: { length: 0.6 }, interstitial: { fill: 0 } } } }));
    }, [kPrefsFile, kSettingsFile]);
    const start = await page.locator("#start").boundingBox();
    await page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
    await page.waitForFunction(() => window.spawnfield.state !== "ready", null, { timeout: 10_000 });
    await page.waitForFunction(() => window.spawnfield.scene === "GameMenu" || window.spawnfield.state === "failed",
      null, { timeout: kMenuMs, polling: 100 });
    if ((await page.evaluate(() => window.spawnfield.state)) === "failed") throw new Error("the game stopped");
    figures.menuMs = Date.now() - t0;
    step(`menu after ${figures.menuMs} ms from opening the page`);

    const button = `Map Button ${kMapButton}`;
    const at = await page.waitForFunction((name) => window.spawnfield.elementAt(name), button,
      { timeout: 30_000, polling: 100 }).then((h) => h.jsonValue());
    await page.screenshot({ path: path.join(out, "menu.png") });
    step(`tapping "${button}" at ${Math.round(at.x)}, ${Math.round(at.y)}`);
    await page.touchscreen.tap(at.x, at.y);
    const map = await page.waitForFunction(
      () => (window.spawnfield.scene.startsWith("Game_") || window.spawnfield.state === "failed") &&
        window.spawnfield.scene,
      null, { timeout: kMapMs, polling: 100 }).then((h) => h.jsonValue())
      .catch(async (e) => {
        await page.screenshot({ path: path.join(out, "no-map.png") });
        throw new Error(`the tap on "${button}" loaded no map (no-map.png shows the page): ${e.message}`);
      });
    if ((await page.evaluate(() => window.spawnfield.state)) === "failed") throw new Error("the game stopped");
    figures.map = map;
    figures.mapMs = Date.now() - t0;
    step(`map ${map} loaded`);
    // Opening a map saves the preferences; the page copies them to IndexedDB.
    await page.waitForFunction(() => window.spawnfield.persisted > 0, null, { timeout: 30_000 });

    // Two fingers at once, through the protocol: the left one pushes the on-screen stick, the
    // right one drags across the look area to the right. While both are down the player must
    // walk and the view turn right (its heading grows), read from the camera the page reports.
    const cdp = await context.newCDPSession(page);
    const box = await page.locator("#canvas").boundingBox();
    const left = { x: box.x + box.width * 0.2, y: box.y + box.height * 0.7, id: 1 };
    const right = { x: box.x + box.width * 0.68, y: box.y + box.height * 0.3, id: 2 };
    const pose = () => page.evaluate(() => window.spawnfield.cameraPose());
    const nextFrame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    const turn = (from, to) => ((to.yaw - from.yaw + 540) % 360) - 180;
    const walked = (from, to) => Math.hypot(to.x - from.x, to.z - from.z);
    const before = await pose();
    if (!before) throw new Error("the map reports no camera");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [left] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [left, right] });
    // The turn is summed step by step, so that a large one is not read modulo a full turn. A
    // swipe across the whole width of the screen turns half a turn, so the right finger's
    // kSteps steps of kStepPx (each past the drag threshold) should turn the view by their
    // share of 180 degrees, each step once.
    const kSteps = 5, kStepPx = 20;
    const expectedTurn = (kSteps * kStepPx / box.width) * 180;
    let turned = 0, last = before;
    const addTurn = async () => {
      const now = await pose();
      turned += turn(last, now);
      last = now;
    };
    for (let i = 1; i <= kSteps; ++i) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [
        { ...left, y: left.y - 8 * i }, { ...right, x: right.x + kStepPx * i }] });
      await nextFrame();
      await addTurn();
    }
    // The right finger now rests: a couple more frames must not turn the view any further.
    await nextFrame();
    await nextFrame();
    await addTurn();
    // The stick stays pushed: the player keeps walking until it has gone a stride.
    const kStride = 0.3;
    const walk = await page.waitForFunction(([from, stride]) => {
      const now = window.spawnfield.cameraPose();
      return now && Math.hypot(now.x - from.x, now.z - from.z) >= stride && now;
    }, [before, kStride], { timeout: 15_000, polling: "raf" }).then((h) => h.jsonValue())
      .catch(async () => pose());
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    figures.twoFingers = { turnedDegrees: turned, expectedDegrees: expectedTurn,
      walkedMetres: walked(before, walk) };
    step(`two fingers: the view turned ${turned.toFixed(1)} degrees (expected ` +
      `${expectedTurn.toFixed(1)}), the player walked ${walked(before, walk).toFixed(2)} m`);
    if (!(Math.abs(turned - expectedTurn) <= 0.1 * expectedTurn))
      problems.push(`the right finger's ${kSteps * kStepPx} px turned the view ${turned.toFixed(1)} ` +
        `degrees, not about ${expectedTurn.toFixed(1)}`);
    if (!(walked(before, walk) >= kStride))
      problems.push(`the left finger on the stick did not walk the player (${walked(before, walk)} m)`);
    // A few frames of the map before the picture.
    await page.evaluate(() => new Promise((r) => {
      let n = 0;
      const next = () => (++n >= 10 ? r() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    await page.screenshot({ path: path.join(out, "map.png") });
    const errors = await page.evaluate(() => window.spawnfield.errors);
    for (const e of errors) if (!expected(e) && !problems.some((p) => p.includes(e)))
      problems.push(`game error: ${e}`);
    if ((await page.evaluate(() => window.spawnfield.state)) !== "running") problems.push("the game stopped");

    step("reloading: the saved preferences must come back from IndexedDB");
    await page.reload();
    await page.waitForFunction(() => ["ready", "failed"].includes(window.spawnfield?.state), null,
      { timeout: kLoadMs, polling: 100 });
    const prefs = await page.evaluate((file) => {
      try {
        return JSON.parse(window.Module.FS.readFile(file, { encoding: "utf8" }));
      } catch (e) {
        return { error: String(e) };
      }
    }, kPrefsFile);
    if (prefs?.string?.Tutorial !== "done" || prefs?.string?.Map !== map)
      problems.push(`preferences not kept across the reload: ${JSON.stringify(prefs)}`);
  } finally {
    writeFileSync(path.join(out, "console.log"), consoleLines.join("\n") + "\n");
    writeFileSync(path.join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
    await browser.close();
    server.close();
  }
  if (problems.length) {
    for (const p of problems) console.error(`web-test: ${p}`);
    throw new Error(`${problems.length} unexpected problem(s); the console is in ${out}/console.log`);
  }
  step(`passed: screenshots, console and figures in ${out}`);
}

main().catch((e) => {
  console.error(`web-test: FAILED: ${e.message}`);
  process.exit(1);
});
