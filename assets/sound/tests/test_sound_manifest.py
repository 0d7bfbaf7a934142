"""Checks the sound manifest and the timing table without generating anything.

Run: test_sound_manifest.py <assets/sound folder>
"""

import os
import re
import sys

import tempfile
import unittest

SOUND_SRC = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else
                            os.path.join(os.path.dirname(__file__), ".."))
sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, SOUND_SRC)

import sound_manifest  # noqa: E402
import synth  # noqa: E402

MANIFEST = os.path.join(SOUND_SRC, "manifest.txt")
TIMING = os.path.join(SOUND_SRC, "timing.txt")

# How many files each group of names must give: (pattern, count, what they are).
GROUPS = [
    (r"e00(0[1-9]|1\d|20)", 20, "Pongo: the twenty body-part words"),
    (r"e010[1248]", 4, "Pongo: his and the doctor's sentences"),
    (r"e020[1-5]", 5, "Pongo: out of one .. five"),
    (r"e10(0[1-9]|1[0-8])", 18, "In Town: There's the ... (walk)"),
    (r"e110[1-46-9]", 8, "In Town: messages, question start, verdicts"),
    (r"e12(0[1-9]|1[0-8])", 18, "In Town: the 18 destinations asked"),
    (r"e13(0[1-9]|1[0-8])", 18, "In Town: the 18 arrivals"),
    (r"e20[0-6][1-7]", 35, "At School: day and time pairs of the question table"),
    (r"e21(0[1-9]|1[0-3])", 13, "At School: Is it ...?"),
    (r"e22(0[1-9]|1[0-3])", 13, "At School: It's <subject>."),
    (r"e230[0-6]", 7, "At School: It's <time>."),
    (r"e24(0[1-9]|1[0-5])", 14, "At School: question for the day and verdicts"),
    (r"Subjects([1-9]|1[0-3])", 13, "At School: the learning words"),
    (r"e30(0[1-9]|[12]\d|3[0-9])", 39, "Three in a Row: first halves"),
    (r"e31(0[1-9]|[1-4]\d)", 49, "Three in a Row: second halves"),
    (r"e32(0[1-9]|10)", 10, "Three in a Row: prompts and verdicts"),
    (r"e40([0-3]\d|40)", 41, "numbers 0..40 (Pongo's score, UK Tour's first number)"),
    (r"e41(0[1-9]|10)", 10, "UK Tour: operations and prompts"),
    (r"e42(0[1-9]|10)", 10, "UK Tour: the ten towns"),
    (r"e44(0[1-9]|[1-3]\d|40)", 40, "UK Tour: second number and right answer"),
    (r"e50(0[1-9]|10)", 10, "Stop, Thief!: the ten garment questions"),
    (r"e510[1-5]", 5, "Stop, Thief!: bank, robbers, police station"),
    (r"Score\d", 10, "Stop, Thief!: the score below ten"),
    (r"e60(0[2346789]|10)", 8, "At the Shops: shopkeeper's replies, You're dead!"),
    (r"e61(0[1-9]|[12]\d|30)", 30, "At the Shops: the thirty items"),
    (r"e62(0[1-9]|10)", 10, "At the Shops: the ten shop descriptions"),
    (r"e63(0[1-9]|[12]\d|30)", 30, "At the Shops: we don't sell ..."),
    (r"e70(0[1-9]|10)", 10, "Meet the Family: first hidden person"),
    (r"e71(0[1-9]|10)", 10, "Meet the Family: second hidden person"),
    (r"e720[1235678]", 7, "Meet the Family: Peter's sentences"),
    (r"e730[13579]", 5, "Meet the Family: album pages"),
    (r"e800[0-5]", 6, "Through the Window: the six objects"),
    (r"e81(0[1-9]|1[0-5])", 15, "Through the Window: the fifteen places"),
    (r"e820[12]", 2, "Through the Window: well done, have a good look"),
    (r"e90([0-3]\d|4[0-8])", 48, "Men at Work: she's/he's a ..."),
    (r"e91([0-3]\d|4[0-8])", 48, "Men at Work: the question's end"),
    (r"E9201|e920[2-5]", 5, "Men at Work: turn, yes/no, question start"),
    (r"e93([0-3]\d|4[0-8])", 48, "Men at Work: or a ... (another word accepted)"),
    (r"eg00[169]|eg010", 4, "shared: I don't understand!, You scored, Well done!, Good!"),
    (r"Etune|Blank|CarSound|scream|lion|police|Pongo|click|success", 9, "sounds that are not speech"),
]
TOTAL = 705


class ManifestTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.voices, cls.entries = sound_manifest.read_manifest(MANIFEST)
        cls.by_name = {e.name: e for e in cls.entries}
        cls.pauses = sound_manifest.read_timing(TIMING)

    def test_every_name_is_unique_even_ignoring_case(self):
        names = [e.name for e in self.entries]
        self.assertEqual(len(names), len(set(names)), "a name is listed twice")
        lower = [n.lower() for n in names]
        self.assertEqual(len(lower), len(set(lower)), "two names differ only in capitals")

    def test_each_group_of_names_has_its_count_and_nothing_is_left_over(self):
        left = set(self.by_name)
        for pattern, count, what in GROUPS:
            found = {n for n in left if re.fullmatch(r"(?:%s)\.wav" % pattern, n)}
            self.assertEqual(len(found), count, what)
            left -= found
        self.assertEqual(left, set(), "names outside every group")
        self.assertEqual(len(self.entries), TOTAL)

    def test_numbered_series_expand_with_their_digits_and_words(self):
        cases = [
            ("e4000.wav", "zero"), ("e4007.wav", "seven"), ("e4021.wav", "twenty-one"),
            ("e4040.wav", "forty"), ("e4401.wav", "one"), ("e4440.wav", "forty"),
            ("Score0.wav", "You scored zero out of ten."),
            ("Score7.wav", "You scored seven out of ten."),
        ]
        for name, words in cases:
            with self.subTest(name=name):
                self.assertEqual(self.by_name[name].words, words)
        self.assertNotIn("e4041.wav", self.by_name)
        self.assertNotIn("e4400.wav", self.by_name)
        self.assertNotIn("Score10.wav", self.by_name)

    def test_the_waves_say_what_the_program_shows(self):
        cases = [
            ("e2023.wav", "Wednesday at eleven o'clock."),
            ("e3101.wav", "is the first month of the year."),
            ("e1103.wav", "Could you tell me"),
            ("e1202.wav", "the way to the railway station."),
            ("e1201.wav", "the way to the campsite, please?"),
            ("e5003.wav", "What colour were his trousers?"),
            ("e6120.wav", "a toothbrush."),
            ("e6320.wav", "We don't sell toothbrushes."),
            ("e8113.wav", "between the cupboard and the chair."),
            ("e9018.wav", "he's an architect."),
            ("e9115.wav", "a woman who works on an aeroplane?"),
            ("e9332.wav", "or a reporter."),
            ("E9201.wav", "Choose a number."),
            ("eg001.wav", "I don't understand! Try again."),
        ]
        for name, words in cases:
            with self.subTest(name=name):
                self.assertEqual(self.by_name[name].words, words)

    def test_respellings_change_only_what_espeak_is_given(self):
        e = self.by_name["e9039.wav"]
        self.assertEqual(e.words, "he's a chauffeur.")
        self.assertEqual(e.spoken, "he's a showfer.")
        self.assertEqual(self.by_name["e9001.wav"].spoken, "she's a secretary.")
        manchester = self.by_name["e4205.wav"]
        self.assertEqual(manchester.words, "Manchester")
        self.assertNotIn("Manchester", manchester.spoken)
        self.assertEqual(sound_manifest.respell("Chauffeurs, chauffeur!", {"chauffeur": "showfer"}),
                         "Chauffeurs, showfer!")

    def test_every_entry_has_a_known_voice_and_words(self):
        for e in self.entries:
            with self.subTest(name=e.name):
                self.assertTrue(e.words.strip())
                self.assertNotIn("{", e.words)
                if e.is_speech:
                    self.assertIn(e.voice, self.voices)
                else:
                    self.assertIn(e.synth_kind, synth.MAKERS)

    def test_voices_are_british_and_distinct(self):
        for v in self.voices.values():
            with self.subTest(voice=v.ident):
                self.assertRegex(v.espeak, r"^en-gb(-x-rp)?(\+\w+)?$")
                self.assertTrue(100 <= v.speed <= v.max_speed <= 190)
        looks = [(v.espeak, v.pitch) for v in self.voices.values()]
        self.assertEqual(len(looks), len(set(looks)), "two characters sound the same")
        used = {e.voice for e in self.entries if e.is_speech}
        self.assertEqual(used, set(self.voices), "a voice is unused or undefined")

    def test_every_timed_wave_is_in_the_manifest_with_room_to_spare(self):
        self.assertGreater(len(self.pauses), 300)
        for name, ms in self.pauses.items():
            with self.subTest(name=name):
                self.assertIn(name, self.by_name)
                self.assertGreaterEqual(ms, 400)
        self.assertEqual(self.pauses["Etune.wav"], 46100)
        self.assertEqual(self.pauses["e1103.wav"], 1000)
        self.assertEqual(self.pauses["e9205.wav"], 1200)
        self.assertEqual(self.pauses["e3001.wav"], 900)

    def test_timing_keeps_the_shortest_pause_of_a_wave_listed_twice(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("e40{00..04}.wav 800  # one place\ne40{01..09}.wav 700\nx.wav 900\n")
        try:
            pauses = sound_manifest.read_timing(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(pauses["e4000.wav"], 800)
        self.assertEqual(pauses["e4003.wav"], 700)
        self.assertEqual(pauses["e4009.wav"], 700)
        self.assertEqual(pauses["x.wav"], 900)

    def test_malformed_lines_are_reported_with_their_line(self):
        for text in ("e1.wav | man\n", "e{1..2}{3..4}.wav | man | x\n",
                     "voice v en-gb pitch=1\n"):
            with self.subTest(text=text):
                with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
                    f.write(text)
                try:
                    with self.assertRaises(sound_manifest.ManifestError):
                        sound_manifest.read_manifest(f.name)
                finally:
                    os.unlink(f.name)


if __name__ == "__main__":
    unittest.main(verbosity=1)
