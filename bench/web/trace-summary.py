#!/usr/bin/env python3
"""Summarises a trace from bench/web/trace.mjs: for each busy thread of Chromium's processes, the share of the
traced time that it was busy, and the slices that took most of it (total and longest, in ms).
  bench/web/trace-summary.py TRACE.json [--top N] [--thread NAME]"""
import argparse
import collections
import json

parser = argparse.ArgumentParser()
parser.add_argument("trace")
parser.add_argument("--top", type=int, default=12)
parser.add_argument("--thread", help="only threads whose name has this")
args = parser.parse_args()

with open(args.trace) as file:
    data = json.load(file)
events = data["traceEvents"] if isinstance(data, dict) else data

names, processes = {}, {}
for event in events:
    if event.get("ph") == "M" and event.get("name") == "thread_name":
        names[(event["pid"], event["tid"])] = event["args"]["name"]
    if event.get("ph") == "M" and event.get("name") == "process_name":
        processes[event["pid"]] = event["args"]["name"]

# Complete slices per thread, from X events and B/E pairs.
slices = collections.defaultdict(list)
open_slices = collections.defaultdict(list)
for event in events:
    key = (event.get("pid"), event.get("tid"))
    if event.get("ph") == "X" and "dur" in event:
        slices[key].append((event["ts"], event["ts"] + event["dur"], event["name"]))
    elif event.get("ph") == "B":
        open_slices[key].append(event)
    elif event.get("ph") == "E" and open_slices[key]:
        begin = open_slices[key].pop()
        slices[key].append((begin["ts"], event["ts"], begin["name"]))

timestamps = [event["ts"] for event in events if event.get("ph") in ("X", "B", "E") and event.get("ts")]
span = (max(timestamps) - min(timestamps)) / 1000
print(f"traced {span:.0f} ms")


def Busy(intervals):
    """The time covered by the top-level slices, in ms."""
    total, end = 0, None
    for start, stop, _ in sorted(intervals):
        if end is None or start >= end:
            total += stop - start
            end = stop
        elif stop > end:
            total += stop - end
            end = stop
    return total / 1000


rows = []
for key, intervals in slices.items():
    thread = f"{processes.get(key[0], key[0])}/{names.get(key, key[1])}"
    if args.thread and args.thread not in thread:
        continue
    rows.append((Busy(intervals), thread, intervals))
for busy, thread, intervals in sorted(rows, reverse=True)[:10]:
    print(f"\n{thread}: busy {busy:.0f} ms ({100 * busy / span:.0f}%)")
    by_name = collections.defaultdict(lambda: [0.0, 0, 0.0])
    for start, stop, name in intervals:
        figures = by_name[name]
        figures[0] += (stop - start) / 1000
        figures[1] += 1
        figures[2] = max(figures[2], (stop - start) / 1000)
    for name, (total, count, longest) in sorted(by_name.items(), key=lambda item: -item[1][0])[: args.top]:
        print(f"  {total:8.0f} ms {count:6d} x  mean {total / count:6.2f}  max {longest:6.1f}  {name}")
