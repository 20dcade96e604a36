#!/usr/bin/env bash
# Checks that every C++ file of the project is in the house style (.clang-format at the top) and
# opens with its licence line: lists the files that are not and the command that mends them. With
# --fix, adds the licence line where it is missing and formats them.
#   bash tools/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'tools/*.cpp' 'tools/*.h' 'packaging/*.cpp' 'packaging/*.h')
licence='// SPDX-License-Identifier: GPL-3.0-or-later'
if [ "${1:-}" = --fix ]; then
  for f in "${files[@]}"; do
    [ "$(head -n 1 "$f")" = "$licence" ] || sed -i "1i $licence" "$f"
  done
  clang-format -i "${files[@]}"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  if [ "$(head -n 1 "$f")" != "$licence" ] || ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    unformatted+=("$f")
  fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not in the house style: %s\n' "${unformatted[@]}"
  echo "format them with: bash tools/check-format.sh --fix"
  exit 1
fi
echo "${#files[@]} files in the house style"
