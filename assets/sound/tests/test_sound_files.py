"""Checks the generated Sound/ folder against the manifest and the timing table.

Run: test_sound_files.py <assets/sound folder> <Sound folder> <espeak-ng> <sox>
"""

import math
import os
import shutil
import struct
import subprocess
import sys

import tempfile
import unittest
import wave

SOUND_SRC, SOUND_DIR, ESPEAK, SOX = (os.path.abspath(a) for a in sys.argv[1:5])
del sys.argv[1:5]
sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, SOUND_SRC)

import sound_manifest  # noqa: E402

MARGIN_MS = 100


def riff_format(path):
    """(format tag, channels, rate, bits, data bytes) from the RIFF chunks."""
    with open(path, "rb") as f:
        head = f.read(12)
        if len(head) < 12 or head[:4] != b"RIFF" or head[8:12] != b"WAVE":
            raise ValueError("not a RIFF WAVE file")
        fmt = None
        data = None
        while True:
            chunk = f.read(8)
            if len(chunk) < 8:
                break
            cid, size = chunk[:4], struct.unpack("<I", chunk[4:])[0]
            body = f.read(size + (size & 1))
            if cid == b"fmt ":
                tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
                fmt = (tag, channels, rate, bits)
            elif cid == b"data":
                data = size
        if fmt is None or data is None:
            raise ValueError("no fmt or data chunk")
        return fmt + (data,)


def samples(path):
    with wave.open(path, "rb") as w:
        n = w.getnframes()
        return struct.unpack("<%dh" % n, w.readframes(n)), w.getframerate()


class SoundFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.voices, cls.entries = sound_manifest.read_manifest(
            os.path.join(SOUND_SRC, "manifest.txt"))
        cls.pauses = sound_manifest.read_timing(os.path.join(SOUND_SRC, "timing.txt"))

    def path(self, name):
        return os.path.join(SOUND_DIR, name)

    def test_every_file_is_16_bit_mono_pcm_and_not_empty(self):
        bad = []
        for e in self.entries:
            try:
                tag, channels, rate, bits, data = riff_format(self.path(e.name))
                if (tag, channels, bits) != (1, 1, 16) or rate != 22050 or data == 0:
                    bad.append(f"{e.name}: format {tag}, {channels} channels, {rate} Hz, "
                               f"{bits} bits, {data} bytes")
            except (OSError, ValueError) as err:
                bad.append(f"{e.name}: {err}")
        self.assertEqual(bad, [])

    def test_every_timed_wave_ends_100_ms_before_the_next_one_starts(self):
        late = []
        for name, pause in sorted(self.pauses.items()):
            with wave.open(self.path(name), "rb") as w:
                ms = 1000.0 * w.getnframes() / w.getframerate()
            if ms > pause - MARGIN_MS:
                late.append(f"{name}: {ms:.0f} ms, pause {pause} ms")
        self.assertEqual(late, [])

    def test_the_menu_tune_is_about_45_seconds(self):
        with wave.open(self.path("Etune.wav"), "rb") as w:
            seconds = w.getnframes() / w.getframerate()
        self.assertGreater(seconds, 40.0)
        self.assertLess(seconds, 46.0)

    def test_blank_is_a_short_silence(self):
        data, rate = samples(self.path("Blank.wav"))
        self.assertGreater(len(data), 0)
        self.assertLessEqual(len(data), rate)
        self.assertEqual(max(abs(v) for v in data), 0)

    def test_speech_starts_and_ends_without_long_silence(self):
        slack = []
        for e in self.entries:
            if not e.is_speech:
                continue
            data, rate = samples(self.path(e.name))
            loud = [i for i, v in enumerate(data) if abs(v) > 200]
            if not loud:
                slack.append(f"{e.name}: silent")
                continue
            lead = 1000.0 * loud[0] / rate
            tail = 1000.0 * (len(data) - loud[-1]) / rate
            if lead > 80 or tail > 120:
                slack.append(f"{e.name}: {lead:.0f} ms before, {tail:.0f} ms after")
        self.assertEqual(slack, [])

    def test_speech_loudness_is_even(self):
        levels = {}
        for e in self.entries:
            if e.is_speech:
                data, _ = samples(self.path(e.name))
                rms = math.sqrt(sum(v * v for v in data) / len(data))
                levels[e.name] = 20.0 * math.log10(rms / 32768.0)
        off = {n: round(db, 1) for n, db in levels.items() if not -26.0 <= db <= -10.0}
        self.assertEqual(off, {})
        self.assertLess(max(levels.values()) - min(levels.values()), 12.0)

    def test_the_same_manifest_gives_the_same_bytes(self):
        names = ["e1103.wav", "Score7.wav", "e0101.wav", "click.wav", "lion.wav",
                 "police.wav", "success.wav"]
        work = tempfile.mkdtemp(prefix="bw-sound-")
        try:
            subprocess.run([sys.executable, os.path.join(SOUND_SRC, "generate_sounds.py"),
                            "--out", os.path.join(work, "Sound"),
                            "--stamps", os.path.join(work, "stamps"),
                            "--espeak", ESPEAK, "--sox", SOX, "--jobs", "1",
                            "--only", ",".join(names)],
                           check=True, stdout=subprocess.DEVNULL)
            for name in names:
                with self.subTest(name=name):
                    with open(os.path.join(work, "Sound", name), "rb") as a, \
                            open(self.path(name), "rb") as b:
                        self.assertEqual(a.read(), b.read())
        finally:
            shutil.rmtree(work)


if __name__ == "__main__":
    unittest.main(verbosity=1)
