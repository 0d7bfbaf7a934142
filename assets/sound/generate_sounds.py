#!/usr/bin/env python3
"""Generates Brightwick's Sound/ folder from manifest.txt and timing.txt.

Speech: espeak-ng (British English) piped through sox, which trims the silence at
both ends, evens out the loudness and writes 16-bit mono PCM at 22050 Hz. A wave
that must end before a following one (timing.txt) is fitted to its pause, first by
a faster speaking rate up to the voice's limit, then if need be by sox `tempo`
(faster without a change of pitch), never beyond MAX_TEMPO.
Other sounds: synth.py.

Incremental: each file has a stamp in the stamp folder holding a hash of
everything it is made from (words, voice, pause, settings); only files whose hash
changed, or that are missing, are made again. Output is deterministic: no dither,
no timestamps, seeded noise.
"""

import argparse
import hashlib
import json
import multiprocessing
import os
import subprocess
import sys

import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, HERE)

import sound_manifest  # noqa: E402
import synth  # noqa: E402

# Everything that shapes a file besides its manifest line. Change the version
# whenever the way files are made changes, so that all are made again.
SETTINGS = {
    "version": 3,
    "rate": 22050,
    "margin_ms": 100,          # a timed wave ends this long before its pause is over
    "trim": "silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse",
    "loudness": "compand 0.005,0.12 6:-70,-70,-40,-24,-20,-12,0,-6 -3 norm -1",
    "pad": "pad 0.02 0.03",
    "max_tempo": 1.12,         # fastest sox tempo on top of the voice's fastest rate
}
MAX_TEMPO = SETTINGS["max_tempo"]


def entry_key(entry, voice, pause_ms, synth_source_hash):
    data = {
        "settings": SETTINGS,
        "name": entry.name,
        "kind": entry.voice,
        "words": entry.words,
        "spoken": entry.spoken,
        "pause": pause_ms,
    }
    if voice is not None:
        data["voice"] = [voice.espeak, voice.pitch, voice.speed, voice.max_speed]
    else:
        data["synth"] = synth_source_hash
    return hashlib.sha256(json.dumps(data, sort_keys=True).encode()).hexdigest()


def wav_seconds(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / float(w.getframerate())


def render_speech(espeak, sox, voice, words, speed, tempo, out_path):
    """espeak-ng | sox into out_path; returns the length in seconds."""
    speak = [espeak, "-v", voice.espeak, "-p", str(voice.pitch), "-s", str(speed),
             "--stdout", words]
    shape = [sox, "-D", "-V1", "-t", "wav", "-", "-r", str(SETTINGS["rate"]), "-b", "16",
             "-c", "1", "-e", "signed-integer", "-t", "wav", out_path]
    shape += SETTINGS["trim"].split()
    if tempo > 1.0:
        shape += ["tempo", "-s", f"{tempo:.3f}"]
    shape += SETTINGS["loudness"].split()
    shape += SETTINGS["pad"].split()
    p1 = subprocess.Popen(speak, stdout=subprocess.PIPE)
    p2 = subprocess.run(shape, stdin=p1.stdout, capture_output=True)
    p1.stdout.close()
    if p1.wait() != 0:
        raise RuntimeError(f"espeak-ng failed for {words!r}")
    if p2.returncode != 0:
        raise RuntimeError(f"sox failed for {words!r}: {p2.stderr.decode(errors='replace')}")
    return wav_seconds(out_path)


def make_one(job):
    """Makes one file; returns (name, seconds, speed, tempo, fits, sped_up)."""
    entry, voice, pause_ms, out_dir, espeak, sox = job
    final = os.path.join(out_dir, entry.name)
    fd, tmp = tempfile.mkstemp(prefix=".gen-", suffix=".wav", dir=out_dir)
    os.close(fd)
    try:
        if voice is None:
            synth.make(entry.synth_kind, tmp)
            seconds, speed, tempo = wav_seconds(tmp), 0, 1.0
        else:
            limit = None if pause_ms is None else (pause_ms - SETTINGS["margin_ms"]) / 1000.0
            speed, tempo = voice.speed, 1.0
            seconds = render_speech(espeak, sox, voice, entry.spoken, speed, tempo, tmp)
            if limit is not None and seconds > limit:
                # espeak's rate scales the speech roughly in proportion; aim a little low
                speed = min(voice.max_speed, int(voice.speed * seconds / limit * 1.04) + 1)
                seconds = render_speech(espeak, sox, voice, entry.spoken, speed, tempo, tmp)
                while seconds > limit and speed < voice.max_speed:
                    speed = min(voice.max_speed, speed + 5)
                    seconds = render_speech(espeak, sox, voice, entry.spoken, speed, tempo, tmp)
                if seconds > limit:
                    tempo = min(MAX_TEMPO, seconds / limit * 1.01)
                    seconds = render_speech(espeak, sox, voice, entry.spoken, speed, tempo, tmp)
        os.replace(tmp, final)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)
    fits = pause_ms is None or seconds * 1000.0 <= pause_ms - SETTINGS["margin_ms"]
    sped_up = voice is not None and (speed != voice.speed or tempo > 1.0)
    return entry.name, seconds, speed, tempo, fits, sped_up


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--manifest", default=os.path.join(HERE, "manifest.txt"))
    ap.add_argument("--timing", default=os.path.join(HERE, "timing.txt"))
    ap.add_argument("--out", required=True, help="the Sound folder to fill")
    ap.add_argument("--stamps", required=True, help="folder for the per-file stamps")
    ap.add_argument("--espeak", default="espeak-ng")
    ap.add_argument("--sox", default="sox")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--only", default="", help="comma-separated file names to make (all if empty)")
    ap.add_argument("--report", default="", help="write a table of the files made here")
    ap.add_argument("--list", default="", help="write the list of all file names here")
    ap.add_argument("--done", default="", help="touch this file when everything is made")
    args = ap.parse_args(argv)

    voices, entries = sound_manifest.read_manifest(args.manifest)
    pauses = sound_manifest.read_timing(args.timing)
    with open(os.path.join(HERE, "synth.py"), "rb") as f:
        synth_hash = hashlib.sha256(f.read()).hexdigest()

    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.stamps, exist_ok=True)
    only = {n for n in args.only.split(",") if n}

    jobs, keys = [], {}
    for e in entries:
        if only and e.name not in only:
            continue
        voice = None
        if e.is_speech:
            if e.voice not in voices:
                sys.exit(f"{args.manifest}:{e.line}: unknown voice {e.voice!r}")
            voice = voices[e.voice]
        elif e.synth_kind not in synth.MAKERS:
            sys.exit(f"{args.manifest}:{e.line}: unknown sound kind {e.synth_kind!r}")
        pause = pauses.get(e.name)
        key = entry_key(e, voice, pause, synth_hash)
        stamp = os.path.join(args.stamps, e.name + ".stamp")
        up_to_date = False
        if os.path.exists(os.path.join(args.out, e.name)) and os.path.exists(stamp):
            with open(stamp) as f:
                up_to_date = f.read().strip() == key
        if not up_to_date:
            keys[e.name] = (stamp, key)
            jobs.append((e, voice, pause, args.out, args.espeak, args.sox))

    # the tune takes longest: start it first
    jobs.sort(key=lambda j: (j[0].synth_kind != "tune", j[0].line))
    start = time.monotonic()
    results = []
    if jobs:
        if args.jobs > 1 and len(jobs) > 1:
            with multiprocessing.Pool(args.jobs) as pool:
                results = pool.map(make_one, jobs, chunksize=4)
        else:
            results = [make_one(j) for j in jobs]
    for name, *_ in results:
        stamp, key = keys[name]
        with open(stamp, "w") as f:
            f.write(key + "\n")

    unfit = [r for r in results if not r[4]]
    fitted = [r for r in results if r[5]]
    print(f"Sound: made {len(results)} of {len(entries) if not only else len(only)} files "
          f"in {time.monotonic() - start:.1f} s"
          + (f" ({len(fitted)} spoken faster to fit their pause)" if fitted else ""))
    for name, seconds, speed, tempo, _, _ in unfit:
        print(f"Sound: warning: {name} lasts {seconds * 1000:.0f} ms, too long for its pause of "
              f"{pauses[name]} ms even at {speed} words a minute and tempo {tempo:.2f}",
              file=sys.stderr)

    if args.report:
        with open(args.report, "w") as f:
            for name, seconds, speed, tempo, fits, _ in sorted(results):
                f.write(f"{name}\t{seconds * 1000:.0f}\t{pauses.get(name, '')}\t{speed}\t"
                        f"{tempo:.3f}\t{'ok' if fits else 'TOO LONG'}\n")
    if args.list:
        with open(args.list, "w") as f:
            f.write("".join(e.name + "\n" for e in entries))
    if args.done:
        with open(args.done, "w") as f:
            f.write(f"{len(entries)} files\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
