"""A small synthesiser for Brightwick's sounds that are not speech.

Pure Python (wave, math, struct, random): every sound is built from sine, square,
saw and noise oscillators with envelopes. Noise comes from a generator seeded per
sound, so the same source always gives the same bytes.
"""

import math
import random
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, part, at):
    """Adds part to buf starting at sample index at, growing buf if needed."""
    end = at + len(part)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(part):
        buf[at + i] += v


def envelope(n, attack, release, sustain=1.0, decay=0.0):
    """Attack-decay-sustain-release gains for n samples (times in seconds)."""
    a = max(1, int(attack * RATE))
    d = int(decay * RATE)
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            g = sustain
        left = n - i
        if left < r:
            g *= left / r
        out.append(g)
    return out


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def tone(freq, seconds, shape="sine", amp=1.0, attack=0.01, release=0.05,
         sustain=1.0, decay=0.0, vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release, sustain, decay)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (1.0 + vibrato * math.sin(TWO_PI * 5.5 * i / RATE))
        phase += f / RATE
        p = phase - math.floor(phase)
        if shape == "sine":
            v = math.sin(TWO_PI * p)
        elif shape == "square":
            v = 0.6 if p < 0.5 else -0.6
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        else:  # saw
            v = 2.0 * p - 1.0
        out.append(v * env[i] * amp)
    return out


def sweep(f0, f1, seconds, shape="sine", amp=1.0, attack=0.01, release=0.05, curve=1.0):
    """A tone gliding from f0 to f1 (curve > 1 stays near f0 longer)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = (i / n) ** curve
        phase += (f0 + (f1 - f0) * t) / RATE
        p = phase - math.floor(phase)
        if shape == "sine":
            v = math.sin(TWO_PI * p)
        elif shape == "square":
            v = 0.6 if p < 0.5 else -0.6
        else:
            v = 2.0 * p - 1.0
        out.append(v * env[i] * amp)
    return out


def noise(seconds, rng, amp=1.0, smooth=0.0, attack=0.005, release=0.05):
    """White noise, low-passed by a one-pole filter when smooth is near 1."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    y = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        y = smooth * y + (1.0 - smooth) * x
        out.append(y * env[i] * amp)
    return out


def normalise(buf, rms_db=-18.0, peak=0.89):
    """Scales buf to the loudness of the speech (an RMS level in dBFS), keeping
    its peaks below peak."""
    top = max((abs(v) for v in buf), default=0.0)
    if top == 0.0:
        return buf
    rms = math.sqrt(sum(v * v for v in buf) / len(buf))
    k = min(peak / top, 10.0 ** (rms_db / 20.0) / rms)
    return [v * k for v in buf]


def write_wav(path, buf):
    frames = struct.pack("<%dh" % len(buf),
                         *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# --- the sounds -------------------------------------------------------------

def make_blank():
    return silence(0.1)


def make_click():
    rng = random.Random(7)
    buf = noise(0.012, rng, amp=0.8, smooth=0.2, attack=0.0005, release=0.01)
    mix_into(buf, tone(2200, 0.03, "sine", amp=0.5, attack=0.0005, release=0.025), 0)
    return buf


def make_car():
    """An engine passing by: a saw whose pitch rises and then falls, with road noise."""
    rng = random.Random(11)
    seconds = 2.6
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    y = 0.0
    for i in range(n):
        t = i / RATE
        # approach, pass at 1.1 s, fade away lower
        f = 95.0 + 40.0 * math.tanh((1.1 - t) * 3.0) + 8.0 * math.sin(TWO_PI * 9.0 * t)
        phase += f / RATE
        p = phase - math.floor(phase)
        y = 0.9 * y + 0.1 * rng.uniform(-1.0, 1.0)
        loud = math.exp(-((t - 1.1) ** 2) / 0.5)
        out.append(((2.0 * p - 1.0) * 0.7 + y * 1.5) * loud)
    env = envelope(n, 0.05, 0.3)
    return [v * g for v, g in zip(out, env)]


def make_scream():
    """A short, high, wavering cry (under 0.4 s: the car sound comes back 0.5 s later)."""
    seconds = 0.36
    n = int(seconds * RATE)
    env = envelope(n, 0.02, 0.12)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 900.0 + 500.0 * math.sin(math.pi * t / seconds) + 60.0 * math.sin(TWO_PI * 28.0 * t)
        phase += f / RATE
        p = phase - math.floor(phase)
        v = math.sin(TWO_PI * p) + 0.45 * math.sin(2 * TWO_PI * p) + 0.25 * math.sin(3 * TWO_PI * p)
        out.append(v * env[i])
    return out


def make_roar():
    """The monster's roar: a growling low saw and rumbling noise, under one second."""
    rng = random.Random(23)
    seconds = 0.9
    n = int(seconds * RATE)
    env = envelope(n, 0.08, 0.35, sustain=0.8, decay=0.2)
    out = []
    phase = 0.0
    y = 0.0
    for i in range(n):
        t = i / RATE
        f = 70.0 + 35.0 * math.sin(math.pi * t / seconds)
        phase += f / RATE
        p = phase - math.floor(phase)
        growl = 0.6 + 0.4 * math.sin(TWO_PI * 23.0 * t)
        y = 0.8 * y + 0.2 * rng.uniform(-1.0, 1.0)
        out.append(((2.0 * p - 1.0) * 0.8 + y * 1.2) * growl * env[i])
    return out


def make_siren():
    """A British two-tone police siren, four "nee-naw"s."""
    buf = []
    for _ in range(4):
        buf += tone(960.0, 0.42, "square", amp=0.7, attack=0.01, release=0.02)
        buf += tone(720.0, 0.42, "square", amp=0.7, attack=0.01, release=0.02)
    return buf


def make_spaceship():
    """Pongo's spaceship: a warbling rising hum with a whoosh, about 2.3 s."""
    rng = random.Random(31)
    seconds = 2.3
    n = int(seconds * RATE)
    env = envelope(n, 0.2, 0.5)
    out = []
    phase = 0.0
    phase2 = 0.0
    y = 0.0
    for i in range(n):
        t = i / RATE
        f = 220.0 + 260.0 * t / seconds + 60.0 * math.sin(TWO_PI * 7.0 * t)
        phase += f / RATE
        phase2 += (f * 1.5 + 3.0) / RATE
        y = 0.95 * y + 0.05 * rng.uniform(-1.0, 1.0)
        v = math.sin(TWO_PI * phase) * 0.6 + math.sin(TWO_PI * phase2) * 0.3 + y * 2.0
        out.append(v * env[i])
    return out


def make_fanfare():
    """A bright brass-like fanfare for the winner."""
    seq = [(60, 0.16), (64, 0.16), (67, 0.16), (72, 0.45), (67, 0.16), (72, 0.9)]
    buf = []
    at = 0
    for midi, dur in seq:
        f = note_freq(midi)
        part = tone(f, dur + 0.05, "saw", amp=0.5, attack=0.02, release=0.08, vibrato=0.004)
        mix_into(part, tone(f * 2, dur + 0.05, "sine", amp=0.25, attack=0.02, release=0.08), 0)
        mix_into(buf, part, at)
        at += int(dur * RATE)
    # the last chord
    for midi in (48, 55, 64):
        mix_into(buf, tone(note_freq(midi), 0.9, "triangle", amp=0.35, attack=0.03, release=0.3),
                 at - int(0.9 * RATE))
    return buf


def make_tune():
    """The menu tune: a cheerful 4/4 melody in C major at 140 beats a minute,
    with a bass and soft chords; about 44 seconds."""
    beat = 60.0 / 140.0
    # melody: (midi note or None for a rest, length in beats); 8 bars a phrase
    a = [(72, 1), (74, 0.5), (76, 0.5), (77, 1), (76, 1),
         (74, 1), (72, 0.5), (74, 0.5), (76, 2),
         (79, 1), (77, 0.5), (76, 0.5), (74, 1), (72, 1),
         (71, 1), (72, 0.5), (74, 0.5), (72, 2),
         (72, 1), (76, 1), (79, 1), (76, 1),
         (77, 1), (76, 1), (74, 2),
         (72, 0.5), (74, 0.5), (76, 0.5), (77, 0.5), (79, 1), (76, 1),
         (74, 1), (71, 1), (72, 2)]
    b = [(76, 1.5), (77, 0.5), (79, 1), (81, 1),
         (79, 1), (77, 1), (76, 2),
         (74, 1.5), (76, 0.5), (77, 1), (79, 1),
         (77, 1), (76, 1), (74, 2),
         (76, 1), (79, 1), (84, 1), (83, 1),
         (81, 1), (79, 1), (77, 1), (76, 1),
         (74, 1), (76, 1), (77, 1), (71, 1),
         (72, 3), (None, 1)]
    melody = a + b + a + [(72, 1), (76, 1), (79, 1), (84, 1), (72, 4)]
    # chords per bar (root notes), one bar = 4 beats
    chords_a = [60, 65, 67, 60, 60, 65, 67, 60]
    chords_b = [60, 65, 62, 67, 60, 65, 67, 60]
    chords = chords_a + chords_b + chords_a + [60, 60]
    buf = []
    at = 0.0
    for midi, beats in melody:
        if midi is not None:
            part = tone(note_freq(midi), beats * beat * 0.92, "square", amp=0.28,
                        attack=0.01, release=0.06, sustain=0.7, decay=0.08)
            mix_into(part, tone(note_freq(midi), beats * beat * 0.92, "sine", amp=0.25,
                                attack=0.01, release=0.06), 0)
            mix_into(buf, part, int(at * RATE))
        at += beats * beat
    total_beats = sum(bt for _, bt in melody)
    for bar, root in enumerate(chords):
        if bar * 4 >= total_beats:
            break
        third = 4 if root in (60, 65, 67) else 3
        start = bar * 4 * beat
        for k in range(4):  # bass: root and fifth on the beats
            f = note_freq(root - 24 + (7 if k % 2 else 0))
            mix_into(buf, tone(f, beat * 0.8, "triangle", amp=0.45, attack=0.005, release=0.1),
                     int((start + k * beat) * RATE))
        for k in (1, 3):  # soft off-beat chords
            for iv in (0, third, 7):
                mix_into(buf, tone(note_freq(root + iv), beat * 0.45, "sine", amp=0.12,
                                   attack=0.005, release=0.08),
                         int((start + k * beat) * RATE))
    buf += silence(0.2)
    return buf


MAKERS = {
    "blank": make_blank,
    "click": make_click,
    "car": make_car,
    "scream": make_scream,
    "roar": make_roar,
    "siren": make_siren,
    "spaceship": make_spaceship,
    "fanfare": make_fanfare,
    "tune": make_tune,
}


def make(kind, path):
    """Writes the sound of the given kind to path as 16-bit mono PCM."""
    if kind not in MAKERS:
        raise KeyError(f"no synthesiser for {kind!r}")
    buf = MAKERS[kind]()
    if kind != "blank":
        buf = normalise(buf)
    write_wav(path, buf)
