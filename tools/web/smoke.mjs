// Smoke test of the browser build in Debian's Chromium, headless, driven through the DevTools
// protocol by playwright-core, on a phone emulated with touch, held two ways:
//  - in landscape (844 x 390): the page loads, a tap starts the game, the loading scene reaches
//    the menu, a tap on a map button loads that map, two fingers at once walk the player with
//    the on-screen stick and turn the view with the look area, and after a reload the
//    preferences the game saved are read back from IndexedDB;
//  - upright (390 x 844), where the browser does not lock landscape: the game waits behind its
//    "turn your phone" cover, paused (its clock stands still, taps and fingers reach nothing
//    under it), at the loading screen, at the menu and on the map, and plays on each time the
//    phone is turned: the menu opens, its map button loads the map, and the two fingers walk
//    and turn there as in landscape;
//  - in landscape again, in the touch rig's yard opened from the menu: the fingers walk the rig
//    and turn its view, and after a tap on the drone button the drone's.
// In both, no error shows that the game does not expect. Screenshots of each step, the console
// and the figures go to the output folder.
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
const kTurnMs = 30_000;
const kMapButton = process.env.SPAWNFIELD_SMOKE_MAP || "Game_1";
const kPrefsFile = "/home/web_user/.local/share/spawnfield/prefs.json";
const kSettingsFile = "/home/web_user/.config/spawnfield/settings.json";
const kCover = "Turn Phone Cover";
const kLandscape = { width: 844, height: 390 };
const kUpright = { width: 390, height: 844 };

// Error lines the game writes on purpose: the ads manager reports consent and ad readiness,
// and each paid impression, at error level.
const kExpectedErrors = ["CMP: START", "CMPString: ", "App open ad is not ready yet.", "Ad revenue"];
// The framework traces each sound it plays as an error line holding only the clip's name (the
// weapons' clips are named by folder: "weapon/pistol/holster").
const kSoundTrace = /^\[error\] [a-z0-9_/]+$/;
const expected = (text) => kSoundTrace.test(text) || kExpectedErrors.some((e) => text.includes(e));

function step(run, message) {
  console.log(`web-test (${run}): ${message}`);
}

// One phone, held as viewport says, with its page, console and problems.
async function openPhone(browser, run, viewport) {
  const context = await browser.newContext({
    viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const phone = { run, context, page, consoleLines: [], problems: [], figures: {} };
  page.on("console", (m) => {
    phone.consoleLines.push(`[${m.type()}] ${m.text()}`);
    if (m.type() === "error" && !expected(m.text()))
      phone.problems.push(`console error: ${m.text()}`);
  });
  page.on("pageerror", (e) => phone.problems.push(`page error: ${e.message}`));
  page.on("requestfailed", (r) => phone.problems.push(`request failed: ${r.url()}`));
  return phone;
}

const frames = (page, n) => page.evaluate((count) => new Promise((r) => {
  let i = 0;
  const next = () => (++i >= count ? r() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), n);

async function failedCheck(page) {
  if ((await page.evaluate(() => window.spawnfield.state)) === "failed") throw new Error("the game stopped");
}

// Opens the page and taps its start button, as a returning player past the tutorial: the
// loading scene then leads to the menu. As in the game's scenario tests, the app-open ad is
// kept short and no interstitial fills, so no ad card covers the buttons the test taps.
async function startGame(phone, url) {
  const { page, run } = phone;
  const t0 = Date.now();
  step(run, `opening ${url}`);
  await page.goto(url);
  await page.waitForFunction(() => ["ready", "failed"].includes(window.spawnfield?.state), null,
    { timeout: kLoadMs, polling: 100 });
  if ((await page.evaluate(() => window.spawnfield.state)) === "failed")
    throw new Error("the page failed to load the game");
  phone.figures.loadedMs = Date.now() - t0;
  step(run, `downloaded and compiled in ${phone.figures.loadedMs} ms; tapping to start`);
  await page.evaluate(([prefs, settings]) => {
    window.Module.FS.writeFile(prefs, JSON.stringify({ string: { Tutorial: "done" } }));
    window.Module.FS.writeFile(settings, JSON.stringify({
      services: { ads: { appOpen: { length: 0.6 }, interstitial: { fill: 0 } } } }));
  }, [kPrefsFile, kSettingsFile]);
  await page.screenshot({ path: path.join(out, `${run}-start.png`) });
  const start = await page.locator("#start").boundingBox();
  await page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
  await page.waitForFunction(() => window.spawnfield.state !== "ready", null, { timeout: 10_000 });
  await page.waitForFunction(() => window.spawnfield.scene !== "" || window.spawnfield.state === "failed",
    null, { timeout: kMenuMs, polling: 100 });
  await failedCheck(page);
  phone.figures.landscape = await page.evaluate(() => window.spawnfield.landscape);
  step(run, `landscape lock: ${phone.figures.landscape}`);
  return t0;
}

// Waits for the scene named want.name, or for one whose name starts with want.prefix.
async function waitForScene(phone, want, what, timeout) {
  const { page } = phone;
  const scene = await page.waitForFunction((w) => {
    const s = window.spawnfield.scene;
    return ((w.prefix ? s.startsWith(w.prefix) : s === w.name) ||
      window.spawnfield.state === "failed") && s;
  }, want, { timeout, polling: 100 }).then((h) => h.jsonValue())
    .catch(async (e) => {
      await page.screenshot({ path: path.join(out, `${phone.run}-no-${what}.png`) });
      throw new Error(`no ${what} came (${phone.run}-no-${what}.png shows the page): ${e.message}`);
    });
  await failedCheck(page);
  return scene;
}

// Taps the map button on the menu and waits for the map.
async function openMap(phone, t0) {
  const { page, run } = phone;
  const button = `Map Button ${kMapButton}`;
  const at = await page.waitForFunction((name) => window.spawnfield.elementAt(name), button,
    { timeout: 30_000, polling: 100 }).then((h) => h.jsonValue());
  step(run, `tapping "${button}" at ${Math.round(at.x)}, ${Math.round(at.y)}`);
  await page.touchscreen.tap(at.x, at.y);
  const map = await waitForScene(phone, { prefix: "Game_" }, "map", kMapMs);
  phone.figures.map = map;
  phone.figures.mapMs = Date.now() - t0;
  step(run, `map ${map} loaded`);
  return map;
}

const pose = (page) => page.evaluate(() => window.spawnfield.cameraPose());
const clock = (page) => page.evaluate(() => window.spawnfield.clock());
const turn = (from, to) => ((to.yaw - from.yaw + 540) % 360) - 180;
const walked = (from, to) => Math.hypot(to.x - from.x, to.z - from.z);

// Two fingers at once, through the protocol: the left one pushes the on-screen stick, the right
// one drags across the look area to the right. Returns what the camera the page reports did:
// the degrees the view turned (summed step by step, so that a large turn is not read modulo a
// full one) and the metres the player walked, with the turn a swipe of that length should give
// (a swipe across the whole width of the screen turns half a turn). With walkUntil, the stick
// stays pushed until the player has gone that far (or a bounded time has passed).
async function twoFingers(phone, { walkUntil = 0 } = {}) {
  const { page, context } = phone;
  const cdp = await context.newCDPSession(page);
  const box = await page.locator("#canvas").boundingBox();
  const left = { x: box.x + box.width * 0.2, y: box.y + box.height * 0.7, id: 1 };
  const right = { x: box.x + box.width * 0.68, y: box.y + box.height * 0.3, id: 2 };
  const before = await pose(page);
  if (!before) throw new Error("the map reports no camera");
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [left] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [left, right] });
  const kSteps = 5, kStepPx = 20;
  const expectedTurn = (kSteps * kStepPx / box.width) * 180;
  let turned = 0, last = before;
  const addTurn = async () => {
    const now = await pose(page);
    turned += turn(last, now);
    last = now;
  };
  for (let i = 1; i <= kSteps; ++i) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [
      { ...left, y: left.y - 8 * i }, { ...right, x: right.x + kStepPx * i }] });
    await frames(page, 1);
    await addTurn();
  }
  // The right finger now rests: a couple more frames must not turn the view any further.
  await frames(page, 2);
  await addTurn();
  let end = await pose(page);
  if (walkUntil > 0) {
    end = await page.waitForFunction(([from, stride]) => {
      const now = window.spawnfield.cameraPose();
      return now && Math.hypot(now.x - from.x, now.z - from.z) >= stride && now;
    }, [before, walkUntil], { timeout: 15_000, polling: "raf" }).then((h) => h.jsonValue())
      .catch(async () => pose(page));
  } else {
    await frames(page, 20);
    end = await pose(page);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  return { turnedDegrees: turned, expectedDegrees: expectedTurn, walkedMetres: walked(before, end),
    widthPx: box.width };
}

// The fingers walk the player and turn the view, each by what it should.
async function playByTouch(phone, label) {
  const kStride = 0.3;
  const r = await twoFingers(phone, { walkUntil: kStride });
  phone.figures[label] = r;
  step(phone.run, `${label}: the view turned ${r.turnedDegrees.toFixed(1)} degrees (expected ` +
    `${r.expectedDegrees.toFixed(1)}), the player walked ${r.walkedMetres.toFixed(2)} m`);
  if (!(Math.abs(r.turnedDegrees - r.expectedDegrees) <= 0.1 * r.expectedDegrees))
    phone.problems.push(`${label}: the right finger turned the view ${r.turnedDegrees.toFixed(1)} ` +
      `degrees, not about ${r.expectedDegrees.toFixed(1)}`);
  if (!(r.walkedMetres >= kStride))
    phone.problems.push(`${label}: the left finger on the stick did not walk the player ` +
      `(${r.walkedMetres} m)`);
}

// A finger on the GUNS mode button brings up the guns' controls, FIRE among them.
async function takeGuns(phone) {
  const at = await phone.page.evaluate(() => window.spawnfield.elementAt("Default Gun Button"));
  if (!at) {
    phone.problems.push("no GUNS mode button on the map");
    return;
  }
  await phone.page.touchscreen.tap(at.x, at.y);
  await frames(phone.page, 5);
}

// The fire button is wide enough for a thumb: about 9 mm, 60 CSS pixels, or more.
async function thumbSized(phone) {
  const kThumbPx = 60;
  await takeGuns(phone);
  const fire = await phone.page.evaluate(() => window.spawnfield.elementBox("Fire Button"));
  phone.figures.fireButtonCssPx = fire && Math.round(Math.min(fire.width, fire.height));
  step(phone.run, `FIRE is ${phone.figures.fireButtonCssPx} CSS px across`);
  if (!fire || Math.min(fire.width, fire.height) < kThumbPx)
    phone.problems.push(`FIRE is ${phone.figures.fireButtonCssPx} CSS px across, under ${kThumbPx}`);
}

async function endChecks(phone) {
  const { page } = phone;
  const errors = await page.evaluate(() => window.spawnfield.errors);
  for (const e of errors) if (!expected(e) && !phone.problems.some((p) => p.includes(e)))
    phone.problems.push(`game error: ${e}`);
  if ((await page.evaluate(() => window.spawnfield.state)) !== "running") phone.problems.push("the game stopped");
}

// Held in landscape from the start.
async function landscapeRun(phone, url) {
  const { page, run } = phone;
  const t0 = await startGame(phone, url);
  await waitForScene(phone, { name: "GameMenu" }, "menu", kMenuMs);
  phone.figures.menuMs = Date.now() - t0;
  step(run, `menu after ${phone.figures.menuMs} ms from opening the page`);
  await page.screenshot({ path: path.join(out, `${run}-menu.png`) });
  const map = await openMap(phone, t0);
  // Opening a map saves the preferences; the page copies them to IndexedDB.
  await page.waitForFunction(() => window.spawnfield.persisted > 0, null, { timeout: 30_000 });
  await playByTouch(phone, "twoFingers");
  await thumbSized(phone);
  await frames(page, 10);
  await page.screenshot({ path: path.join(out, `${run}-map.png`) });
  await endChecks(phone);

  step(run, "reloading: the saved preferences must come back from IndexedDB");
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
    phone.problems.push(`preferences not kept across the reload: ${JSON.stringify(prefs)}`);
}

// The touch rig's yard, opened from the menu's button: the fingers walk the rig and turn its
// view, the drone button hands them to the drone, whose view then walks and turns as well, and
// the button again brings the view back to the rig.
async function rigRun(phone, url) {
  const { page, run } = phone;
  await startGame(phone, url);
  await waitForScene(phone, { name: "GameMenu" }, "menu", kMenuMs);
  const tapOn = async (name) => {
    const at = await page.waitForFunction((n) => window.spawnfield.elementAt(n), name,
      { timeout: 30_000, polling: 100 }).then((h) => h.jsonValue());
    step(run, `tapping "${name}" at ${Math.round(at.x)}, ${Math.round(at.y)}`);
    await page.touchscreen.tap(at.x, at.y);
  };
  await frames(page, 10);
  await tapOn("Rig Yard Button");
  // The tap shows the loading bar at once; on a machine too busy to take it the first time
  // (the bar does not show), the player taps again.
  const loading = () => page.waitForFunction(() => window.spawnfield.elementAt("Loading View"),
    null, { timeout: 10_000, polling: 100 }).then(() => true).catch(() => false);
  if (!(await loading())) {
    step(run, "no loading bar after the tap: tapping again");
    await tapOn("Rig Yard Button");
  }
  await waitForScene(phone, { name: "Rig_Yard" }, "rig yard", kMapMs);
  await frames(page, 30);
  await playByTouch(phone, "rigTwoFingers");
  await page.screenshot({ path: path.join(out, `${run}-yard.png`) });
  const onFoot = await pose(page);
  await tapOn("Drone Button");
  await frames(page, 5);
  const flying = await pose(page);
  if (!(flying && (walked(onFoot, flying) > 0.5 || Math.abs(flying.y - onFoot.y) > 0.5)))
    phone.problems.push(`the drone button did not show the drone's view (${JSON.stringify(flying)})`);
  await playByTouch(phone, "droneTwoFingers");
  await page.screenshot({ path: path.join(out, `${run}-drone.png`) });
  await tapOn("Drone Button");
  await frames(page, 5);
  const back = await pose(page);
  if (!(back && walked(onFoot, back) < 0.5))
    phone.problems.push(`the drone button did not bring the view back to the rig (${JSON.stringify(back)})`);
  await endChecks(phone);
}

// Held upright: the cover must be up and the game paused behind it; returns false (with the
// problem noted) when it is not.
async function expectCovered(phone, where) {
  const { page, run } = phone;
  const covered = await page.waitForFunction((cover) => {
    const c = window.spawnfield.clock();
    return window.spawnfield.elementAt(cover) !== null && c && c.timeScale === 0;
  }, kCover, { timeout: kTurnMs, polling: "raf" }).then(() => true).catch(() => false);
  if (!covered) {
    phone.problems.push(`${where}, held upright: no "turn your phone" cover holds the game ` +
      `(cover ${JSON.stringify(await page.evaluate((c) => window.spawnfield.elementAt(c), kCover))}, ` +
      `clock ${JSON.stringify(await clock(page))})`);
    await page.screenshot({ path: path.join(out, `${run}-${where}.png`) });
    return false;
  }
  const before = await clock(page);
  await frames(page, 20);
  const after = await clock(page);
  if (after.gameTime !== before.gameTime || after.timeScale !== 0)
    phone.problems.push(`${where}, held upright: the game played on behind the cover ` +
      `(${before.gameTime} s, then ${after.gameTime} s at scale ${after.timeScale})`);
  await page.screenshot({ path: path.join(out, `${run}-${where}.png`) });
  step(run, `${where}: covered, the game paused at ${after.gameTime.toFixed(2)} s of play`);
  return true;
}

// Turned to landscape: the cover goes and the game plays on.
async function turnToLandscape(phone, where) {
  const { page, run } = phone;
  await page.setViewportSize(kLandscape);
  const on = await page.waitForFunction((cover) => {
    const c = window.spawnfield.clock();
    return window.spawnfield.elementAt(cover) === null && c && c.timeScale > 0;
  }, kCover, { timeout: kTurnMs, polling: "raf" }).then(() => true).catch(() => false);
  if (!on) throw new Error(`${where}: turned to landscape, the game did not play on ` +
    `(clock ${JSON.stringify(await clock(page))})`);
  step(run, `${where}: turned to landscape, the game plays on`);
}

async function uprightRun(phone, url) {
  const { page, run } = phone;
  const t0 = await startGame(phone, url);
  // The loading screen waits behind the cover.
  if (!(await expectCovered(phone, "loading"))) return;
  await turnToLandscape(phone, "loading");
  await waitForScene(phone, { name: "GameMenu" }, "menu", kMenuMs);
  phone.figures.menuMs = Date.now() - t0;
  await frames(page, 10);

  // At the menu: upright again, a tap on the map button reaches nothing under the cover.
  await page.setViewportSize(kUpright);
  await expectCovered(phone, "menu");
  const button = `Map Button ${kMapButton}`;
  const at = await page.evaluate((name) => window.spawnfield.elementAt(name), button);
  if (at) {
    await page.touchscreen.tap(at.x, at.y);
    await frames(page, 30);
    const scene = await page.evaluate(() => window.spawnfield.scene);
    if (scene !== "GameMenu") phone.problems.push(`a tap on the cover reached "${button}": ${scene} opened`);
  }
  await turnToLandscape(phone, "menu");
  await frames(page, 5);
  await openMap(phone, t0);

  // On the map, upright: the fingers move nothing, then, turned, they walk and turn.
  await takeGuns(phone);
  await frames(page, 10);
  await page.setViewportSize(kUpright);
  if (await expectCovered(phone, "map")) {
    // What the cover keeps from the player: the landscape layout shrunk onto the upright screen.
    const fire = await page.evaluate(() => window.spawnfield.elementBox("Fire Button"));
    phone.figures.fireButtonUnderTheCoverCssPx = fire && Math.round(Math.min(fire.width, fire.height));
    const held = await twoFingers(phone);
    phone.figures.twoFingersUnderTheCover = held;
    if (Math.abs(held.turnedDegrees) > 0.01 || held.walkedMetres > 0.01)
      phone.problems.push(`held upright, the fingers under the cover turned the view ` +
        `${held.turnedDegrees} degrees and walked ${held.walkedMetres} m`);
    step(run, `map: two fingers under the cover turned ${held.turnedDegrees.toFixed(2)} degrees ` +
      `and walked ${held.walkedMetres.toFixed(2)} m`);
  }
  await turnToLandscape(phone, "map");
  await frames(page, 5);
  await playByTouch(phone, "twoFingersTurned");
  await thumbSized(phone);
  await frames(page, 10);
  await page.screenshot({ path: path.join(out, `${run}-map-turned.png`) });
  await endChecks(phone);
}

async function main() {
  mkdirSync(out, { recursive: true });
  const { server, url } = await serveSite(site);
  const args = [...chromiumArgs(), "--autoplay-policy=user-gesture-required"];
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
  const problems = [];
  const figures = {};
  const runs = [["landscape", kLandscape, landscapeRun], ["upright", kUpright, uprightRun],
    ["rig", kLandscape, rigRun]];
  try {
    for (const [run, viewport, body] of runs) {
      const phone = await openPhone(browser, run, viewport);
      try {
        await body(phone, url);
      } catch (e) {
        phone.problems.push(`stopped: ${e.message}`);
      } finally {
        writeFileSync(path.join(out, `${run}-console.log`), phone.consoleLines.join("\n") + "\n");
        figures[run] = phone.figures;
        problems.push(...phone.problems.map((p) => `${run}: ${p}`));
        await phone.context.close();
      }
    }
  } finally {
    writeFileSync(path.join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
    await browser.close();
    server.close();
  }
  if (problems.length) {
    for (const p of problems) console.error(`web-test: ${p}`);
    throw new Error(`${problems.length} unexpected problem(s); the consoles are in ${out}/*-console.log`);
  }
  console.log(`web-test: passed in both orientations and the rig's yard: screenshots, consoles and figures in ${out}`);
}

main().catch((e) => {
  console.error(`web-test: FAILED: ${e.message}`);
  process.exit(1);
});
