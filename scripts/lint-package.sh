#!/usr/bin/env bash
# Runs Debian's lintian on a built package with every tag shown (info,
# pedantic and experimental too) and fails on any error or warning.
#   bash scripts/lint-package.sh path/to/tablor_2.0_ARCH.deb
set -euo pipefail
deb=$1
# lintian warns that it runs as root (CI does); that line is not a tag.
report=$(lintian --info --pedantic --display-experimental --fail-on none "$deb" 2>&1 \
  | grep -v '^running with root privileges is not recommended!$' || true)
echo "lintian $(basename "$deb"):"
if [[ -n $report ]]; then echo "$report"; else echo "  no tags"; fi
if grep -q '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings for $(basename "$deb")"
  exit 1
fi
