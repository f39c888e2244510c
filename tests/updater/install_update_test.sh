#!/usr/bin/env bash
# Installs the build into a temporary prefix and updates it as a user's own
# installation is updated: the installed OrvoUpdate runs in silent mode (3)
# against update information and archives served on loopback, and replaces
# the main program bin/Quillmark5 and the engine library in lib/, taking a
# restore point first. Then a download that fails (404) ends the run within
# seconds with the failure status, and the next start runs as well (the
# one-copy lock was given free).
#
# Usage: install_update_test.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }
library=$(cd "$prefix/lib" && ls libkvLabelPrinter5.so.*.*.* | head -1)
[ -f "$prefix/bin/Quillmark5" ] && [ -n "$library" ] || { echo "no main program or engine installed" >&2; exit 1; }
touch -d 2020-01-01 "$prefix/bin/Quillmark5" "$prefix/lib/$library"
cp -p "$prefix/bin/Quillmark5" "$work/old-main"
cp -p "$prefix/lib/$library" "$work/old-library"

# The update program's folders, and the machine setting of the address.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_DIRS="$work/etc"
export QT_QPA_PLATFORM=offscreen LC_ALL=C
mkdir -p "$work/run" "$work/etc/OrvoUpdate" "$work/serve/main" "$work/serve/engine"
chmod 700 "$work/run"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
address="http://127.0.0.1:$port"
printf '[General]\nInformationAddress=%s/update.txt\n' "$address" >"$work/etc/OrvoUpdate/OrvoUpdate.ini"

# The new files, their archives and the update information (offered far
# ahead, so that the installed files are older).
printf '#!/bin/sh\necho new main program\n' >"$work/serve/main/Quillmark5"
chmod 755 "$work/serve/main/Quillmark5"
printf 'new engine' >"$work/serve/engine/$library"
(cd "$work/serve/main" && zip -q ../main.zip Quillmark5)
(cd "$work/serve/engine" && zip -q ../engine.zip "$library")
python3 - "$work/serve" "$address" "$library" <<'EOF'
import hashlib, sys
folder, address, library = sys.argv[1:]
def component(name, file, archive):
    data = open(f"{folder}/{archive}", "rb").read()
    return f"{name},{file},app,1/1/2099,{hashlib.sha256(data).hexdigest()},{len(data)},{address}/{archive},0"
rest = "\r\n" + "\r\n".join(["", component("Main program", "Quillmark5", "main.zip"),
                             component("Label engine", library, "engine.zip")]) + "\r\n"
length = len(rest) + 1
while len(str(length)) + len(rest) != length:
    length = len(str(length)) + len(rest)
open(f"{folder}/update.txt", "wb").write((str(length) + rest).encode())
EOF
(cd "$work/serve" && exec python3 -m http.server "$port" --bind 127.0.0.1 >"$work/server.log" 2>&1) &
server_pid=$!
# Up to a minute for the server to listen: far more than a busy machine takes.
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  python3 -c "import urllib.request; urllib.request.urlopen('$address/update.txt')" 2>/dev/null && break
  sleep 0.1
done

# Mode 3 as the main program's weekly check starts it, with a restore point.
arguments=" x|Quillmark 5|$prefix/bin/Quillmark5|Quillmark 5*|QuillmarkMain||||3|en|0"
run() {
  local started=$SECONDS status=0
  timeout 300 "$prefix/bin/OrvoUpdate" "$arguments" >>"$work/program.log" 2>&1 || status=$?
  elapsed=$((SECONDS - started))
  return $status
}

status=0; run || status=$?
[ "$status" = 0 ] || fail "update run ended with $status"
grep -qx "echo new main program" "$prefix/bin/Quillmark5" || fail "bin/Quillmark5 not updated"
[ -x "$prefix/bin/Quillmark5" ] || fail "bin/Quillmark5 not executable"
[ "$(cat "$prefix/lib/$library")" = "new engine" ] || fail "lib/$library not updated"
for stray in Quillmark5 "$library"; do
  [ ! -e "$prefix/$stray" ] || fail "$stray installed beside bin/ and lib/"
done
points=$(find "$XDG_DATA_HOME/OrvoUpdate/Restore" -name '*.kvr' | wc -l)
[ "$points" = 1 ] || fail "$points restore points"
saved=$(find "$XDG_DATA_HOME/OrvoUpdate/Restore" -type f -name Quillmark5 | head -1)
[ -n "$saved" ] && cmp -s "$saved" "$work/old-main" || fail "the restore point holds no copy of the old main program"
grep -q "Finished unzipping" "$XDG_STATE_HOME/OrvoUpdate/Brennick.log" || fail "no \"Finished unzipping\" in the log"

# A failed download ends the run at once, and the next start runs.
rm "$work/serve/main.zip"
touch -d 2020-01-01 "$prefix/bin/Quillmark5"
for attempt in first second; do
  status=0; run || status=$?
  [ "$status" = 9 ] || fail "$attempt run after a 404 ended with $status"
  # Ended by the failure, not by the minute a transfer may go without a byte.
  [ "$elapsed" -le 45 ] || fail "$attempt run after a 404 took ${elapsed}s"
done
[ "$(grep -c "Inet Error: HTTP 404" "$XDG_STATE_HOME/OrvoUpdate/Brennick.log")" = 2 ] || fail "404 not logged twice"

if [ "$failures" -gt 0 ]; then
  echo "--- log" >&2
  cat "$XDG_STATE_HOME/OrvoUpdate/Brennick.log" >&2 || true
  exit 1
fi
echo "update of an installed prefix: ok"
