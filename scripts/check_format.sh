#!/usr/bin/env bash
# Lists the C++ files of the tree that clang-format (with the tree's
# .clang-format) would change, and fails when there is one. Run
# `clang-format -i FILE` on each file it names.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || true)
if [ ${#files[@]} -eq 0 ]; then  # not a git checkout: the source folders
  mapfile -t files < <(find app base bench drawings fuzz graphics model tests ui \
    \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "not formatted:"
  grep -oE '^[^:]+\.(cpp|h):' <<<"$report" | tr -d ':' | sort -u
  exit 1
fi
echo "${#files[@]} files formatted"
