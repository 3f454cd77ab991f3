// The page in a real browser, as a phone player meets it: headless chromium loads the built page
// (build/web/page) from a local server; the app's manifest is valid and installable and the
// service worker keeps the build. Then the network goes (the browser's own offline emulation),
// the page is reloaded from its offline copy, and the first level is played to the win: a pair
// dragged off with real mouse events shows 10 money and starts the sound, each move asks the
// phone to vibrate until the settings switch vibration off, after which no move does; the second
// session is played with touches. A reload, still offline, brings back the money on the next
// level. Putting the tab in the background pauses the game, and showing it resumes it. A new
// build on the server is announced and taken at the next start, its old cache dropped. No page
// error, no console error, no GPU stall warning and no GL error may show on the way. The page's
// download sizes are held to their budgets. Screenshots and figures go to the output folder.
// A second test opens the page as a new player's phone (390 x 844, touch, pixel ratio 3) and plays
// the first move the tutorial's hand shows.
//
//   node tests/web/browser.test.mjs <page folder> <output folder>
//
// The browser is $CHROMIUM, else chromium found on PATH; the driver (puppeteer-core) comes from
// $PAIRHOP_NODE_MODULES, which scripts/web fills from tests/web/package-lock.json.
import test from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium, loadPuppeteer } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!pageDir || !outDir) {
  console.error('usage: node browser.test.mjs <page folder> <output folder>');
  process.exit(2);
}
const puppeteer = loadPuppeteer();
const { startServer } = await import(join(here, '../../app/web/serve.mjs'));

// What a phone downloads, gzipped as a web host sends it: the program alone, and every file.
const kMiB = 1024 * 1024;
const kWasmBudget = 1.0 * kMiB;
const kPageBudget = 1.8 * kMiB;

// The first level's solution, as the level01 scenario plays it: one list of moves per session.
function levelMoves() {
  const sessions = [[]];
  let from = null;
  for (const raw of readFileSync(join(here, '../scenarios/level01.scn'), 'utf8').split('\n')) {
    const [word, arg] = raw.trim().split(/\s+/);
    if (word === 'down') from = arg;
    if (word === 'drag') sessions[sessions.length - 1].push([from, arg]);
    if (word === 'seconds' && sessions[sessions.length - 1].length) sessions.push([]);
  }
  return sessions.filter((s) => s.length);
}

const percentile = (list, p) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
};

test('the page installs, plays offline in a headless browser and keeps its progress', async (t) => {
  mkdirSync(outDir, { recursive: true });
  // Served from a copy, so the test can put a new build on the server.
  const served = mkdtempSync(join(tmpdir(), 'pairhop-page-'));
  cpSync(pageDir, served, { recursive: true });
  const { server, url } = await startServer(served);
  // As on a phone: sound may start only after the player touches the page.
  const browser = await launchChromium(puppeteer, ['--autoplay-policy=user-gesture-required']);
  const problems = [];
  try {
    // A phone-sized page with touch, whose vibration is recorded (each call's pattern, in order)
    // and whose errors and warnings are watched.
    const openPage = async () => {
      const opened = await browser.newPage();
      await opened.setViewport({ width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true });
      await opened.evaluateOnNewDocument(() => {
        window.vibrations = [];
        navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
      });
      opened.on('pageerror', (e) => problems.push('page error: ' + e.message));
      opened.on('console', (m) => {
        const text = m.text();
        if (m.type() === 'error' || /GL_INVALID|WebGL: |Feedback loop|GL ERROR|GPU stall/i.test(text))
          problems.push(`console ${m.type()}: ${text}`);
      });
      return opened;
    };
    let page = await openPage();
    const cdp = await page.createCDPSession();

    const value = (target) => page.evaluate((x) => pairhop.value(x), target);
    const point = (object) => page.evaluate((x) => pairhop.point(x), object);
    const frames = (n) => page.evaluate((count) => new Promise((done) => {
      const step = () => (--count <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
    const until = async (what, check, timeout = 30000) => {
      const end = Date.now() + timeout;
      let last;
      while (Date.now() < end) {
        // The page may load itself again meanwhile (taking a new build): ask the next one.
        last = await check().catch((e) => {
          if (/context was destroyed|navigation/i.test(e.message)) return e.message;
          throw e;
        });
        if (last === true) return;
        await new Promise((r) => setTimeout(r, 50));
      }
      assert.fail(`timed out waiting for ${what} (last answer ${JSON.stringify(last)})`);
    };
    const openLevel = async () => {
      await until('the first frame', () => page.evaluate(() => !!window.pairhop && pairhop.figures.firstFrame > 0), 60000);
      await until('the board', async () => (await value('GridManager.isGameStarted')) === true, 60000);
    };
    const where = async (object) => {
      const p = await point(object);
      assert.ok(Array.isArray(p), `${object} has no place on screen: ${JSON.stringify(p)}`);
      return { x: p[0], y: p[1] };
    };
    const mouseDrag = async (a, b, shot) => {
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await frames(3);
      await page.mouse.move(b.x, b.y, { steps: 4 });
      await frames(3);
      if (shot) await page.screenshot({ path: join(outDir, shot) });  // the pair selected
      await page.mouse.up();
    };
    const touchDrag = async (a, b) => {
      await page.touchscreen.touchStart(a.x, a.y);
      await frames(3);
      await page.touchscreen.touchMove((a.x + b.x) / 2, (a.y + b.y) / 2);
      await page.touchscreen.touchMove(b.x, b.y);
      await frames(3);
      await page.touchscreen.touchEnd();
    };
    const tap = async (object) => {
      const p = await where(object);
      await page.touchscreen.touchStart(p.x, p.y);
      await frames(2);
      await page.touchscreen.touchEnd();
      await frames(2);
    };
    const play = async ([from, to], drag, shot) => {
      await drag(await where(from), await where(to), shot);
      await until(`${from} to leave`, async () => (await value(`GridControl@${from}.withCharacter`)) === false);
    };
    const vibrations = () => page.evaluate(() => window.vibrations.length);
    const saved = () => page.evaluate(() => JSON.parse(localStorage.getItem('pairhop.prefs.json') || '{}').values || {});
    const offlineCopy = () => page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('pairhop-'));
      const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
      return { names, files, worker: navigator.serviceWorker.controller?.state || null };
    });
    const buildFiles = readdirSync(pageDir).filter((f) => f !== 'sw.js').length;

    // The steps play on one page in order, so once one fails the rest only skip.
    let broken = false;
    const step = (name, body) => t.test(name, { skip: broken && 'an earlier step failed' }, async () => {
      try {
        await body();
      } catch (e) {
        broken = true;
        throw e;
      }
    });

    const load = {};
    await step('the page loads, fills the window sharply, is installable and keeps itself offline', async () => {
      await page.goto(url);
      await openLevel();
      load.online = await page.evaluate(() => pairhop.figures.firstFrame);
      const shape = await page.evaluate(() => ({
        canvas: [canvas.width, canvas.height], window: [innerWidth, innerHeight], ratio: devicePixelRatio,
        loading: getComputedStyle(document.getElementById('loading')).visibility,
        bar: document.getElementById('fill').style.width }));
      assert.deepEqual(shape.canvas, shape.window.map((n) => Math.round(n * shape.ratio)));
      assert.equal(shape.loading, 'hidden');  // the loading bar faded out after the first frame
      assert.equal(shape.bar, '100%');  // after counting every byte of both downloads
      // Round the canvas the page wears the level's ground, as the bars beside a wide picture do.
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
        'rgb(227, 244, 236)');
      assert.equal(await value('Text@Amount.text'), '0');

      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, []);
      assert.match(manifest.url, /manifest\.webmanifest$/);
      const app = JSON.parse(manifest.data);
      assert.equal(app.display, 'standalone');
      assert.equal(app.orientation, 'portrait');
      assert.deepEqual(app.icons.map((i) => i.sizes), ['192x192', '512x512']);
      await until('the service worker to keep every file of the build', async () => {
        const copy = await offlineCopy();
        return copy.worker === 'activated' && copy.files === buildFiles || copy;
      });
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    });

    await step('in the background the game pauses, and resumes when shown again', async () => {
      const other = await browser.newPage();
      await other.bringToFront();
      await until('the page to be hidden', () => page.evaluate(() => document.visibilityState === 'hidden'), 5000);
      assert.equal(await value('LivesManager.applicationWasPaused'), true);
      await page.bringToFront();
      await other.close();
      await until('the page to be shown', () => page.evaluate(() => document.visibilityState === 'visible'), 5000);
      assert.equal(await value('LivesManager.applicationWasPaused'), false);
    });

    await step('offline, a reload starts the first level from the offline copy', async () => {
      await page.setOfflineMode(true);
      const fromWorker = [];
      const note = (r) => fromWorker.push([new URL(r.url()).pathname, r.fromServiceWorker()]);
      page.on('response', note);
      await page.reload();
      await openLevel();
      page.off('response', note);
      load.firstFrame = await page.evaluate(() => pairhop.figures.firstFrame);
      load.level = await page.evaluate(() => performance.now());
      for (const name of ['/', '/pairhop.js', '/pairhop.wasm', '/pairhop.data'])
        assert.deepEqual(fromWorker.find(([path]) => path === name), [name, true]);
      assert.equal(await value('DataManager.buildLvIndex'), 1);
    });

    const sessions = levelMoves();
    await step('a pair dragged with the mouse hops off, shows 10 money, starts the sound and vibrates', async () => {
      // A browser starts the page's sound suspended until the player's first input; headless
      // chromium lets it run, so the test suspends it as a phone's browser would.
      await page.evaluate(() => Module.SDL2.audioContext.suspend());
      await until('the sound to wait', async () =>
        (await page.evaluate(() => Module.SDL2.audioContext.state)) === 'suspended', 5000);
      assert.equal(await vibrations(), 0);
      await play(sessions[0][0], mouseDrag, 'level01-drag.png');
      await until('the money to show 10', async () => (await value('Text@Amount.text')) === '10');
      const patterns = await page.evaluate(() => window.vibrations);
      assert.ok(patterns.length > 0, 'the move asked for no vibration');
      for (const p of patterns) assert.ok(Array.isArray(p) && p.length > 0 && p.every((ms) => ms > 0), JSON.stringify(p));
      // Three seconds of the first level's board for the figures.
      await frames(180);
      load.frames = await page.evaluate(() => ({ work: pairhop.figures.work.slice(-180),
                                                 interval: pairhop.figures.interval.slice(-180) }));
      await until('the sound to start', async () =>
        (await page.evaluate(() => Module.SDL2.audioContext.state)) === 'running', 5000);
      await page.screenshot({ path: join(outDir, 'level01-pair.png') });
    });

    let earned = 0;
    await step('vibration switched off, the rest of the level (its second session by touch) wins silently and saves', async () => {
      for (const move of sessions[0].slice(1)) await play(move, mouseDrag);
      await tap('SettingsButton');
      await until('the settings to fold out', async () => (await value('GameSetting.ifSettingShow')) === true);
      await tap('VibrationButton');
      await until('vibration off', async () => (await value('DataManager.m_isVibrationOff')) === true);
      const before = await vibrations();
      for (let s = 1; s < sessions.length; ++s) {
        await until(`session ${s + 1}`, async () => (await value('LevelManager.currentSessionCount')) === s + 1 &&
                                                    (await value('GridManager.isGameStarted')) === true);
        for (const move of sessions[s]) await play(move, touchDrag);
      }
      await until('the win', async () => (await value('GameManager.isLevelWon')) === true);
      assert.equal(await vibrations(), before, 'a vibration was asked for with vibration off');
      earned = await value('MoneyManager.levelEarned_Money');
      assert.ok(earned >= 10, `the level earned ${earned}`);
      await until('the saved money and switch in the page storage', async () => {
        const values = await saved();
        return values.currentMoney?.int === earned && values.Vibration?.int === 1 || values;
      });
      await frames(90);  // the win panel comes up
      await page.screenshot({ path: join(outDir, 'level01-won.png') });
    });

    await step('a reload, still offline, keeps the money and goes on with the next level', async () => {
      await page.reload();
      await openLevel();
      assert.equal(await value('DataManager.buildLvIndex'), 2);
      assert.equal(await value('DataManager.currentMoney'), earned);
      assert.equal(await value('DataManager.m_isVibrationOff'), true);
      await until('the saved money to show', async () => (await value('Text@Amount.text')) === String(earned));
      await page.screenshot({ path: join(outDir, 'level02.png') });
    });

    await step('a new build on the server is announced, and taken at the next start', async () => {
      await page.setOfflineMode(false);
      const before = await offlineCopy();
      const worker = join(served, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const kVersion = '[^']*'/, "const kVersion = 'next'"));
      await page.reload();
      await openLevel();
      // The page asks for a newer build when it goes to the background, as a player switching
      // apps sends it.
      const other = await browser.newPage();
      await other.bringToFront();
      await new Promise((r) => setTimeout(r, 1500));
      await page.bringToFront();
      await other.close();
      await until('the notice', () => page.evaluate(() => document.getElementById('update').classList.contains('shown')));
      assert.match(await page.evaluate(() => document.getElementById('update').textContent), /new version .* ready/);
      assert.deepEqual((await offlineCopy()).names.sort(), [...before.names, 'pairhop-next'].sort());
      // The game's next start: its only page closed, and opened again.
      await page.close();
      page = await openPage();
      await page.goto(url);
      await openLevel();
      const copy = await offlineCopy();
      assert.deepEqual(copy.names, ['pairhop-next']);
      assert.equal(copy.worker, 'activated');
      assert.equal(await page.evaluate(() => document.getElementById('update').classList.contains('shown')), false);
    });

    await step('no GL error, no page error and no GPU stall on the way', async () => {
      assert.deepEqual(await page.evaluate(() => pairhop.glErrors()), []);
      assert.deepEqual(problems, []);
    });

    // The download, gzipped as a web host sends it, against its budget.
    const sizes = Object.fromEntries(readdirSync(pageDir).map((f) => [f, gzipSync(readFileSync(join(pageDir, f)), { level: 9 }).length]));
    const total = Object.values(sizes).reduce((a, b) => a + b, 0);
    await step('the download keeps to its budget', async () => {
      assert.ok(sizes['pairhop.wasm'] <= kWasmBudget, `pairhop.wasm is ${sizes['pairhop.wasm']} bytes gzipped, over ${kWasmBudget}`);
      assert.ok(total <= kPageBudget, `the page is ${total} bytes gzipped, over ${kPageBudget}`);
    });

    if (broken) return;
    // How the page did in this browser (figures for the record, not limits): from the start of
    // navigation to the first frame (online on the first visit, and from the offline copy) and to
    // the playable board, three seconds of the first level's frames (work: the game's share of a
    // frame; interval: frame to frame), and the download.
    const { work, interval } = load.frames;
    const figures = {
      firstFrameMs: Math.round(load.firstFrame), firstVisitFirstFrameMs: Math.round(load.online),
      levelReadyMs: Math.round(load.level),
      workP50Ms: +percentile(work, 0.5).toFixed(2), workP95Ms: +percentile(work, 0.95).toFixed(2),
      intervalP50Ms: +percentile(interval, 0.5).toFixed(2), intervalP95Ms: +percentile(interval, 0.95).toFixed(2),
      gzipBytes: { ...sizes, all: total },
    };
    writeFileSync(join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('browser figures: ' + JSON.stringify(figures));
  } finally {
    await browser.close();
    server.close();
    rmSync(served, { recursive: true, force: true });
  }
});

// A new player on a phone-shaped page (390 x 844 CSS pixels, touch, device pixel ratio 3, its own
// storage): the first level shows the hand of its first move, and that move, touched where the
// hand shows it, makes the first group, which puts the hand away for good.
test('a new player on a phone is shown the first move and plays it by touch', async () => {
  mkdirSync(outDir, { recursive: true });
  const { server, url } = await startServer(pageDir);
  const browser = await launchChromium(puppeteer);
  const problems = [];
  try {
    const context = await browser.createBrowserContext();
    const phone = await context.newPage();
    await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    phone.on('pageerror', (e) => problems.push('page error: ' + e.message));
    phone.on('console', (m) => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    const value = (target) => phone.evaluate((x) => pairhop.value(x), target);
    const until = async (what, check, timeout = 60000) => {
      const end = Date.now() + timeout;
      let last;
      while (Date.now() < end) {
        if ((last = await check()) === true) return;
        await new Promise((r) => setTimeout(r, 50));
      }
      assert.fail(`timed out waiting for ${what} (last answer ${JSON.stringify(last)})`);
    };
    const where = async (object) => {
      const p = await phone.evaluate((x) => pairhop.point(x), object);
      assert.ok(Array.isArray(p), `${object} has no place on screen: ${JSON.stringify(p)}`);
      return { x: p[0], y: p[1] };
    };
    await phone.goto(url);
    await until('the first frame', () => phone.evaluate(() => !!window.pairhop && pairhop.figures.firstFrame > 0));
    await until('the hand', async () => (await value('Tutorial.isHandShown')) === true);
    await phone.screenshot({ path: join(outDir, 'phone-tutorial.png') });
    const from = await where('Tutorial.moveFrom');
    const to = await where('Tutorial.moveTo');
    await phone.touchscreen.touchStart(from.x, from.y);
    await new Promise((r) => setTimeout(r, 100));
    await phone.touchscreen.touchMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    await phone.touchscreen.touchMove(to.x, to.y);
    await new Promise((r) => setTimeout(r, 100));
    await phone.touchscreen.touchEnd();
    await until('the first group', async () => (await value('GridManager.CompletedSteps.size')) === 1, 10000);
    assert.equal(await value('Tutorial.isHandShown'), false);
    await until('the saved first move', () => phone.evaluate(() =>
      JSON.parse(localStorage.getItem('pairhop.prefs.json') || '{}').values?.['Tutorial.firstMoveDone']?.int === 1), 10000);
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});

// A damaged save in the page's storage (its first entry a number no double holds, the level and
// money after it) is kept under a key of its own exactly as it was, and the game plays on with
// what it held.
test('a damaged save is kept aside and the game goes on with what it held', async () => {
  const { server, url } = await startServer(pageDir);
  const browser = await launchChromium(puppeteer, []);
  const damaged = '{"format": "pairhop-prefs", "values": {"a": {"float": 1e400}, ' +
                  '"buildLvIndex": {"int": 7}, "currentMoney": {"int": 900}}, "version": 1}';
  try {
    const page = await browser.newPage();
    await page.goto(new URL('no-such-page', url).href);  // the site's storage, without the game
    await page.evaluate((text) => { localStorage.clear(); localStorage.setItem('pairhop.prefs.json', text); }, damaged);
    await page.goto(url);
    const value = (target) => page.evaluate((x) => pairhop.value(x), target);
    const end = Date.now() + 60000;
    const ready = () => page.evaluate(() => !!window.pairhop && pairhop.figures.firstFrame > 0);
    while (Date.now() < end && !(await ready())) await new Promise((r) => setTimeout(r, 100));
    while (Date.now() < end && (await value('GridManager.isGameStarted')) !== true)
      await new Promise((r) => setTimeout(r, 100));
    assert.equal(await value('DataManager.buildLvIndex'), 7);
    assert.equal(await value('DataManager.currentMoney'), 900);
    const stored = await page.evaluate(() => ({
      kept: localStorage.getItem('pairhop.prefs.json.corrupt-1'),
      saved: JSON.parse(localStorage.getItem('pairhop.prefs.json')).values }));
    assert.equal(stored.kept, damaged);
    assert.equal(stored.saved.currentMoney.int, 900);
  } finally {
    await browser.close();
    server.close();
  }
});
