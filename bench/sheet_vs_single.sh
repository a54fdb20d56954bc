#!/usr/bin/env bash
# A 12-problem worksheet with its answer key (one PDF, questions and answer pages, in one
# process) against one single-problem --png run, each a whole process from start to exit.
# The two run in turn, so that a drift of the machine's speed touches both alike; the
# medians and their ratio are printed.
# Usage: sheet_vs_single.sh HISSAN_RENDER [RUNS]
set -euo pipefail
tool=$1
runs=${2:-21}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

sheet=(--sheet "$here/sheet12.txt" --title "けいさん" --pdf "$work/sheet.pdf" --answer)
single=(--png "$work/single.png" "123*45=")

elapsed_ms() { # command... -> wall milliseconds
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

"$tool" "${sheet[@]}" >/dev/null # warm the caches, and fail early if the tool cannot run
"$tool" "${single[@]}"
: >"$work/sheet.ms"
: >"$work/single.ms"
for _ in $(seq "$runs"); do
    elapsed_ms "$tool" "${sheet[@]}" >>"$work/sheet.ms"
    elapsed_ms "$tool" "${single[@]}" >>"$work/single.ms"
done
sheet_ms=$(median <"$work/sheet.ms")
single_ms=$(median <"$work/single.ms")
echo "runs:                           $runs"
echo "12-problem sheet + answers, PDF: median $sheet_ms ms"
echo "single problem --png:           median $single_ms ms"
awk -v a="$sheet_ms" -v b="$single_ms" 'BEGIN {printf "ratio sheet / single:           %.2f\n", a / b}'
