#!/usr/bin/python3
"""Remakes every asset of the program from our own sources:

    python3 tools/make_assets.py [build folder, default: build]

1. platform/symbol_table.cpp from tools/symbols.tsv (the one list of symbol codes),
2. Cursors/fontvarlek.ttf from that list (tools/make_font.py, fontforge),
3. the pictures (resources/**.png), the pointers (Cursors/*.cur) and Cursors/dodo1.jpg,
   drawn by tools/make_pictures.cpp, which the build folder's CMake builds.

The results are committed, so building the program never needs this script.
Needs Debian's python3-fontforge (scripts/install-deps installs it).
"""

import os
import subprocess
import sys

SYSTEM_PYTHON = "/usr/bin/python3"

try:
    import fontforge  # noqa: F401  (the system's Python has it; another one may not)
except ImportError:
    if sys.executable != SYSTEM_PYTHON and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    sys.exit("make_assets: needs the fontforge module (Debian package python3-fontforge)")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import symbol_table  # noqa: E402


def run(*cmd):
    print("make_assets:", " ".join(cmd))
    subprocess.run(cmd, check=True, cwd=ROOT)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    n = symbol_table.write_cpp(symbol_table.load())
    print("make_assets: symbol table with %d codes" % n)
    run(SYSTEM_PYTHON, os.path.join(HERE, "make_font.py"), os.path.join(ROOT, "Cursors", "fontvarlek.ttf"))
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        run("cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=Release")
    run("cmake", "--build", build, "--target", "sabbura-make-pictures", "-j", str(os.cpu_count() or 2))
    run(os.path.join(build, "tools", "sabbura-make-pictures"), ROOT)


if __name__ == "__main__":
    main()
