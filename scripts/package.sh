#!/usr/bin/env bash
# Builds the Debian package from the release build, requires lintian to find
# no error and no warning in it (info and pedantic tags are printed), installs
# it with apt-get,
# starts the program with the command of its installed desktop entry, ends it
# as a session would (SIGTERM) and requires exit code 0; then removes the
# package again.
#   bash scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target tablor tablor_docs
(cd build/release && rm -f tablor_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build/release/tablor_*.deb)
dpkg-deb --field "$deb" Package Version Depends
bash scripts/lint-package.sh "$deb"

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
trap '"${sudo_cmd[@]}" apt-get remove -y -qq tablor >/dev/null' EXIT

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
