# Shell functions of the whole-program benchmarks (bench/app_print/run,
# bench/startup/run); sourced, not run, after bench/merge_print/lib.sh.
PROGRAM_SH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A home folder of the program's own under FOLDER: its settings and its
# documents folder (where the PDF printer writes when the job names no
# file: FOLDER/out), so that nothing of the user's set-up takes part. The
# print server is the machine's: the job names the PDF printer, and a
# CUPS_SERVER pointing nowhere would only make the program load the print
# system's plugin to find nothing there. The settings carry
# today's update check, so that no start asks for updates. Prints nothing;
# sets PROGRAM_ENV (an env(1) argument list) for program_env.
program_sandbox() {
  local folder=$1 today
  rm -rf "$folder"
  mkdir -p "$folder/home/.config/Quillmark" "$folder/run" "$folder/out"
  chmod 700 "$folder/run"
  printf 'XDG_DOCUMENTS_DIR="%s"\n' "$folder/out" >"$folder/home/.config/user-dirs.dirs"
  # A date serial (days since 1899-12-30) of today.
  today=$(( $(date -u +%s) / 86400 + 25569 ))
  printf '[Settings]\nLastUpdateCheck=%s\n' "$today" >"$folder/home/.config/Quillmark/Quillmark.ini"
  PROGRAM_ENV=(HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" XDG_DATA_HOME="$folder/home/.local/share"
    XDG_CACHE_HOME="$folder/home/.cache" XDG_RUNTIME_DIR="$folder/run")
}

# Runs a command in the sandbox program_sandbox made last.
program_env() { env "${PROGRAM_ENV[@]}" "$@"; }

# The PDF files the PDF printer wrote into FOLDER/out, the job's first
# document first (a job over the page limit goes into "<name> (2).pdf" and
# on beside it).
printed_files() {
  local out=$1/out f
  for f in "$out"/*.pdf; do
    [ -e "$f" ] || continue
    [[ $f =~ \ \([0-9]+\)\.pdf$ ]] || echo "$f"
  done
  for f in "$out"/*.pdf; do
    [[ $f =~ \ \([0-9]+\)\.pdf$ ]] && echo "$f"
  done
  return 0
}

# The pages of every file given, added up.
pages_sum() {
  local total=0 f p
  for f in "$@"; do
    p=$(pages_of "$f")
    total=$((total + ${p:-0}))
  done
  echo "$total"
}

mb() { awk -v k="${1:-}" 'BEGIN { if (k != "") printf "%.1f", k / 1024; else print "n/a" }'; }
# a / b with the given decimals (default 1); n/a when either is missing.
ratio() {
  [ -n "${1:-}" ] && [ -n "${2:-}" ] || { echo "n/a"; return; }
  awk -v a="$1" -v b="$2" -v d="${3:-1}" 'BEGIN { if (b > 0) printf "%.*f", d, a / b; else print "n/a" }'
}
na() { [ -n "${1:-}" ] && echo "$1" || echo "n/a"; }
# The median, least and greatest of numbers.
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
minimum() { printf '%s\n' "$@" | sort -g | head -n 1; }
maximum() { printf '%s\n' "$@" | sort -g | tail -n 1; }
# "met" or "missed" for a comparison of two numbers (awk operator in the middle).
verdict() {
  [[ ${1:-} =~ ^[0-9.]+$ && ${3:-} =~ ^[0-9.]+$ ]] || { echo "n/a"; return; }
  awk -v a="$1" -v b="$3" "BEGIN { if (a $2 b) print \"met\"; else print \"MISSED\" }"
}
# The machine line every table starts with.
machine_line() { echo "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"; }

# One run of a command: "seconds kilobytes", the wall time to the
# millisecond from its spawn to its end and its peak memory, its output in
# LOG. spawn_time.py starts the command itself (a leading "env" and its
# assignments included) and reads both figures from the ended process: GNU
# time gives hundredths, too coarse for a program that starts and prints in
# 0.1 s, and timing it from the shell counted the starts of GNU time and of
# env(1) with the program (some 13 ms on this machine, as much as /bin/true
# took that way).
measure_fine() {
  local log=$1 line
  shift
  if ! line=$(python3 "$PROGRAM_SH_DIR/spawn_time.py" "$log" "$@"); then
    echo "measure: failed: $*" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
  echo "$line"
}

# Runs a measuring command (printing "seconds kilobytes") COUNT times and
# prints the fastest run's line; fails when every run failed.
best_of() {
  local count=$1 line best=""
  shift
  for _ in $(seq "$count"); do
    line=$("$@") || continue
    if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then best=$line; fi
  done
  [ -n "$best" ] && echo "$best"
}
