#!/usr/bin/env bash
# Makes the Debian package and checks it as a school's machine would use it: the desktop entry
# and the AppStream metadata validate (with the age rating, the translations and one keyword list
# in both), the data lies in /usr/share and the program is built with Debian's hardening, lintian
# has no error or warning, the package installs with apt-get, the installed program starts on a
# virtual display, plays its sounds and shows its window, and removing the package leaves none
# of its files behind.
# Needs root or sudo and a machine without brightwick installed; the package is removed again at
# the end, also when a check fails. What it saw is kept in build/package-check/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
out=build/package-check
data=/usr/share/brightwick
program=/usr/bin/brightwick
step() { echo "== [${SECONDS}s] $*"; }
fail() { echo "check-package: $*" >&2; exit 1; }
installed() { dpkg-query -W -f='${Status}' brightwick 2>/dev/null | grep -q "install ok installed"; }

installed && fail "brightwick is installed already; remove it first (apt-get remove brightwick)"

step "Making the package"
scripts/package.sh
debs=(build/brightwick_*.deb)
deb=${debs[0]}
rm -rf "$out"
mkdir -p "$out"

step "Checking the files in $deb"
dpkg-deb -x "$deb" "$out/contents"
contents=$out/contents
desktop-file-validate "$contents/usr/share/applications/brightwick.desktop"
metainfos=("$contents"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic --strict "${metainfos[@]}"
test -s "$contents/usr/share/icons/hicolor/scalable/apps/brightwick.svg" ||
  fail "no scalable icon"
for size in 48 64 128 256; do
  png=$contents/usr/share/icons/hicolor/${size}x${size}/apps/brightwick.png
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
done
# The program in bin/, every other file in share/: nothing under /usr/lib.
[ -f "$contents$program" ] && [ "$(head -c 4 "$contents$program" | tail -c 3)" = ELF ] ||
  fail "$program is not the program"
in_lib=$(cd "$contents" && find usr/lib usr/libexec -type f 2>/dev/null | head -5 || true)
[ -z "$in_lib" ] || fail "files under /usr/lib: $in_lib"
for dir in Sound Pictures doc; do
  [ -d "$contents$data/$dir" ] || fail "no $data/$dir"
done
# The stack protector's canary check, which -fstack-protector-strong brings in.
# (The listings are kept whole: grep -q would close the pipe early and fail it under pipefail.)
readelf --dyn-syms -W "$contents$program" >"$out/dynamic-symbols"
readelf -d -l -W "$contents$program" >"$out/program-headers"
grep -qw __stack_chk_fail "$out/dynamic-symbols" ||
  fail "$program is built without the stack protector"
grep -q BIND_NOW "$out/program-headers" || fail "$program is not linked with -z now"
grep -q GNU_RELRO "$out/program-headers" || fail "$program is not linked with -z relro"
# The age rating, the translations, the keywords and the screenshots, read as software centres
# and menus read them.
python3 - "$contents/usr/share/applications/brightwick.desktop" "${metainfos[@]}" docs README.md <<'PY' ||
import os, re, struct, sys
import xml.etree.ElementTree as ET

desktop_file, metainfo_file, docs, readme = sys.argv[1:5]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
problems = []
root = ET.parse(metainfo_file).getroot()

rating = root.find("content_rating")
values = {a.get("id"): a.text for a in rating.findall("content_attribute")} if rating is not None else {}
if values.get("violence-cartoon") not in ("mild", "moderate", "intense"):
    problems.append("the age rating says violence-cartoon is %r, not mild at least"
                    % values.get("violence-cartoon"))
if len(values) < 28:
    problems.append("the age rating names %d of the 28 attributes of OARS 1.1" % len(values))

def by_language(tag):
    return {e.get(LANG, "en"): (e.text or "").strip() for e in root.findall(tag)}

for tag in ("name", "summary"):
    found = by_language(tag)
    missing = {"en", "fr", "de", "es", "pl"} - set(found)
    if missing:
        problems.append("no %s in %s" % (tag, ", ".join(sorted(missing))))

desktop = {}
for line in open(desktop_file, encoding="utf-8"):
    m = re.match(r"(\w+)(?:\[(\w+)\])?=(.*)", line.rstrip("\n"))
    if m:
        desktop[(m.group(1), m.group(2) or "en")] = m.group(3)
metainfo_keywords = {}
for k in root.findall("keywords/keyword"):
    metainfo_keywords.setdefault(k.get(LANG, "en"), []).append(k.text)
desktop_keywords = {lang: [w for w in value.split(";") if w]
                    for (key, lang), value in desktop.items() if key == "Keywords"}
if desktop_keywords != metainfo_keywords:
    problems.append("the keywords differ: desktop entry %r, metainfo %r"
                    % (desktop_keywords, metainfo_keywords))
for lang, summary in by_language("summary").items():
    if desktop.get(("Comment", lang)) != summary:
        problems.append("the %s summary differs from the desktop entry's comment" % lang)

shown = re.findall(r"!\[[^]]*\]\(docs/([^)]+\.png)\)", open(readme, encoding="utf-8").read())
listed = {}
for image in root.findall("screenshots/screenshot/image"):
    listed[os.path.basename(image.text)] = (int(image.get("width")), int(image.get("height")))
for picture in shown:
    with open(os.path.join(docs, picture), "rb") as f:
        size = struct.unpack(">II", f.read(24)[16:24])
    if listed.get(picture) != size:
        problems.append("screenshot %s: %r in the metainfo, %r in docs/" % (picture, listed.get(picture), size))
if len(listed) != len(shown):
    problems.append("%d screenshots in the metainfo, %d in the README" % (len(listed), len(shown)))

for p in problems:
    print("check-package:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
  fail "the metadata is incomplete (see above)"

step "lintian"
# Pedantic findings and the overridden ones (O:) are shown for a reader to judge; errors and
# warnings fail.
lintian --fail-on error,warning --display-info --pedantic --show-overrides "$deb"

step "Installing with apt-get"
dpkg-query -W -f='${binary:Package}\n' | sort >"$out/packages-before"
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if installed; then
    echo "check-package: removing brightwick again" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y brightwick >/dev/null
  fi
  return 0
}
trap cleanup EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "./$deb"
dpkg-query -W -f='${binary:Package}\n' | sort >"$out/packages-after"
# Packages apt had to add for brightwick's dependencies; removed again at the end.
comm -13 "$out/packages-before" "$out/packages-after" | grep -vx 'brightwick' \
  >"$out/pulled-in" || true
dpkg -L brightwick >"$out/installed-paths"
dpkg --verify brightwick || fail "the installed files differ from the package's"
for dir in Sound Pictures doc; do
  (cd "build/$dir" && find . -type f | sort) >"$out/$dir-built"
  (cd "$data/$dir" && find . -type f | sort) >"$out/$dir-installed"
  diff -u "$out/$dir-built" "$out/$dir-installed" ||
    fail "$data/$dir holds other files than build/$dir"
  echo "$data/$dir: $(wc -l <"$out/$dir-installed") files"
done
[ "$(command -v brightwick)" = "$program" ] || fail "brightwick is not on the PATH"

step "Running $program on a virtual display"
# A free display number of Xvfb's own choosing, since others may run displays on this machine.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.2; done
[ -s "$out/display" ] || fail "Xvfb did not start (see $out/xvfb.log)"
DISPLAY=":$(cat "$out/display")"
export DISPLAY
# SDL's disk driver writes what the program plays to a file: its sounds are found if that file
# holds more than silence.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw" QT_QPA_PLATFORM=xcb \
  "$program" >"$out/program.log" 2>&1 &
program_pid=$!
sleep 8
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself (see $out/program.log)"
import -window root "$out/screenshot.png"
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
# SDL's disk driver announces itself as CRITICAL; anything else of the kind is a fault.
if grep -v 'SDL disk i/o audio driver\|Writing to file' "$out/program.log" |
  grep -iE 'critical|error|warning|cannot|could not|failed|not found|no such'; then
  fail "the program reported a fault (see $out/program.log)"
fi
if [ ! -s "$out/sound.raw" ] || [ -z "$(tr -d '\0' <"$out/sound.raw" | head -c 1)" ]; then
  fail "the program played only silence: it did not find its sounds"
fi
colours=$(identify -format '%k' "$out/screenshot.png")
[ "$colours" -gt 100 ] || fail "the screenshot has $colours colours: no window drawn"
echo "played $(stat -c %s "$out/sound.raw") bytes of sound; screenshot with $colours colours"

step "Removing with apt-get"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y brightwick
pulled_in=$(cat "$out/pulled-in")
if [ -n "$pulled_in" ]; then
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y $pulled_in
fi
# Every file the package installed is gone; of its folders only those another package owns stay.
left=()
while IFS= read -r path; do
  if [ "$path" = /. ] || [ ! -e "$path" ]; then continue; fi
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done <"$out/installed-paths"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
[ ! -e "$data" ] || fail "$data is still there"
echo "all $(wc -l <"$out/installed-paths") paths of the package are gone or belong to other packages"
step "The package passed every check"
