#!/usr/bin/env bash
# Runs Debian's lintian on built packages (a .changes file for a source
# package and its binary packages together, or a .dsc or .deb alone) with
# every tag shown (info, pedantic and experimental too) and fails on any tag
# but initial-upload-closes-no-bugs: the first upload to Debian closes the
# bug that announces it, which only exists once someone files it for that
# upload.
#   bash scripts/lib/lint-package.sh PACKAGE...
set -euo pipefail
allowed='initial-upload-closes-no-bugs'
failed=0
for package in "$@"; do
  # lintian warns that it runs as root (CI does); that line is not a tag.
  report=$(lintian --display-info --pedantic --display-experimental --fail-on none "$package" 2>&1 \
    | grep -v '^running with root privileges is not recommended!$' || true)
  echo "lintian $(basename "$package"):"
  if [[ -n $report ]]; then sed 's/^/  /' <<<"$report"; else echo "  no tags"; fi
  if grep -v -E "^[A-Z]: [^:]+: ($allowed) " <<<"$report" | grep -q -E '^[A-Z]: '; then
    echo "FAIL: lintian reports tags for $(basename "$package")"
    failed=1
  fi
done
exit $failed
