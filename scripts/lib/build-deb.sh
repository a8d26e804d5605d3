#!/usr/bin/env bash
# Builds Tablor's Debian packages with dpkg-buildpackage, in build/deb/ARCH:
# the release tarball (scripts/lib/release.sh) as tablor_VERSION.orig.tar.gz,
# unpacked with the debian/ directory of the same commit beside it; for the
# host's architecture the source package and the binary packages, for
# another (arm64) the binary packages, cross-built with the nocheck and
# cross build profiles.
#   bash scripts/lib/build-deb.sh [ARCH]
# SOURCE_DATE_EPOCH is the last commit's time unless already set, so that
# the same commit gives the same packages. DEB_BUILD_OPTIONS=nocheck builds
# without the tests (they are not even compiled).
set -euo pipefail
cd "$(dirname "$0")/../.."
host=$(dpkg --print-architecture)
arch=${1:-$host}

tarball=$(bash scripts/lib/release.sh | tail -1)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
version=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l - -S Version)
upstream=${version%-*}
[[ $tarball == */tablor-$upstream.tar.gz ]] || {
  echo "build-deb.sh: debian/changelog is for $upstream, the tarball is $tarball" >&2
  exit 1
}

out=build/deb/$arch
rm -rf "$out"
mkdir -p "$out"
cp "$tarball" "$out/tablor_$upstream.orig.tar.gz"
tar -xzf "$tarball" -C "$out"
git archive HEAD debian | tar -x -C "$out/tablor-$upstream"
git rev-parse HEAD >"$out/commit"

cd "$out/tablor-$upstream"
if [[ $arch == "$host" ]]; then
  dpkg-buildpackage --no-sign --jobs-try=auto
else
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage --no-sign --jobs-try=auto --host-arch "$arch" --build=any --build-profiles=cross,nocheck
fi
