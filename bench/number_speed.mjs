// ParseNumber and FormatNumber in WebAssembly against native: runs the same
// program (number_speed.cpp) built both ways, alternately, and prints each
// one's fastest time per call and the ratio WebAssembly / native.
// Usage: node bench/number_speed.mjs <native number_speed> <number_speed.js> [rounds]
import { execFileSync } from 'node:child_process';

const [native, wasm, rounds = '5'] = process.argv.slice(2);
if (!native || !wasm) {
  console.error('usage: node bench/number_speed.mjs <native number_speed> <number_speed.js> [rounds]');
  process.exit(2);
}

const run = (command, args) => JSON.parse(execFileSync(command, args, { encoding: 'utf8' }));
const best = { native: {}, wasm: {} };
for (let round = 0; round < Number(rounds); ++round) {
  const results = {
    native: run(native, ['3']),
    wasm: run(process.execPath, ['--no-experimental-fetch', wasm, '3']),
  };
  for (const [build, times] of Object.entries(results)) {
    for (const [name, ns] of Object.entries(times)) best[build][name] = Math.min(best[build][name] ?? Infinity, ns);
  }
}
for (const name of Object.keys(best.native)) {
  const ratio = best.wasm[name] / best.native[name];
  console.log(`${name}: native ${best.native[name].toFixed(1)} ns, WebAssembly ${best.wasm[name].toFixed(1)} ns per call, ratio ${ratio.toFixed(2)}`);
}
