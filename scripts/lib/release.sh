#!/usr/bin/env bash
# Makes the release tarball build/dist/tablor-VERSION.tar.gz from the last
# commit with git archive, and its sha256 beside it. The debian/ directory
# stays out: a Debian source package brings its own. The same commit gives
# the same bytes (git stamps every entry with the commit's time; gzip -n
# stores no name and no time).
#   bash scripts/lib/release.sh        the tarball's path is the last line printed
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "release.sh: $*" >&2; exit 1; }
[[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]] \
  || fail "$PWD is not a git clone: the tarball is made from a commit by git archive"
git rev-parse -q --verify HEAD >/dev/null || fail "the clone has no commit yet"
version=$(sed -n 's/^project(Tablor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $version ]] || fail "no version in CMakeLists.txt's project()"
commit=$(git rev-parse --short HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "release.sh: note: the work tree has uncommitted changes; they are not in the tarball, which holds commit $commit" >&2
fi

out=build/dist
name=tablor-$version.tar.gz
mkdir -p "$out"
git archive --format=tar --prefix="tablor-$version/" HEAD -- . ':(exclude)debian' \
  | gzip -9n >"$out/$name.part$$"
# Two package builds side by side may make it at once: each writes its own
# part and renames it, and the bytes are the same.
mv "$out/$name.part$$" "$out/$name"
(cd "$out" && sha256sum "$name" >"$name.sha256.part$$" && mv "$name.sha256.part$$" "$name.sha256")
echo "release.sh: $name from commit $commit, sha256 $(cut -d' ' -f1 "$out/$name.sha256")" >&2
echo "$out/$name"
