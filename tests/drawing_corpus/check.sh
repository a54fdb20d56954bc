#!/usr/bin/env bash
# Draws every case of cases.txt with hissan-render --ops and compares a digest of each
# recorded drawing (with the exit status) against expected.txt, line by line.
#   check.sh HISSAN_RENDER           compare; lists every case that drew differently
#   check.sh HISSAN_RENDER --write   record expected.txt anew (only when a drawing changes
#                                    on purpose)
set -uo pipefail
tool=$1
mode=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

while IFS='|' read -r settings expr; do
    args=()
    for s in $settings; do args+=(--set "$s"); done
    digest=$("$tool" "${args[@]}" --ops - -- "$expr" 2>&1 | sha256sum | cut -c1-16)
    status=${PIPESTATUS[0]}
    printf '%s %s %s|%s\n' "$digest" "$status" "$settings" "$expr" >>"$actual"
done <"$here/cases.txt"

if [ "$mode" = "--write" ]; then
    cp "$actual" "$here/expected.txt"
    echo "recorded $(wc -l <"$actual") drawings"
    exit 0
fi

if ! diff -u "$here/expected.txt" "$actual" >/dev/null; then
    echo "drawings that changed (expected, then actual):"
    diff "$here/expected.txt" "$actual" | grep '^[<>]'
    echo "redraw one with: $tool --set KEY=VALUE ... --ops - -- EXPRESSION"
    exit 1
fi
echo "all $(wc -l <"$actual") drawings unchanged"
