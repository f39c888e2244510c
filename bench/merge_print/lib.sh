# Shell functions of the merge benchmarks (bench/merge_print/run,
# bench/merge_window/run); sourced, not run. They need GNU time, pdfinfo and,
# for the read-back, pdftoppm, ImageMagick's convert and ZXingReader.
TIME=${TIME:-/usr/bin/time}

# Runs a command under GNU time; prints "seconds kilobytes" (wall time, peak RSS).
measure() {
  local log=$1
  shift
  if ! "$TIME" -f '%e %M' -o "$log.time" "$@" >"$log" 2>&1; then
    echo "merge_print: failed: $*" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
  cat "$log.time"
}

pages_of() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

# Our pages: a job longer than the printer's page limit per document (999)
# is split into several files, each listed in our log as "printed: FILE";
# their pages are added up (and the number of files is noted).
our_pages() {
  local log=$1 pdf=$2 files total=0 f
  mapfile -t files < <(sed -n 's/^printed: //p' "$log")
  [ ${#files[@]} -gt 0 ] || files=("$pdf")
  for f in "${files[@]}"; do total=$((total + $(pages_of "$f"))); done
  [ ${#files[@]} -gt 1 ] && echo "merge_print: our job went into ${#files[@]} PDF files" >&2
  echo "$total"
}

# Reads the symbols (Code128 or Code39) of page 1 of a PDF with ZXingReader,
# one label at a time (the reader asserts on a page of many linear symbols),
# and compares them with the first records' skus; prints "read/expected".
check_barcodes() {
  local pdf=$1 csv=$2 sym=$3 tmp dpi=200
  command -v ZXingReader >/dev/null && command -v pdftoppm >/dev/null && command -v convert >/dev/null ||
    { echo "n/a"; return; }
  tmp=$(mktemp -d)
  pdftoppm -r $dpi -f 1 -l 1 -gray -png "$pdf" "$tmp/page" >/dev/null 2>&1
  local page
  page=$(ls "$tmp"/page*.png 2>/dev/null | head -n 1)
  [ -n "$page" ] || { rm -rf "$tmp"; echo "0/21"; return; }
  local files=() r c
  for r in 0 1 2 3 4 5 6; do
    for c in 0 1 2; do
      read -r x y w h < <(awk -v c=$c -v r=$r -v d=$dpi 'BEGIN {
        k = d / 25.4; printf "%d %d %d %d", (7.2 + c * 66) * k, (15.1 + r * 38.1) * k, 63.5 * k, 38.1 * k }')
      convert "$page" -crop "${w}x${h}+${x}+${y}" +repage "$tmp/label-$r-$c.png"
      files+=("$tmp/label-$r-$c.png")
    done
  done
  local found
  found=$(ZXingReader -format "$sym" -norotate "${files[@]}" 2>/dev/null | sed -n 's/^Text: *"\(.*\)"$/\1/p' | sort)
  local expected
  expected=$(tail -n +2 "$csv" | head -n 21 | cut -d, -f5 | sort)
  local ok=0 total=0 sku
  while read -r sku; do
    [ -n "$sku" ] || continue
    total=$((total + 1))
    grep -qx -- "$sku" <<<"$found" && ok=$((ok + 1))
  done <<<"$expected"
  rm -rf "$tmp"
  echo "$ok/$total"
}

