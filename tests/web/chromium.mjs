// Starts headless chromium for the page's test and figures: the browser on PATH (or $CHROMIUM),
// a fresh profile that is removed on close, software WebGL 2 and compositing, and no traffic of
// its own.
import { createRequire } from 'node:module';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// The driver, from the folder scripts/web installs it into (tests/web/package-lock.json).
export function loadPuppeteer() {
  const modules = process.env.PAIRHOP_NODE_MODULES;
  if (!modules) throw new Error('PAIRHOP_NODE_MODULES must name the folder with puppeteer-core (scripts/web installs it)');
  return createRequire(join(modules, 'x.js'))('puppeteer-core');
}

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to the browser to use)');
}

// Resolves to the browser; its close() also removes the profile.
export async function launchChromium(puppeteer, extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'pairhop-chromium-'));
  const args = ['--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync',
                // The GPU process draws in software (SwiftShader), WebGL 2 and the page's own
                // compositing alike; with the GPU switched off instead the compositor would read
                // every WebGL frame back, a GPU stall no phone has. This is our own page, so the
                // weaker isolation of software WebGL is fine.
                '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium will not start as root without it
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}
