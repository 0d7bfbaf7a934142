#!/usr/bin/env bash
# Measures the program's aims on a virtual display: the start-up panel's time from launch, the
# resident memory after every game screen was shown once, and the CPU taken while the menu
# idles. Needs a built program (build/brightwick) and the try-out packages of scripts/deps.sh.
#
#   tools/measure_aims.sh [--accessibility] [--play] [--bare] [program]
#
# --bare measures a bare Qt program instead (tools/bare_window.cpp, built here): its first
# window from launch and ten openings of a second window from a click, timed the same way, to
# set the program's figures against what the display and Qt take for any window.
# --accessibility runs the program on a session bus with the accessibility bus up and Qt's
# bridge to it on, as on a desktop with a screen reader: every widget then has its accessible
# object. --play starts a game in each screen (the first mode offered, two players named "Ann"
# and "Bob") and stops it again before going back to the menu.
set -euo pipefail
cd "$(dirname "$0")/.."
accessibility=0 play=0 bare=0
while [ $# -gt 0 ]; do
  case $1 in
    --accessibility) accessibility=1 ;;
    --play) play=1 ;;
    --bare) bare=1 ;;
    *) break ;;
  esac
  shift
done
program=${1:-build/brightwick}
if [ "$bare" = 1 ]; then
  cmake --build build --target bw_bare_window >/dev/null
  program=build/shell/bw_bare_window
fi

if [ "$accessibility" = 1 ] && [ -z "${BW_MEASURE_ON_BUS:-}" ]; then
  # A private session bus, ended with the run; the accessibility bus is started on it.
  args=("$0" --accessibility)
  [ "$play" = 1 ] && args+=(--play)
  [ "$bare" = 1 ] && args+=(--bare)
  exec env BW_MEASURE_ON_BUS=1 dbus-run-session -- "${args[@]}" "$program"
fi

display=:$(( 300 + RANDOM % 300 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
bus=
pid=
trap 'kill $pid $bus "$xvfb" 2>/dev/null || true' EXIT
# Scale 1, where the clicks below land (the screen would choose 1.25).
export DISPLAY=$display SDL_AUDIODRIVER=dummy BRIGHTWICK_SCALE=1
if [ "$accessibility" = 1 ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  echo "accessibility bus on"
fi
sleep 1

start=$(date +%s%N)
"$program" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing a window" >&2; exit 1; }
  sleep 0.002
done
shown=$(date +%s%N)
echo "first window on screen: $(( (shown - start) / 1000000 )) ms after launch"

rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
visible() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort | tr '\n' ' '; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

# The time from a click until the set of visible windows has changed, in ms.
click_until_changed() {
  local before clicked
  before=$(visible)
  clicked=$(date +%s%N)
  xdotool mousemove "$1" "$2" click 1
  for _ in $(seq 2000); do [ "$(visible)" != "$before" ] && break; sleep 0.001; done
  echo $(( ($(date +%s%N) - clicked) / 1000000 ))
}

# "Menu" at the bottom of a screen, pressed again each second while the screen holds it back
# (Pongo's arrival and greeting).
back_to_menu() {
  local before
  before=$(visible)
  for _ in $(seq 15); do
    xdotool mousemove 638 770 click 1
    sleep 1
    [ "$(visible)" != "$before" ] && break
  done
}

if [ "$bare" = 1 ]; then
  sleep 1
  for i in $(seq 10); do
    echo "  bare Qt: second window on screen $(click_until_changed 500 350) ms after the click"
    sleep 1
    click_until_changed 500 350 >/dev/null
    sleep 1
  done
  echo "resident: $(( $(rss) / 1024 )) MB"
  exit 0
fi
sleep 3  # the panel's two seconds, then the menu
echo "resident at the menu: $(( $(rss) / 1024 )) MB"

# The menu's ten buttons (window centred on a 1280 x 1024 screen), then each screen's "Menu";
# a two-player screen asks for names first, and "Cancel" there goes back to the menu.
buttons=("295 209" "295 273" "295 337" "295 401" "295 465" "295 529" "295 593"
         "983 209" "983 273" "983 337")
for i in "${!buttons[@]}"; do
  read -r x y <<<"${buttons[$i]}"
  cpu=$(ticks)
  # The screen's window replaces the menu's. On a busy machine the wall time says little; the
  # CPU the program took in its first half second (set-up and first painting) says more.
  opened=$(click_until_changed "$x" "$y")
  sleep 0.5
  opening_cpu=$(( ($(ticks) - cpu) * 10 ))
  sleep 2
  if [ "$play" = 1 ]; then
    if [ "$i" -ge 7 ]; then
      xdotool type Ann
      xdotool mousemove 766 356 click 1  # player 2's name
      xdotool type Bob
      xdotool key Return
      sleep 1.5
    fi
    xdotool key Return   # "Start" has the focus
    sleep 1
    xdotool key space Return  # the mode selector's first choice, where there is one
    sleep 3
    xdotool mousemove 327 770 click 1  # "Stop"
    sleep 1
    back_to_menu
  elif [ "$i" -ge 7 ]; then
    xdotool key Escape
  else
    back_to_menu
  fi
  sleep 0.5
  echo "  after screen $(( i + 1 )): $(( $(rss) / 1024 )) MB (on screen ${opened} ms after its" \
    "button, ${opening_cpu} ms CPU)"
done
echo "resident after all ten screens: $(( $(rss) / 1024 )) MB"

before=$(ticks)
sleep 10
echo "where it lies (kB):"
grep -E "^(Private_Clean|Private_Dirty|Shared_Clean|Shared_Dirty)" "/proc/$pid/smaps_rollup" | tr -s " "
awk '/^[0-9a-f]+-/ {name = ($6 == "" ? "(anonymous)" : $6)} /^Rss:/ {rss[name] += $2}
     END {for (n in rss) if (rss[n] > 1500) print rss[n], n}' "/proc/$pid/smaps" | sort -rn
echo "CPU while the menu idles for 10 s: $(( ($(ticks) - before) * 10 )) ms"
