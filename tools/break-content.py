#!/usr/bin/env python3
"""Breaks each YAML file of the content in turn and plays the game briefly on it, to find what crashes.

A broken installation must stop with its errors by file and line, and never crash. Each file is damaged in a few
ways, one at a time, in a copy of the content made of links; every start is then played for a moment. Prints one line
a case that crashed, hung or went on without a word, and a count of each outcome. Needs python3-yaml.

usage: tools/break-content.py [--build DIR] [--jobs N] [--variants N] [--only PATH_PART] [--all]
"""

import argparse
import collections
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

import yaml

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The game's own start, through the title, and a moment of each kind of play.
STARTS = [
    ["--scene", "SPLASH", "--frames", "600"],
    ["--scene", "01_INTRO", "--frames", "240"],
    ["--scene", "02_VILLAGE", "--story", "5", "--frames", "240"],
    ["--scene", "COOP_COURSE", "--frames", "120"],
]
SECONDS_TO_HANG = 60
PLACE = re.compile(r"^\S+\.(yaml|svg|abc):\d+: ", re.M)


def truncated(text, _rng):
    lines = text.splitlines(keepends=True)
    return "".join(lines[: len(lines) // 2])


def mapping_pairs(text):
    """Every (mapping, key, value) of the file's nodes, in the order written."""
    try:
        root = yaml.compose(text, Loader=yaml.SafeLoader)
    except yaml.YAMLError:
        return []
    pairs, waiting = [], [root] if root else []
    while waiting:
        node = waiting.pop()
        if isinstance(node, yaml.MappingNode):
            for key, value in node.value:
                pairs.append((node, key, value))
                waiting.append(value)
        elif isinstance(node, yaml.SequenceNode):
            waiting.extend(node.value)
    return sorted(pairs, key=lambda pair: pair[1].start_mark.index)


def retyped(text, rng):
    """A value of the other kind: a single value becomes a map, and a list or a map a word."""
    pairs = mapping_pairs(text)
    if not pairs:
        return None
    _, _, value = rng.choice(pairs)
    start, end = value.start_mark.index, value.end_mark.index
    replacement = "{wrong: 1}" if isinstance(value, yaml.ScalarNode) else "wrong"
    if isinstance(value, yaml.ScalarNode) and not value.value:
        start = end = value.start_mark.index
    ending = "\n" if text[start:end].endswith("\n") else ""
    return text[:start] + replacement + ending + text[end:]


def without_a_key(text, rng):
    pairs = mapping_pairs(text)
    if not pairs:
        return None
    mapping, key, value = rng.choice(pairs)
    if mapping.flow_style:
        start, end = key.start_mark.index, value.end_mark.index
        comma = re.match(r"\s*,\s*", text[end:])
        if comma:
            end += comma.end()
        return text[:start] + text[end:]
    lines = text.splitlines(keepends=True)
    last = value.end_mark.line - (1 if value.end_mark.column == 0 else 0)
    return "".join(lines[: key.start_mark.line] + lines[max(last, key.start_mark.line) + 1 :])


DAMAGE = {"truncated": truncated, "retyped": retyped, "without a key": without_a_key}


def link_farm(content, farm):
    for folder, _, files in os.walk(content):
        relative = os.path.relpath(folder, content)
        os.makedirs(os.path.join(farm, relative), exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(farm, relative, name))


def play(program, farm, start):
    """The outcome of one brief run: crashed, hung, refused, faulted or ran."""
    with tempfile.TemporaryDirectory() as saves:
        command = [program, "run", "--content", farm, "--save-dir", saves, *start]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=SECONDS_TO_HANG, check=False)
        except subprocess.TimeoutExpired:
            return "hung", ""
    if done.returncode < 0:
        return "crashed (" + signal.Signals(-done.returncode).name + ")", done.stderr[-300:]
    if done.returncode == 0:
        return "ran", ""
    named = PLACE.search(done.stderr)
    faults = [line for line in done.stderr.splitlines() if line.startswith("[fault]")]
    if "content" in done.stderr and named and not faults:
        return "refused", named.group(0)
    return "faulted", faults[0] if faults else done.stderr.strip().splitlines()[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--variants", type=int, default=1, help="tries of each kind of damage that picks a place")
    parser.add_argument("--only", default="", help="only the files whose path holds this")
    parser.add_argument("--all", action="store_true", help="also prints the cases that were refused or ran")
    options = parser.parse_args()
    program = os.path.join(options.build, "bobolulu-dev")
    content = os.path.join(ROOT, "content")

    cases = []
    for folder, _, files in os.walk(content):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), content)
            if not name.endswith(".yaml") or options.only not in path:
                continue
            text = open(os.path.join(folder, name), encoding="utf-8").read()
            for kind, damage in DAMAGE.items():
                for variant in range(1 if kind == "truncated" else options.variants):
                    damaged = damage(text, random.Random(f"{path} {variant}"))
                    if damaged is not None and damaged != text:
                        cases.append((path, f"{kind} {variant + 1}" if options.variants > 1 else kind, damaged))
    cases.sort()

    work = tempfile.mkdtemp(prefix="broken-content-")
    farms = []
    for job in range(options.jobs):
        farm = os.path.join(work, str(job))
        link_farm(content, farm)
        farms.append(farm)
    free = list(farms)
    lock = threading.Lock()
    counts = collections.Counter()

    def run(case):
        path, kind, damaged = case
        with lock:
            farm = free.pop()
        target = os.path.join(farm, path)
        try:
            os.remove(target)
            with open(target, "w", encoding="utf-8") as file:
                file.write(damaged)
            worst = ("ran", "")
            for start in STARTS:
                outcome = play(program, farm, start)
                if outcome[0] != "ran":
                    worst = outcome
                if outcome[0].startswith(("crashed", "hung")):
                    worst = (outcome[0], f"{' '.join(start)}: {outcome[1].strip()}")
                    break
        finally:
            os.remove(target)
            os.symlink(os.path.join(content, path), target)
            with lock:
                free.append(farm)
        with lock:
            counts[worst[0].split(" ")[0]] += 1
            if options.all or worst[0] not in ("refused", "ran"):
                print(f"{path} ({kind}): {worst[0]} {worst[1]}", flush=True)

    print(f"{len(cases)} damaged copies of {content}", flush=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        list(pool.map(run, cases))
    shutil.rmtree(work)
    print(", ".join(f"{count} {outcome}" for outcome, count in sorted(counts.items())))
    return 1 if counts["crashed"] or counts["hung"] or counts["faulted"] else 0


if __name__ == "__main__":
    sys.exit(main())
