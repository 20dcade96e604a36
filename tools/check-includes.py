#!/usr/bin/env python3
"""Checks that every module includes only itself and the modules below it.

The allowed directions come from the build: src/CMakeLists.txt writes one line per module,
"name: dependency dependency ...", into the file given as the first argument. Each further
argument is "folder=module": every source under that folder counts as that module (the content
builder, for instance, counts as a module that may use `content/` alone).
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/')


def read_graph(path):
    graph = {}
    for line in pathlib.Path(path).read_text().splitlines():
        name, _, deps = line.partition(":")
        if name.strip():
            graph[name.strip()] = set(deps.split())
    return graph


def main(argv):
    if len(argv) < 3:
        print("usage: check-includes.py MODULE_GRAPH FOLDER=MODULE...", file=sys.stderr)
        return 2
    graph = read_graph(argv[1])
    modules = set(graph)
    faults = []
    for mapping in argv[2:]:
        folder, _, module = mapping.partition("=")
        if module not in graph:
            print(f"unknown module {module!r} for {folder}", file=sys.stderr)
            return 2
        allowed = graph[module] | {module}
        for source in sorted(pathlib.Path(folder).rglob("*")):
            if source.suffix not in (".h", ".cpp") or "node_modules" in source.parts:
                continue
            for number, text in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(text)
                if match and match.group(1) in modules and match.group(1) not in allowed:
                    faults.append(f"{source}:{number}: {module} may not include {match.group(1)}/ "
                                  f"(it may use: {', '.join(sorted(allowed))})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
