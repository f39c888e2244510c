#!/usr/bin/env bash
# Takes the data wizard's screenshots into docs/: its first and failure
# pages and every page of a file, a clipboard and a server link (the server
# is the private MariaDB test server, started here and stopped afterwards).
#   tools/wizard_screenshots.sh [build-folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" -j2 --target datawizard_demo
state=$(mktemp -u /tmp/qm-wizard-shots.XXXXXX.state)
trap '"$root/scripts/mariadb-test-server" stop "$state"' EXIT
"$root/scripts/mariadb-test-server" start "$state" "$root/tests/app/datasource/servers/fixtures/tables.sql" \
  "$root/tests/app/datasource/servers/fixtures/picture.png"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/datawizard_demo" "$root/docs" "$state"
