#!/usr/bin/env bash
# Lists the C++ files that clang-format (the repository's .clang-format) would change, and
# exits 1 when there is one; `make format` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format > /dev/null; then
  echo "check-format: clang-format is not installed (make bootstrap installs it)" >&2
  exit 1
fi
bad=$(find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "check-format: not formatted (run make format):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
