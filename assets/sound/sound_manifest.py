"""Reads the sound manifest (manifest.txt) and the timing table (timing.txt).

Both files are plain text, one entry a line; a file name may carry one numbered
range such as "e40{00..40}.wav", which stands for one entry per number.
"""

import re
from dataclasses import dataclass, replace

RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
        "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
        "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = {2: "twenty", 3: "thirty", 4: "forty", 5: "fifty", 6: "sixty",
        7: "seventy", 8: "eighty", 9: "ninety"}


class ManifestError(Exception):
    pass


def number_words(n):
    """0..99 in English words, tens joined with a hyphen: "twenty-one"."""
    if not 0 <= n <= 99:
        raise ValueError(n)
    if n < 20:
        return ONES[n]
    tens, ones = divmod(n, 10)
    return TENS[tens] + ("-" + ONES[ones] if ones else "")


@dataclass(frozen=True)
class Voice:
    ident: str
    espeak: str      # espeak-ng voice with its variant, "en-gb-x-rp+m3"
    pitch: int       # 0..99
    speed: int       # words a minute at which the voice normally speaks
    max_speed: int   # the fastest it may speak to fit a pause


@dataclass(frozen=True)
class Entry:
    name: str        # file name in Sound/, exactly as the program asks for it
    voice: str       # a voice id, or "synth:<kind>" for a sound that is not speech
    words: str       # what the learner hears (for synth: what the sound is)
    line: int        # line of the manifest it comes from
    series: str      # the line's name pattern when it came from a numbered range
    spoken: str = "" # the words as handed to espeak-ng, after the respellings

    @property
    def is_speech(self):
        return not self.voice.startswith("synth:")

    @property
    def synth_kind(self):
        return self.voice[len("synth:"):] if not self.is_speech else None


def expand_range(pattern):
    """Yields (name, number) for a name with one "{a..b}" range, or (name, None)."""
    found = RANGE.findall(pattern)
    if not found:
        yield pattern, None
        return
    if len(found) > 1:
        raise ManifestError(f"more than one range in {pattern!r}")
    first, last = found[0]
    width = len(first)
    lo, hi = int(first), int(last)
    if hi < lo:
        raise ManifestError(f"empty range in {pattern!r}")
    for n in range(lo, hi + 1):
        yield RANGE.sub(f"{n:0{width}d}", pattern), n


def _strip_comment(line):
    return line.split("#", 1)[0].strip() if "#" in line else line.strip()


def respell(words, respellings):
    """The words with each listed word (whole words, any case) replaced by its respelling."""
    for word, sound in respellings.items():
        words = re.sub(r"\b%s\b" % re.escape(word), sound, words, flags=re.IGNORECASE)
    return words


def read_manifest(path):
    """Returns (voices by id, entries in file order)."""
    voices = {}
    entries = []
    respellings = {}
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("voice "):
                parts = line.split()
                if len(parts) < 3:
                    raise ManifestError(f"line {lineno}: voice needs an id and an espeak-ng voice")
                opts = dict(p.split("=", 1) for p in parts[3:])
                try:
                    voice = Voice(parts[1], parts[2], int(opts["pitch"]),
                                  int(opts["speed"]), int(opts["max"]))
                except (KeyError, ValueError) as e:
                    raise ManifestError(f"line {lineno}: voice {parts[1]}: {e}") from None
                if voice.ident in voices:
                    raise ManifestError(f"line {lineno}: voice {voice.ident} defined twice")
                voices[voice.ident] = voice
                continue
            if line.startswith("say "):
                word, eq, sound = line[4:].partition("=")
                if not eq or not word.strip() or not sound.strip():
                    raise ManifestError(f"line {lineno}: expected 'say <word> = <respelling>'")
                respellings[word.strip()] = sound.strip()
                continue
            cols = [c.strip() for c in line.split("|")]
            if len(cols) != 3 or not all(cols):
                raise ManifestError(f"line {lineno}: expected 'name | voice | words'")
            pattern, voice, words = cols
            series = pattern if RANGE.search(pattern) else ""
            for name, n in expand_range(pattern):
                text = words
                if n is not None:
                    text = text.replace("{n}", str(n)).replace("{words}", number_words(n))
                entries.append(Entry(name, voice, text, lineno, series))
    entries = [replace(e, spoken=respell(e.words, respellings)) for e in entries]
    return voices, entries


def read_timing(path):
    """Returns {file name: pause in ms}; a name listed twice keeps its shortest pause."""
    pauses = {}
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = _strip_comment(raw)
            if not line:
                continue
            parts = line.split()
            if len(parts) != 2 or not parts[1].isdigit():
                raise ManifestError(f"timing line {lineno}: expected '<file name> <pause ms>'")
            for name, _ in expand_range(parts[0]):
                ms = int(parts[1])
                pauses[name] = min(ms, pauses.get(name, ms))
    return pauses
