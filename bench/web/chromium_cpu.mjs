// What the browser benchmarks' tools share: the CPU time of Chromium's processes, and percentiles.
import { readdirSync, readFileSync } from 'node:fs';

/// CPU seconds used so far by Chromium's processes below this one, summed by kind (renderer, gpu-process...).
export function ChromiumCpu() {
  const parents = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8').slice(readFileSync(`/proc/${pid}/stat`, 'utf8').lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), { parent: Number(stat[1]), cpu: (Number(stat[11]) + Number(stat[12])) / 100 });
    } catch {
      // Gone.
    }
  }
  const ours = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, { parent }] of parents) if (ours.has(parent) && !ours.has(pid)) ours.add(pid), grown = true;
  }
  const cpu = {};
  for (const pid of ours) {
    try {
      const kind = /--type=([\w-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1] ?? 'browser';
      cpu[kind] = (cpu[kind] ?? 0) + parents.get(pid).cpu;
    } catch {
      // Gone.
    }
  }
  return cpu;
}

export const Percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.ceil(share * values.length) - 1)];
