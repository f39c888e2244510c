#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop
# integration there as a desktop would use it: both desktop entries pass
# desktop-file-validate, the mime database built from the installed package
# gives each label-file extension its type (xdg-mime, with XDG_DATA_DIRS on
# the prefix), the icons are in place, and the print entry's Exec line, run
# on a sample .lpa file, prints it to the PDF printer with exit status 0;
# the .xls reading program is installed beside the main program.
#
# Usage: desktop_install_test.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

apps="$prefix/share/applications"
for entry in Quillmark5.desktop Quillmark5-print.desktop; do
  [ -f "$apps/$entry" ] || { fail "$entry not installed"; continue; }
  if ! out=$(desktop-file-validate "$apps/$entry" 2>&1) || grep -q "error:" <<<"$out"; then
    fail "desktop-file-validate $entry: $out"
  fi
done
grep -qx "NoDisplay=true" "$apps/Quillmark5-print.desktop" || fail "the print entry shows in menus"
grep -qx "Exec=\"$prefix/bin/Quillmark5\" %f" "$apps/Quillmark5.desktop" || fail "open entry Exec: $(grep ^Exec "$apps/Quillmark5.desktop")"

XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
samples="$work/samples"
mkdir -p "$samples"
cp "$prefix/share/quillmark/examples/Address labels.lpa" "$samples/sample.lpa"
cp "$prefix/share/quillmark/examples/Address labels.lpa" "$samples/sample.lpe"
cp "$prefix/share/quillmark/Default.lpl" "$samples/sample.lpl"
cp "$prefix/share/quillmark/Default.lpi" "$samples/sample.lpi"
declare -A expected=(
  [lpe]=application/x-quillmark-labels
  [lpa]=application/x-quillmark-labels-layout
  [lpl]=application/x-quillmark-layout
  [lpi]=application/x-quillmark-settings
)
# The generic desktop: xdg-mime asks the shared-mime-info database below
# XDG_DATA_DIRS (through File::MimeInfo's mimetype).
mime_env=(env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u DESKTOP_SESSION
          XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/data-home" HOME="$work/home")
for ext in lpe lpa lpl lpi; do
  got=$("${mime_env[@]}" xdg-mime query filetype "$samples/sample.$ext" 2>&1 | sed 's/;.*//')
  [ "$got" = "${expected[$ext]}" ] || fail ".$ext is \"$got\", not ${expected[$ext]}"
  icon="$prefix/share/icons/hicolor/scalable/mimetypes/${expected[$ext]//\//-}.svg"
  [ -s "$icon" ] || fail "no icon $icon"
  grep -q "^${expected[$ext]}:${expected[$ext]//\//-}$" "$prefix/share/mime/icons" || fail "no icon named for ${expected[$ext]}"
done
# Which entry opens what: open for three types, print for two, none for .lpi.
for entry_types in "Quillmark5.desktop:lpe lpa lpl" "Quillmark5-print.desktop:lpe lpa"; do
  entry=${entry_types%%:*}
  line=$(sed -n 's/^MimeType=//p' "$apps/$entry")
  want=""
  for ext in ${entry_types#*:}; do want+="${expected[$ext]};"; done
  [ "$line" = "$want" ] || fail "$entry MimeType=$line"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/quillmark5.svg" ] || fail "no program icon"

# The .xls reading program sits beside the main program (the readers look
# for it there) and reads a workbook: its records end with the end mark.
reader="$prefix/bin/QuillmarkXlsReader"
workbook="$(dirname "$0")/../../app/datasource/readers/fixtures/people.xls"
if [ ! -x "$reader" ]; then
  fail "no reading program $reader"
elif [ "$("$reader" "$workbook" | tail -c 1)" != X ]; then
  fail "the installed reading program did not read $workbook"
fi

# The print entry as a file manager runs it: Exec with %f replaced by the
# quoted file, in a home of its own, without printer queues (the built-in
# PDF printer is the default then). The weekly update check ran today.
home="$work/print-home"
mkdir -p "$home/.config/Quillmark" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Settings]\nLastUpdateCheck=%s\n' $(( $(date +%s) / 86400 + 25569 )) >"$home/.config/Quillmark/Quillmark.ini"
exec_line=$(sed -n 's/^Exec=//p' "$apps/Quillmark5-print.desktop")
command=${exec_line//%f/\"$samples/sample.lpa\"}
status=0
(cd "$work" && env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
   XDG_RUNTIME_DIR="$work/runtime" CUPS_SERVER="$work/no-cups" QT_QPA_PLATFORM=offscreen \
   bash -c "$command") >"$work/print.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the print entry ended with status $status: $(cat "$work/print.log")"
pdf=$(find "$home" -name '*.pdf' | head -n 1)
if [ -z "$pdf" ]; then
  fail "the print entry wrote no PDF"
else
  qpdf --check "$pdf" >/dev/null || fail "qpdf --check $pdf"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "desktop integration: all checks passed"
