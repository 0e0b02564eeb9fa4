#!/usr/bin/env bash
# The include graph of the program's libraries: for each library, the libraries
# whose headers its files include. With --check, lists every include that runs
# against the one-way graph below and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Headers each library may include: its own and those of the libraries below it
# (platform is ui/platform; model_menus is model/menus, the menus and editors
# that call the drawings and the panel, above the drawings).
declare -A allowed=(
  [base]="base"
  [platform]="platform base"
  [ui]="ui platform base"
  [graphics]="graphics ui platform base"
  [model]="model base"
  [drawings]="drawings graphics ui platform base model"
  [model_menus]="model_menus drawings graphics ui platform base model"
  [app]="app model_menus drawings graphics ui platform base model"
)

folders=$(for d in base ui graphics model drawings app; do [ -d "$d" ] && echo "$d"; done)
edges=$(grep -rHoE '^#include "[^"]+"' $folders --include='*.cpp' --include='*.h' |
  awk -F'#include ' '
    function library(path) {
      if (path ~ /^base\//) return "base"
      if (path ~ /^ui\/platform\//) return "platform"
      if (path ~ /^ui\//) return "ui"
      if (path ~ /^graphics\//) return "graphics"
      if (path ~ /^model\/menus\//) return "model_menus"
      if (path ~ /^model\//) return "model"
      if (path ~ /^drawings\//) return "drawings"
      if (path ~ /^app\//) return "app"
      return ""
    }
    {
      file = $1; sub(/:$/, "", file)
      header = $2; gsub(/"/, "", header)
      from = library(file); to = library(header)
      if (from != "" && to != "" && from != to) print from, to, file, header
    }' | sort -u)

status=0
for from in base platform ui graphics model drawings model_menus app; do
  targets=$(awk -v f="$from" '$1 == f { print $2 }' <<<"$edges" | sort -u | paste -sd' ')
  echo "$from -> ${targets:-(nothing)}"
  if [ "${1:-}" = "--check" ]; then
    while read -r _ to file header; do
      [ -n "$to" ] || continue
      if [[ " ${allowed[$from]} " != *" $to "* ]]; then
        echo "  not allowed: $file includes $header" >&2
        status=1
      fi
    done < <(awk -v f="$from" '$1 == f' <<<"$edges")
  fi
done
exit $status
