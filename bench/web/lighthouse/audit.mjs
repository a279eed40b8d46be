// Lighthouse (pinned in package-lock.json) against pages already served: each page with the
// desktop preset and the mobile one (Lighthouse's default: a phone, a 4x slower processor,
// simulated), three runs each, in Debian's Chromium (CHROME_PATH) with WebGL on SwiftShader.
// Prints "lighthouse_NAME_PRESET_FIGURE VALUE" lines, the medians of the runs, for
// scripts/bench: the four categories' scores, total blocking time, the longest main-thread
// task of the observed trace and largest contentful paint (ms).
//   node audit.mjs NAME=URL...
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const runs = 3;
const cli = join(dirname(fileURLToPath(import.meta.url)), 'node_modules', 'lighthouse', 'cli', 'index.js');
const flags = ['--headless=new', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
               '--disable-gpu-sandbox', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--no-first-run'];
// Chromium refuses to start its sandbox as root.
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

function audit(url, preset) {
  const folder = mkdtempSync(join(tmpdir(), 'veirosa-lighthouse-'));
  try {
    const report = join(folder, 'report.json');
    const args = [cli, url, '--output=json', '--output-path=' + report, '--quiet', '--chrome-flags=' + flags.join(' ')];
    if (preset === 'desktop') args.push('--preset=desktop');
    const run = spawnSync(process.execPath, args, {stdio: ['ignore', 'ignore', 'inherit']});
    if (run.status !== 0) throw new Error('lighthouse failed on ' + url + ' (' + preset + ')');
    const lhr = JSON.parse(readFileSync(report, 'utf8'));
    const tasks = (lhr.audits['main-thread-tasks'].details || {}).items || [];
    const figures = {
      longest_task_ms: Math.max(0, ...tasks.map((task) => task.duration)),
      tbt_ms: lhr.audits['total-blocking-time'].numericValue,
      lcp_ms: lhr.audits['largest-contentful-paint'].numericValue,
    };
    for (const [name, category] of Object.entries(lhr.categories)) figures[name.replace(/-/g, '_')] = category.score;
    return figures;
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

for (const page of process.argv.slice(2)) {
  const [name, url] = [page.slice(0, page.indexOf('=')), page.slice(page.indexOf('=') + 1)];
  for (const preset of ['desktop', 'mobile']) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(audit(url, preset));
    for (const figure of Object.keys(results[0]))
      console.log(`lighthouse_${name}_${preset}_${figure} ${median(results.map((r) => r[figure]))}`);
  }
}
