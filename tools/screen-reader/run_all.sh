#!/bin/bash
# run_all.sh [GAME...]: runs every game's keyboard-only driver under Orca, one after the other
# (each takes minutes), and says per game which texts a sighted learner reads were never heard
# without asking. Transcripts go to build/screen-reader/<game>/; the summary to
# build/screen-reader/unheard.txt. Needs what run.sh needs.
set -u
here=$(cd "$(dirname "$0")" && pwd)
base=$here/../../build/screen-reader
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=(in_town through_the_window stop_thief at_the_shops pongo meet_the_family
                                   at_school three_in_a_row uk_tour men_at_work)
mkdir -p "$base"
summary=$base/unheard.txt
: >"$summary"
failed=0
for g in "${games[@]}"; do
  if [[ ! -e $(bash "$here/run.sh" --driver-of "$g") ]]; then
    echo "$g: no driver" | tee -a "$summary"
    failed=1
    continue
  fi
  echo "== $g" >&2
  nice -n 10 bash "$here/run.sh" "$g" "$base/$g" >"$base/$g.log" 2>&1 || { echo "$g: the driver failed (see $base/$g.log)" >>"$summary"; failed=1; }
  if [[ -e $base/$g/steps.json ]]; then
    /usr/bin/python3 "$here/unheard.py" "$base/$g" "$g" >>"$summary"
  fi
done
cat "$summary"
exit $failed
