#!/usr/bin/env bash
# Builds the Debian source package and the amd64 binary packages with
# dpkg-buildpackage (scripts/lib/build-deb.sh, in build/deb/amd64), checks that
# /usr/bin/tablor is hardened (hardening-check) and has no RUNPATH, runs
# lintian on the source and binary packages (scripts/lib/lint-package.sh), runs
# the autopkgtest tests of debian/tests against the installed package
# (autopkgtest's null runner: on this machine), then installs the package
# with apt-get, starts the program with the command of its installed desktop
# entry, ends it as a session would (SIGTERM), requires exit code 0 and
# removes the package again.
#   bash scripts/package.sh
# DEB_BUILD_OPTIONS=nocheck builds the package without running (or even
# building) the test suite. The release's other package checks:
#   bash scripts/package.sh reproducible [DIR]   built twice to the same bytes
#                                                (scripts/lib/check-reproducible.sh)
#   bash scripts/package.sh clean-chroot         built with its tests as a build
#                                                daemon does, installed minimally
#                                                (scripts/lib/check-clean-build.sh)
#   bash scripts/package.sh screenshot           the AppStream screenshot taken
#                                                again (scripts/lib/screenshot.sh)
#   bash scripts/package.sh tarball              the release tarball
#                                                (scripts/lib/release.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  reproducible) shift; exec bash scripts/lib/check-reproducible.sh "$@" ;;
  clean-chroot) shift; exec bash scripts/lib/check-clean-build.sh "$@" ;;
  screenshot) shift; exec bash scripts/lib/screenshot.sh "$@" ;;
  tarball) shift; exec bash scripts/lib/release.sh "$@" ;;
  '') ;;
  *) echo "usage: $0 [reproducible [DIR] | clean-chroot | screenshot | tarball]" >&2; exit 2 ;;
esac
bash scripts/lib/setup.sh
bash scripts/lib/build-deb.sh
dir=$PWD/build/deb/$(dpkg --print-architecture)
deb=$(ls "$dir"/tablor_*_"$(dpkg --print-architecture)".deb)
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends

# The hardening Debian asks for. Control-flow protection (-fcf-protection)
# is not among the flags dpkg-buildflags gives on Debian 12.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/tablor"
if readelf -d "$unpacked/usr/bin/tablor" | grep -E 'RPATH|RUNPATH'; then
  echo "FAIL: /usr/bin/tablor has a run-time library path"
  exit 1
fi
echo "PASS: /usr/bin/tablor hardened, without RUNPATH"

bash scripts/lib/lint-package.sh "$dir"/tablor_*_"$(dpkg --print-architecture)".changes

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
trap 'rm -rf "$unpacked"; "${sudo_cmd[@]}" apt-get remove -y -qq tablor >/dev/null 2>&1 || true' EXIT

# The autopkgtest tests run from the unpacked source tree against the
# package, which autopkgtest installs first.
results=$dir/autopkgtest
rm -rf "$results"
# Its whole output is kept in $results/log.
if ! "${sudo_cmd[@]}" autopkgtest --output-dir "$results" --summary-file "$results.summary" \
     "$deb" "$dir"/tablor-*/ -- null >/dev/null 2>&1; then
  tail -60 "$results/log" 2>/dev/null
  cat "$results.summary" 2>/dev/null
  echo "FAIL: autopkgtest (its log: $results/log)"
  exit 1
fi
echo "autopkgtest:"
sed 's/^/  /' "$results.summary"

"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
entry=$(dpkg -L tablor | grep '/usr/share/applications/.*\.desktop$')
command=$(sed -n 's/^Exec=//p' "$entry")
echo "desktop entry $entry runs: $command"
for f in $(dpkg -L tablor | grep -E '/(bin|metainfo|icons)/' | grep -E '\.(svg|png|xml)$|/bin/'); do
  [[ -f $f ]] && echo "installed $f"
done

XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=offscreen $command 2>/dev/null &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: '$command' did not keep running"
  exit 1
fi
kill -TERM "$pid"
if wait "$pid"; then
  echo "PASS: the installed program starts from its menu entry and ends with exit code 0"
else
  echo "FAIL: exit code $?"
  exit 1
fi
