#!/usr/bin/env bash
# Builds the host's Debian packages twice, each from a fresh clone of the
# last commit, at two paths of different length, under a different umask,
# time zone and locale, and requires the same bytes (sha256) of every
# binary package and of the source package. On a difference it shows what
# diffoscope says, when it is installed.
#   bash scripts/package.sh reproducible [DIR]
# With DIR (build/deb/amd64 after scripts/package.sh), the packages there are
# the first build, and only the second is made here, under the umask, time
# zone and locale opposite to the caller's.
# DEB_BUILD_OPTIONS is passed on (CI uses nocheck: the suite already ran).
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
commit=$(git rev-parse HEAD)
arch=$(dpkg --print-architecture)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "check-reproducible.sh: note: uncommitted changes are not built; the clones hold commit ${commit:0:7}" >&2
fi

work=$(mktemp -d /tmp/tablor-repro.XXXXXX)
trap 'rm -rf "$work"' EXIT

# build NAME CLONE-PATH UMASK TZ LC_ALL: a clone made and built under those.
build() {
  local name=$1 path=$2 mask=$3 zone=$4 locale=$5
  echo "build $name: $path, umask $mask, TZ=$zone, LC_ALL=$locale"
  (
    umask "$mask"
    export TZ=$zone LC_ALL=$locale
    mkdir -p "$(dirname "$path")"
    git clone -q --no-local --no-checkout "$repo" "$path"
    git -C "$path" checkout -q --detach "$commit"
    bash "$path/scripts/lib/build-deb.sh" >"$work/$name.log" 2>&1 \
      || { tail -40 "$work/$name.log"; echo "FAIL: build $name"; exit 1; }
  )
}

opposite_mask=0002
[[ $(umask) == 0002 ]] && opposite_mask=0022
opposite_locale=C
[[ ${LC_ALL:-} == C ]] && opposite_locale=C.UTF-8
if [[ $# -ge 1 ]]; then
  first=$(cd "$1" && pwd)
  # The second build is of the commit the first was built from.
  commit=$(cat "$first/commit")
  echo "build one: $first (already built, commit ${commit:0:7})"
else
  build one "$work/a/tablor" 0022 UTC C.UTF-8
  first=$work/a/tablor/build/deb/$arch
fi
build two "$work/second/path/much/longer/than/the/first/tablor" "$opposite_mask" \
  Pacific/Chatham "$opposite_locale"
second=$work/second/path/much/longer/than/the/first/tablor/build/deb/$arch

failed=0
for package in "$first"/*.deb "$first"/*.dsc "$first"/*.debian.tar.* "$first"/*.orig.tar.*; do
  name=$(basename "$package")
  one=$(sha256sum <"$package" | cut -d' ' -f1)
  two=$(sha256sum <"$second/$name" 2>/dev/null | cut -d' ' -f1 || true)
  if [[ $one == "$two" ]]; then
    echo "same   $one  $name"
  else
    echo "DIFFER $one  $name"
    echo "       ${two:-(missing)}  $name (second build)"
    failed=1
    if command -v diffoscope >/dev/null && [[ -e $second/$name ]]; then
      diffoscope "$package" "$second/$name" || true
    fi
  fi
done
if ((failed)); then
  command -v diffoscope >/dev/null || echo "(install diffoscope to see where the packages differ)"
  echo "FAIL: the two builds differ"
  exit 1
fi
echo "PASS: two builds from two clones give the same packages"
