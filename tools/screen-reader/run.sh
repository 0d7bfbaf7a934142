#!/bin/bash
# run.sh [GAME | DRIVER.py] [OUTDIR]: Brightwick + Orca headless, driven by keyboard only.
# GAME is a game's folder name (in_town, men_at_work, uk_tour, ...) and picks its driver,
# drive_GAME.py (In Town's, drive_in_town.py, is the default); `run.sh --driver-of GAME` only prints the
# driver's path. Needs the packages of `scripts/deps.sh --screen-reader` and a built program
# (BW_PROGRAM, build/brightwick by default); writes OUTDIR/transcript.txt (build/screen-reader,
# or build/screen-reader/GAME for a game named, by default).
# Xvfb (private display) + openbox, a private session bus with the accessibility bus,
# speech-dispatcher whose only "voice" appends each utterance to OUTDIR/speech.log,
# Orca with --debug-file OUTDIR/orca-debug.log, a pyatspi event logger (OUTDIR/events.log),
# then DRIVER (xdotool keys). Every process started here is stopped by its PID at the end.
set -u
here=$(cd "$(dirname "$0")" && pwd)
driver_of() {
  case $1 in
    *.py) echo "$1" ;;
    "") echo "$here/drive_in_town.py" ;;
    *) echo "$here/drive_$1.py" ;;
  esac
}
if [[ ${1:-} == --driver-of ]]; then driver_of "${2:-}"; exit 0; fi
driver=$(driver_of "${1:-}")
[[ -e $driver ]] || { echo "no driver $driver" >&2; exit 2; }
out=${2:-$here/../../build/screen-reader}
if [[ -z ${2:-} && -n ${1:-} && $1 != *.py ]]; then out=$here/../../build/screen-reader/$1; fi
BW_PROGRAM=${BW_PROGRAM:-$here/../../build/brightwick}
export BW_PROGRAM=$(cd "$(dirname "$BW_PROGRAM")" && pwd)/$(basename "$BW_PROGRAM")
rm -rf "$out"; mkdir -p "$out"; out=$(cd "$out" && pwd)
# Orca will not start while another Orca of the same user runs (another run on this machine):
# wait for it, up to ten minutes.
for _ in $(seq 600); do pgrep -x orca >/dev/null || break; sleep 1; done
disp=$(( 200 + RANDOM % 500 ))
while [[ -e /tmp/.X11-unix/X$disp ]]; do disp=$(( 200 + RANDOM % 500 )); done
Xvfb :$disp -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$disp ]] && break; sleep 0.1; done
export DISPLAY=:$disp
openbox >"$out/openbox.log" 2>&1 & wmpid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 GTK_MODULES=
export XDG_RUNTIME_DIR=$out/xdg; mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"; chmod 700 "$XDG_RUNTIME_DIR"
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_DATA_HOME=$out/home/.local/share; mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
export BW_OUT=$out BW_HERE=$here BW_SPEECH_LOG=$out/speech.log BW_DRIVER=$driver
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
echo "display :$disp  Xvfb $xpid  openbox $wmpid" >"$out/pids.log"
dbus-run-session -- bash "$here/inner.sh"; rc=$?
kill $wmpid 2>/dev/null; kill $xpid 2>/dev/null; sleep 0.5
kill -9 $wmpid $xpid 2>/dev/null
# anything else still running that was started here carries BW_OUT=$out in its environment
left=$(grep -lsz "^BW_OUT=$out\$" /proc/[0-9]*/environ | cut -d/ -f3 | grep -vx "$$")
echo "left-over check (processes with BW_OUT=$out in their environment, still running):" >>"$out/pids.log"
for p in $left; do [[ -e /proc/$p ]] && echo "  still running: $p $(tr '\0' ' ' </proc/$p/cmdline 2>/dev/null)" >>"$out/pids.log" && kill "$p" 2>/dev/null; done
/usr/bin/python3 "$here/report.py" "$out"
exit $rc
