#!/bin/sh
# The tour of both programs' windows, as a user reaches them, under Xvfb:
#   tools/tour.sh <build folder> <output folder> [<language code>]
# Writes one picture per window into <output>/quillmark (every menu command,
# toolbar and tool-box button of the main program, then every page of its
# dialogs, then a new user's first session, whose steps are checked) and
# <output>/orvoupdate (the update window against a local test server:
# listing, downloading, complete; the restore window on a restore point of
# three installed files), and prints what each command opened.
set -e
build=$1
out=$2
code=${3:-}
cmake --build "$build" --target tour_windows test_tour_userpath update_window_shots updater_gallery >/dev/null
mkdir -p "$out/quillmark" "$out/orvoupdate"
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
run "$build/tests/tour_windows" "$out/quillmark" $code
# The new user's first session, checked step by step, with its pictures.
TOUR_PICTURES="$out/quillmark" run "$build/tests/test_tour_userpath"
run "$build/tests/update_window_shots" "$out/orvoupdate" $code
run "$build/tests/updater_gallery" "${code:-en}" "$out/orvoupdate"
echo "$(ls "$out/quillmark" | wc -l) pictures of the main program, $(ls "$out/orvoupdate" | wc -l) of the update program in $out"
