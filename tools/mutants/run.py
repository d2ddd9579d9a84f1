#!/usr/bin/env python3
"""Breaks one rule at a time in a scratch copy of the tree, and tells which breaks no test notices.

Each break in breaks.txt swaps one exact piece of text in one file. The copy is built once, and then again after
every break, so each build is incremental. The real tree is only read.

    tools/mutants/run.py                      # every break
    tools/mutants/run.py spinner-harmless     # only those named
    tools/mutants/run.py --scratch DIR --jobs 8
    tools/mutants/run.py --check              # only whether each break's text is still there

The exit status is 0 when every break was caught, 1 when one was missed or is stale, and 2 when the copy does not
build or its tests fail before any break.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]
# The quick tests; the label leaves out those that play every level thousands of times.
QUICK_TESTS = ["-L", "sanitized"]


@dataclass
class Break:
    name: str
    file: str
    find: str
    replace: str
    tests: str | None
    line: int


def unescape(value):
    return value.replace("\\n", "\n")


def read_breaks(path):
    """Blocks of "key: value" lines, separated by blank lines; lines that start with # are comments."""
    breaks, fields, start = [], {}, 0
    lines = path.read_text().splitlines() + [""]
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                missing = {"name", "file", "find", "replace"} - fields.keys()
                if missing:
                    sys.exit(f"{path}:{start}: the break lacks {', '.join(sorted(missing))}")
                breaks.append(Break(fields["name"], fields["file"], unescape(fields["find"]),
                                    unescape(fields["replace"]), fields.get("tests"), start))
                fields = {}
            continue
        key, colon, value = line.partition(":")
        if not colon or key not in {"name", "file", "find", "replace", "tests"}:
            sys.exit(f"{path}:{number}: expected name, file, find, replace or tests, then a colon")
        if not fields:
            start = number
        fields[key] = value[1:] if value.startswith(" ") else value
    names = [each.name for each in breaks]
    doubles = {name for name in names if names.count(name) > 1}
    if doubles:
        sys.exit(f"{path}: these names are given twice: {', '.join(sorted(doubles))}")
    return breaks


def run(command, cwd, log=None):
    """The exit status; the output goes to the log, if there is one."""
    with open(log, "w") if log else open(os.devnull, "w") as out:
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def files_of_tree():
    """What git tracks, and new files that it does not ignore."""
    listing = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=TREE,
                             check=True, capture_output=True).stdout
    return [name for name in listing.decode().split("\0") if name and (TREE / name).is_file()]


def sync(copy):
    """Makes the copy hold what the tree holds. Files whose contents are the same are left alone, so that the build
    after it rebuilds only what changed."""
    wanted = set(files_of_tree())
    for name in wanted:
        source, target = TREE / name, copy / name
        contents = source.read_bytes()
        if not target.is_file() or target.read_bytes() != contents:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(contents)
        target.chmod(source.stat().st_mode & 0o777)
    for folder, subfolders, names in os.walk(copy):
        if Path(folder) == copy:
            subfolders[:] = [name for name in subfolders if name != "build"]
        for name in names:
            path = Path(folder) / name
            if str(path.relative_to(copy)) not in wanted:
                path.unlink()


def failed_tests(log):
    text = Path(log).read_text(errors="replace")
    return re.findall(r"^\s*\d+ - (\S+)", text.partition("The following tests FAILED:")[2], re.MULTILINE)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="only the breaks of these names")
    parser.add_argument("--list", type=Path, default=Path(__file__).with_name("breaks.txt"))
    parser.add_argument("--scratch", type=Path, default=Path(tempfile.gettempdir()) / "brackenfold-mutants",
                        help="kept between runs, so that a second run builds little")
    parser.add_argument("--jobs", type=int, default=8, help="for the builds and the tests")
    parser.add_argument("--check", action="store_true", help="only tell which breaks are stale, in the tree itself")
    args = parser.parse_args()

    breaks = read_breaks(args.list)
    unknown = set(args.names) - {each.name for each in breaks}
    if unknown:
        sys.exit(f"no break is named {', '.join(sorted(unknown))}")
    if args.names:
        breaks = [each for each in breaks if each.name in args.names]

    if args.check:
        stale = [each for each in breaks if not (TREE / each.file).is_file()
                 or (TREE / each.file).read_text().count(each.find) != 1 or not each.find]
        for each in stale:
            print(f"stale: {each.name} ({args.list.name}:{each.line}, {each.file})")
        print(f"{len(breaks) - len(stale)} of {len(breaks)} breaks apply")
        return 1 if stale else 0

    copy = args.scratch.resolve() / "tree"
    if copy == TREE or TREE in copy.parents:
        sys.exit("the scratch folder must lie outside the tree")
    logs = args.scratch.resolve() / "logs"
    copy.mkdir(parents=True, exist_ok=True)
    logs.mkdir(parents=True, exist_ok=True)
    sync(copy)

    jobs = str(args.jobs)
    build = ["cmake", "--build", "--preset", "release", "--parallel", jobs]

    def tests(pattern):
        chosen = ["-R", pattern] if pattern else QUICK_TESTS
        return ["ctest", "--preset", "release", "--parallel", jobs, "--stop-on-failure", "--timeout", "300", *chosen]

    print(f"building the copy in {copy}", flush=True)
    if run(["cmake", "--preset", "release"], copy, logs / "configure.log") or run(build, copy, logs / "build.log"):
        print(f"the unbroken copy does not build: see {logs}", file=sys.stderr)
        return 2
    if run(tests(None), copy, logs / "tests.log"):
        print(f"the unbroken copy fails its tests ({', '.join(failed_tests(logs / 'tests.log'))}): see {logs}",
              file=sys.stderr)
        return 2

    results = {"caught": [], "missed": [], "stale": [], "does not build": []}
    for each in breaks:
        started = time.monotonic()
        target = copy / each.file
        original = target.read_bytes() if target.is_file() else None
        text = original.decode() if original is not None else ""
        found = text.count(each.find) if each.find else 0
        if found != 1:
            outcome, detail = "stale", "not in the file" if found == 0 else f"found {found} times"
        else:
            log = logs / f"{each.name}.log"
            try:
                target.write_bytes(text.replace(each.find, each.replace).encode())
                if run(build, copy, log):
                    outcome, detail = "does not build", str(log)
                elif run(tests(each.tests), copy, log) == 0:
                    outcome, detail = "missed", ""
                elif "No tests were found" in log.read_text(errors="replace"):
                    outcome, detail = "stale", f"no test matches {each.tests}"
                else:
                    outcome, detail = "caught", ", ".join(failed_tests(log)[:3])
            finally:
                target.write_bytes(original)
        results[outcome].append(each)
        print(f"{outcome:>14}  {each.name:<42} {time.monotonic() - started:5.0f} s  {detail}", flush=True)

    # Leaves the copy built as the tree is, for the next run.
    run(build, copy)
    counted = len(breaks) - len(results["stale"]) - len(results["does not build"])
    summary = [f"caught {len(results['caught'])} of {counted} breaks"]
    if results["stale"]:
        summary.append(f"{len(results['stale'])} stale")
    if results["does not build"]:
        summary.append(f"{len(results['does not build'])} do not build")
    print("\n" + "; ".join(summary))
    for outcome in ("missed", "stale", "does not build"):
        for each in results[outcome]:
            print(f"  {outcome}: {each.name} ({args.list.name}:{each.line}, {each.file})")
    return 1 if results["missed"] or results["stale"] else 0


if __name__ == "__main__":
    sys.exit(main())
