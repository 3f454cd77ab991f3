// The page in a real browser: headless chromium loads the built page (build/web/page) from a local
// server, the first level comes up, a pair is dragged off with real mouse events and the money
// shows 10; the rest of the level is played (its second session with touches), which saves the
// money; a reload brings back the money and goes on with the next level. No page error, no error
// line and no GL error may show on the way. Screenshots and the page's frame figures go to the output folder.
// A second test opens the page as a new player's phone (390 x 844, touch, pixel ratio 3) and plays
// the first move the tutorial's hand shows.
//
//   node tests/web/browser.test.mjs <page folder> <output folder>
//
// The browser is $CHROMIUM, else chromium found on PATH; the driver (puppeteer-core) comes from
// $PAIRHOP_NODE_MODULES, which scripts/web fills from tests/web/package-lock.json.
import test from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, loadPuppeteer } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!pageDir || !outDir) {
  console.error('usage: node browser.test.mjs <page folder> <output folder>');
  process.exit(2);
}
const puppeteer = loadPuppeteer();
const { startServer } = await import(join(here, '../../app/web/serve.mjs'));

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

test('the page plays in a headless browser and keeps its progress', async (t) => {
  mkdirSync(outDir, { recursive: true });
  const { server, url } = await startServer(pageDir);
  // As on a phone: sound may start only after the player touches the page.
  const browser = await launchChromium(puppeteer, ['--autoplay-policy=user-gesture-required']);
  const problems = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true });
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => {
      const text = m.text();
      if (m.type() === 'error' || /GL_INVALID|WebGL: |Feedback loop|GL ERROR/i.test(text))
        problems.push(`console ${m.type()}: ${text}`);
    });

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
        last = await check();
        if (last === true) return;
        await new Promise((r) => setTimeout(r, 50));
      }
      assert.fail(`timed out waiting for ${what} (last answer ${JSON.stringify(last)})`);
    };
    const openLevel = async () => {
      await until('the first frame', () => page.evaluate(() => !!window.pairhop && pairhop.figures.firstFrame > 0), 60000);
      await until('the board', async () => (await value('GridManager.isGameStarted')) === true, 60000);
    };
    const where = async (cell) => {
      const p = await point(cell);
      assert.ok(Array.isArray(p), `${cell} has no place on screen: ${JSON.stringify(p)}`);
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
    const play = async ([from, to], drag, shot) => {
      await drag(await where(from), await where(to), shot);
      await until(`${from} to leave`, async () => (await value(`GridControl@${from}.withCharacter`)) === false);
    };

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
    await step('the page loads, fills the window sharply and shows the first level', async () => {
      await page.goto(url);
      await openLevel();
      load.firstFrame = await page.evaluate(() => pairhop.figures.firstFrame);
      load.level = await page.evaluate(() => performance.now());
      const shape = await page.evaluate(() => ({
        canvas: [canvas.width, canvas.height], window: [innerWidth, innerHeight], ratio: devicePixelRatio,
        loading: getComputedStyle(document.getElementById('loading')).display,
        bar: document.getElementById('fill').style.width }));
      assert.deepEqual(shape.canvas, shape.window.map((n) => Math.round(n * shape.ratio)));
      assert.equal(shape.loading, 'none');  // the loading bar went with the first frame
      assert.equal(shape.bar, '100%');  // after counting every byte of both downloads
      // Round the canvas the page wears the level's ground, as the bars beside a wide picture do.
      assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
        'rgb(227, 244, 236)');
      assert.equal(await value('Text@Amount.text'), '0');
    });

    const sessions = levelMoves();
    await step('a pair dragged with the mouse hops off and the money shows 10; sound starts', async () => {
      // A browser starts the page's sound suspended until the player's first input; headless
      // chromium lets it run, so the test suspends it as a phone's browser would.
      await page.evaluate(() => Module.SDL2.audioContext.suspend());
      await until('the sound to wait', async () =>
        (await page.evaluate(() => Module.SDL2.audioContext.state)) === 'suspended', 5000);
      await play(sessions[0][0], mouseDrag, 'level01-drag.png');
      await until('the money to show 10', async () => (await value('Text@Amount.text')) === '10');
      // Three seconds of the first level's board for the figures.
      await frames(180);
      load.frames = await page.evaluate(() => ({ work: pairhop.figures.work.slice(-180),
                                                 interval: pairhop.figures.interval.slice(-180) }));
      await until('the sound to start', async () =>
        (await page.evaluate(() => Module.SDL2.audioContext.state)) === 'running', 5000);
      await page.screenshot({ path: join(outDir, 'level01-pair.png') });
    });

    let earned = 0;
    await step('the rest of the level, its second session by touch, wins and saves', async () => {
      for (const move of sessions[0].slice(1)) await play(move, mouseDrag);
      for (let s = 1; s < sessions.length; ++s) {
        await until(`session ${s + 1}`, async () => (await value('LevelManager.currentSessionCount')) === s + 1 &&
                                                    (await value('GridManager.isGameStarted')) === true);
        for (const move of sessions[s]) await play(move, touchDrag);
      }
      await until('the win', async () => (await value('GameManager.isLevelWon')) === true);
      earned = await value('MoneyManager.levelEarned_Money');
      assert.ok(earned >= 10, `the level earned ${earned}`);
      await until('the saved money in the page storage', () => page.evaluate((want) => {
        const saved = JSON.parse(localStorage.getItem('pairhop.prefs.json') || '{}');
        return saved.values?.currentMoney?.int === want;
      }, earned));
      await frames(90);  // the win panel comes up
      await page.screenshot({ path: join(outDir, 'level01-won.png') });
    });

    await step('a reload keeps the money and goes on with the next level', async () => {
      await page.reload();
      await openLevel();
      assert.equal(await value('DataManager.buildLvIndex'), 2);
      assert.equal(await value('DataManager.currentMoney'), earned);
      await until('the saved money to show', async () => (await value('Text@Amount.text')) === String(earned));
      await page.screenshot({ path: join(outDir, 'level02.png') });
    });

    await step('no GL error and no page error on the way', async () => {
      assert.deepEqual(await page.evaluate(() => pairhop.glErrors()), []);
      assert.deepEqual(problems, []);
    });

    if (broken) return;
    // How the page did in this browser (figures for the record, not limits): from the start of
    // navigation to the first frame and to the playable board, and three seconds of the first
    // level's frames (work: the game's share of a frame; interval: frame to frame).
    const { work, interval } = load.frames;
    const figures = {
      firstFrameMs: Math.round(load.firstFrame), levelReadyMs: Math.round(load.level),
      workP50Ms: +percentile(work, 0.5).toFixed(2), workP95Ms: +percentile(work, 0.95).toFixed(2),
      intervalP50Ms: +percentile(interval, 0.5).toFixed(2), intervalP95Ms: +percentile(interval, 0.95).toFixed(2),
    };
    writeFileSync(join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log('browser figures: ' + JSON.stringify(figures));
  } finally {
    await browser.close();
    server.close();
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
