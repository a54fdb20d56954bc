#!/usr/bin/env bash
# The layers depend one way: arith <- model <- render <- the board model (app/) <- the
# worksheets (sheet/) <- the windows (windows/, then the board window in app/window/). A file may include from its own
# layer and the ones below it; this lists every include that reaches upward.
set -uo pipefail
cd "$(dirname "$0")/.."

# folder pattern | the project folders its files may include from
rules=(
  "arith/|arith"
  "model/|arith model"
  "render/|arith model render"
  "app/[^/]*$|arith model render app"
  "sheet/|arith model render app sheet"
  "windows/|arith model render app sheet windows"
)

bad=0
while IFS= read -r file; do
  for rule in "${rules[@]}"; do
    pattern=${rule%%|*}
    allowed=${rule#*|}
    [[ $file =~ ^$pattern ]] || continue
    while IFS= read -r line; do
      target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
      folder=${target%%/*}
      # app/window/ is the board window: above every other folder.
      [[ $target == app/window/* ]] && folder="app/window"
      [[ $target == app/entry/* ]] && folder="app/entry"
      ok=0
      for a in $allowed; do [[ $folder == "$a" ]] && ok=1; done
      [[ $target != */* ]] && ok=1 # generated or same-folder headers
      if [ $ok -eq 0 ]; then
        echo "$file includes $target, which is above it"
        bad=1
      fi
    done < <(grep -E '^\s*#\s*include\s+"' "$file")
    break
  done
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' 2>/dev/null || find arith model render app sheet windows -name '*.h' -o -name '*.cpp')

if [ $bad -ne 0 ]; then exit 1; fi
echo "every include runs downward"
