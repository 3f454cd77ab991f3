// The page audited as a phone would install it: Chromium's own installability report has nothing
// to say, and Lighthouse (run on the local chromium, at its mobile settings) scores its
// accessibility and best practices at 90 or more. The performance score and its timings are
// written to the output folder (audit.json) for docs/modules/web.md, not held to a limit. Before
// that, the page is drawn as an installed app shows on a phone, the whole screen its own (no
// browser bars): 390 x 844 points at three pixels a point, with a notch's and a home bar's safe
// areas, which the game keeps clear (installed-*.png in the output folder; the docs' pictures
// come from there).
//
//   node tests/web/audit.test.mjs <page folder> <output folder>
import test from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium, loadPuppeteer } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!pageDir || !outDir) {
  console.error('usage: node audit.test.mjs <page folder> <output folder>');
  process.exit(2);
}
const puppeteer = loadPuppeteer();
const { startServer } = await import(join(here, '../../app/web/serve.mjs'));
// Lighthouse, from the same folder as the driver (tests/web/package-lock.json).
const lighthousePath = createRequire(join(process.env.PAIRHOP_NODE_MODULES, 'x.js')).resolve('lighthouse');
const { default: lighthouse } = await import(pathToFileURL(lighthousePath).href);

// A phone with a notch: the insets a browser reports for it in portrait.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kInsets = { top: 47, bottom: 34, left: 0, right: 0 };

test('the page passes a browser audit and draws as an installed app', async (t) => {
  mkdirSync(outDir, { recursive: true });
  const { server, url } = await startServer(pageDir);
  const browser = await launchChromium(puppeteer);
  try {
    await t.test('installed on a phone, the game keeps inside the safe area', async () => {
      const page = await browser.newPage();
      await page.setViewport(kPhone);
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: kInsets });
      await page.goto(url);
      await page.waitForFunction(() => window.pairhop && pairhop.figures.firstFrame > 0, { timeout: 60000, polling: 50 });
      await page.waitForFunction(() => pairhop.value('GridManager.isGameStarted') === true, { timeout: 60000, polling: 50 });
      const box = await page.evaluate(() => {
        const r = canvas.getBoundingClientRect();
        return { top: r.top, bottom: innerHeight - r.bottom, left: r.left, right: innerWidth - r.right,
                 pixels: [canvas.width, canvas.height], size: [r.width, r.height] };
      });
      assert.deepEqual({ top: box.top, bottom: box.bottom, left: box.left, right: box.right }, kInsets);
      assert.deepEqual(box.pixels, box.size.map((n) => Math.round(n * kPhone.deviceScaleFactor)));
      // The HUD's top row lies below the notch, its bottom buttons above the home bar.
      for (const name of ['SettingsButton', 'Amount']) {
        const [, y] = await page.evaluate((n) => pairhop.point(n), name);
        assert.ok(y > kInsets.top && y < kPhone.height - kInsets.bottom, `${name} at ${y}`);
      }
      await page.waitForFunction(() => new Promise((done) => setTimeout(() => done(true), 1500)));
      await page.screenshot({ path: join(outDir, 'installed-level01.png') });
      const [x, y] = await page.evaluate(() => pairhop.point('SettingsButton'));
      await page.touchscreen.tap(x, y);
      await page.waitForFunction(() => pairhop.value('GameSetting.ifSettingShow') === true, { timeout: 10000, polling: 50 });
      await page.waitForFunction(() => new Promise((done) => setTimeout(() => done(true), 1000)));
      await page.screenshot({ path: join(outDir, 'installed-settings.png') });
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      await page.close();
    });

    await t.test('Lighthouse at mobile settings: accessibility and best practices at 90 or more', async () => {
      const { port } = new URL(browser.wsEndpoint());
      const run = await lighthouse(url, {
        port: Number(port), output: 'json', logLevel: 'error',
        onlyCategories: ['performance', 'accessibility', 'best-practices'],
      });
      const report = run.lhr;
      assert.equal(report.runtimeError, undefined, JSON.stringify(report.runtimeError));
      const failing = (category) => report.categories[category].auditRefs
        .map((ref) => report.audits[ref.id])
        .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative')
        .map((a) => `${a.id} ${a.score}`);
      const score = (category) => Math.round(100 * report.categories[category].score);
      const timing = (id) => Math.round(report.audits[id].numericValue);
      const figures = {
        lighthouse: report.lighthouseVersion, browser: report.environment.hostUserAgent,
        performance: score('performance'), accessibility: score('accessibility'),
        bestPractices: score('best-practices'),
        firstContentfulPaintMs: timing('first-contentful-paint'), largestContentfulPaintMs: timing('largest-contentful-paint'),
        speedIndexMs: timing('speed-index'), totalBlockingTimeMs: timing('total-blocking-time'),
        timeToInteractiveMs: timing('interactive'), cumulativeLayoutShift: report.audits['cumulative-layout-shift'].numericValue,
        warnings: report.runWarnings,
        // A timing Lighthouse could not take, with its reason: without a largest contentful
        // paint (the game draws only into its canvas, which that figure does not count, so it is
        // the loading screen's, which fades out after the first frame) the score is 0.
        notMeasured: Object.fromEntries(['first-contentful-paint', 'largest-contentful-paint',
          'speed-index', 'total-blocking-time', 'interactive']
          .filter((id) => report.audits[id].errorMessage)
          .map((id) => [id, report.audits[id].errorMessage])),
      };
      writeFileSync(join(outDir, 'audit.json'), JSON.stringify(figures, null, 2) + '\n');
      console.log('audit figures: ' + JSON.stringify(figures));
      assert.ok(figures.accessibility >= 90, `accessibility ${figures.accessibility}: ${failing('accessibility')}`);
      assert.ok(figures.bestPractices >= 90, `best practices ${figures.bestPractices}: ${failing('best-practices')}`);
    });
  } finally {
    await browser.close();
    server.close();
  }
});
