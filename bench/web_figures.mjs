// Figures of the browser build beside the desktop build, measured in one run on one machine:
// download sizes (raw, gzip, brotli), time to the first frame, and frame times on the first level.
// Figures for the record, not limits; scripts/web-figures builds both and runs this.
//
//   node bench/web_figures.mjs <page folder> <desktop pairhop> [runs]
//
// Browser: headless chromium (software WebGL 2), a fresh profile per run, a 540 x 960 window at
// one pixel per point (the desktop window's size, as the cost is per pixel). "first frame" is from the start of navigation (download, compile, boot);
// frame times are of the first level's board at rest, once paced by the browser (60 a second:
// the game's share of each frame and the time from frame to frame) and once with the browser's
// frame limit off (frame to frame: the whole cost of a frame). Desktop: the same window size
// under SDL's offscreen driver (llvmpipe); "first frame" is a whole run of `--frames 1` (start,
// window, content, one frame, exit), the frame time that of 600 frames of the level as fast as
// they go. Each figure is the median of the runs.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const [pageArg, desktopArg, runsArg] = process.argv.slice(2);
if (!pageArg || !desktopArg) {
  console.error('usage: node bench/web_figures.mjs <page folder> <desktop pairhop> [runs]');
  process.exit(2);
}
const pageDir = resolve(pageArg), desktop = resolve(desktopArg), runs = Number(runsArg || 3);
const { launchChromium, loadPuppeteer } = await import(join(here, '../tests/web/chromium.mjs'));
const puppeteer = loadPuppeteer();
const { startServer } = await import(join(here, '../app/web/serve.mjs'));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(p * xs.length))];
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
const ms = (n) => n.toFixed(1) + ' ms';

// Sizes.
const sizes = [];
for (const name of ['pairhop.wasm', 'pairhop.js', 'pairhop.data', 'index.html']) {
  const bytes = readFileSync(join(pageDir, name));
  sizes.push({ name, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length,
               brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length });
}

// Browser.
async function browserRun(url, unlimited) {
  const browser = await launchChromium(puppeteer, unlimited ? ['--disable-frame-rate-limit', '--disable-gpu-vsync'] : []);
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    await page.goto(url);
    await page.waitForFunction(() => window.pairhop && pairhop.figures.firstFrame > 0, { timeout: 60000, polling: 50 });
    await page.waitForFunction(() => pairhop.value('GridManager.isGameStarted') === true, { timeout: 60000, polling: 50 });
    const ready = await page.evaluate(() => performance.now());
    await page.evaluate(() => new Promise((done) => setTimeout(done, 5000)));
    const f = await page.evaluate(() => ({ first: pairhop.figures.firstFrame, work: pairhop.figures.work.slice(-240),
                                           interval: pairhop.figures.interval.slice(-240) }));
    return { first: f.first, ready, workP50: percentile(f.work, 0.5), workP95: percentile(f.work, 0.95),
             intervalP50: percentile(f.interval, 0.5), intervalP95: percentile(f.interval, 0.95) };
  } finally {
    await browser.close();
  }
}

const { server, url } = await startServer(pageDir);
const paced = [], unlimited = [];
for (let i = 0; i < runs; ++i) {
  paced.push(await browserRun(url, false));
  unlimited.push(await browserRun(url, true));
}
server.close();

// Desktop.
const env = { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' };
const seconds = (args) => {
  const data = mkdtempSync(join(tmpdir(), 'pairhop-figures-'));
  const start = process.hrtime.bigint();
  execFileSync(desktop, [...args, '--data-dir', data, '--seed', '1'], { env, stdio: 'ignore' });
  rmSync(data, { recursive: true, force: true });
  return Number(process.hrtime.bigint() - start) / 1e6;
};
const script = (frames) => {
  const file = join(tmpdir(), `pairhop-figures-${frames}.scn`);
  writeFileSync(file, `load Level01\nframes ${frames}\n`);
  return file;
};
const desktopFirst = [], desktopFrame = [];
for (let i = 0; i < runs; ++i) {
  desktopFirst.push(seconds(['--frames', '1']));
  const short = seconds(['--script', script(60)]), long = seconds(['--script', script(660)]);
  desktopFrame.push((long - short) / 600);
}

const pick = (list, key) => median(list.map((r) => r[key]));
const probe = spawnSync(desktop, ['--frames', '1', '--data-dir', mkdtempSync(join(tmpdir(), 'pairhop-figures-'))],
                        { env, encoding: 'utf8' });
const gpu = (probe.stderr || '').match(/Window open: [^\n]*/)?.[0] || '?';
console.log(`| file | raw | gzip -9 | brotli 11 |\n|---|---|---|---|`);
for (const s of sizes) console.log(`| ${s.name} | ${kb(s.raw)} | ${kb(s.gzip)} | ${kb(s.brotli)} |`);
const total = (k) => sizes.reduce((n, s) => n + s[k], 0);
console.log(`| all | ${kb(total('raw'))} | ${kb(total('gzip'))} | ${kb(total('brotli'))} |\n`);
console.log(`| median of ${runs} runs | browser (chromium, SwiftShader) | desktop (SDL offscreen, llvmpipe) |\n|---|---|---|`);
console.log(`| first frame | ${ms(pick(paced, 'first'))} from navigation | ${ms(median(desktopFirst))} for a whole --frames 1 run |`);
console.log(`| board playable | ${ms(pick(paced, 'ready'))} from navigation | (the same boot scene and its timing) |`);
console.log(`| frame, paced: game's share p50 / p95 | ${ms(pick(paced, 'workP50'))} / ${ms(pick(paced, 'workP95'))} | |`);
console.log(`| frame, paced: frame to frame p50 / p95 | ${ms(pick(paced, 'intervalP50'))} / ${ms(pick(paced, 'intervalP95'))} | |`);
console.log(`| frame, unpaced: frame to frame p50 / p95 | ${ms(pick(unlimited, 'intervalP50'))} / ${ms(pick(unlimited, 'intervalP95'))} | ${ms(median(desktopFrame))} mean |`);
console.log(`\n(desktop: ${gpu})`);
