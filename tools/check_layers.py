#!/usr/bin/env python3
"""Fails when a source file includes a project header from a layer it may not use.

Arrows point down only: app > topics > board_keys > palette > board > platform. Topic windows
see topics/common/, their own subject's folder and platform/; of the board they see only the
hand-over, and only from topics/common/. Tests and benchmarks sit on top and may use anything.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LAYERS = ["platform", "board", "palette", "board_keys", "topics", "app"]
SUBJECTS = ["statistics", "algebra", "calculus", "trigonometry"]
HAND_OVER = {"board/ds.h", "board/graphics/SnapForm.h"}


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in LAYERS else None


def allowed(source, header):
    """Why the include breaks the rule, or None when it keeps it."""
    src_layer, hdr_layer = layer_of(source), layer_of(header)
    if src_layer is None or hdr_layer is None:
        return None  # a system, Qt or test header
    if src_layer == "topics":
        src_parts, hdr_parts = source.split("/"), header.split("/")
        if hdr_layer == "platform":
            return None
        if hdr_layer == "board":
            if src_parts[1] == "common" and header in HAND_OVER:
                return None
            return "topic windows reach the board only through the hand-over in topics/common/"
        if hdr_layer == "topics":
            if len(hdr_parts) < 3 or hdr_parts[1] == "common" or hdr_parts[1] == src_parts[1]:
                return None
            if src_parts[1] == "common":
                return "topics/common/ may not use a subject's windows"
            return "a subject's windows may not use another subject's"
        return f"topics/ may not use {hdr_layer}/"
    if LAYERS.index(hdr_layer) > LAYERS.index(src_layer):
        return f"{src_layer}/ may not use {hdr_layer}/, a layer above it"
    return None


def main():
    faults = []
    for layer in LAYERS:
        for path in sorted((ROOT / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = path.relative_to(ROOT).as_posix()
            text = path.read_text(encoding="utf-8", errors="replace")
            for m in INCLUDE.finditer(text):
                why = allowed(source, m.group(1))
                if why:
                    line = text.count("\n", 0, m.start()) + 1
                    faults.append(f"{source}:{line}: includes \"{m.group(1)}\": {why}")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layer rule", file=sys.stderr)
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
