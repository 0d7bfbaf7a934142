"""Writes every wave name of the sound manifest, its numbered ranges expanded, as a C++ header.

The test doubles use it to refuse a name the program would find missing in Sound/.
Run: sound_names_header.py <manifest.txt> <header to write>
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sound_manifest  # noqa: E402


def header_text(names):
    lines = [
        "#pragma once",
        "// Made from the sound manifest at build time; edit assets/sound/manifest.txt instead.",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace sound_manifest {",
        "// Every file name in Sound/, exactly as the program asks for it.",
        f"inline constexpr std::array<std::string_view, {len(names)}> kWaveNames = {{",
    ]
    lines += [f'    "{name}",' for name in names]
    lines += ["};", "}  // namespace sound_manifest", ""]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    _, entries = sound_manifest.read_manifest(argv[1])
    for e in entries:
        if '"' in e.name or "\\" in e.name:
            sys.stderr.write(f"manifest line {e.line}: unusable file name {e.name!r}\n")
            return 1
    text = header_text([e.name for e in entries])
    # Rewrite only on a change, so an edit of the words alone recompiles nothing.
    try:
        with open(argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
