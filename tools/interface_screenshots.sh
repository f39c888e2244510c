#!/bin/sh
# Pictures of both programs' windows in the given languages, under Xvfb:
#   tools/interface_screenshots.sh <build folder> <output folder> de ru gr ...
# One folder per language: <output>/<code>/menu-1.png, options-0.png, ...
# update-window.png, restore-window.png. Builds the two gallery programs.
set -e
build=$1
out=$2
shift 2
cmake --build "$build" --target interface_gallery updater_gallery >/dev/null
for code in "$@"; do
  mkdir -p "$out/$code"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/interface_gallery" "$code" "$out/$code"
  # The update program spells two codes its own way.
  ucode=$code
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/updater_gallery" "$ucode" "$out/$code"
  echo "$code: $(ls "$out/$code" | wc -l) pictures in $out/$code"
done
