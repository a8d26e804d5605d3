#!/usr/bin/env bash
# Builds the Debian source package of the last commit as a build daemon
# does, then installs the result as a minimal system gets it:
#  1. a fresh `debootstrap --variant=buildd` bookworm chroot from this
#     machine's apt sources; only the Build-Depends are installed
#     (apt-get build-dep); an unprivileged user builds the package with its
#     tests (dpkg-buildpackage -us -uc -b), without network and without a
#     display;
#  2. a fresh `--variant=minbase` chroot gets the .deb with
#     --no-install-recommends, and the program starts under xvfb-run; a
#     screenshot of its window is taken from Xvfb's frame buffer.
# Results in build/clean-build/: build.log, the test summary, the .deb,
# packages.txt (what the install brought) and minimal-install.png.
# The chroots live in build/clean-build/ while it runs and are removed after.
# Needs root (debootstrap, chroot, mounts); takes about 15 minutes.
#   bash scripts/package.sh clean-chroot   (runs this script)
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD

fail() { echo "check-clean-build.sh: $*" >&2; exit 1; }
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || fail "needs root (debootstrap, chroot and mounts), and there is no sudo"
  exec sudo -E bash "$0" "$@"
fi
source scripts/lib/install-missing.sh
install_missing check-clean-build.sh debootstrap dpkg-dev imagemagick
for tool in debootstrap dpkg-source convert unshare; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing (Debian packages debootstrap, dpkg-dev, imagemagick, util-linux)"
done

suite=bookworm
# The machine's own mirror: the first deb822 URIs line or sources.list entry.
mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null \
  | grep -v security | head -1 || true)
if [[ -z $mirror && -f /etc/apt/sources.list ]]; then
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list)
fi
[[ -n $mirror ]] || fail "no Debian mirror found in /etc/apt/sources.list or /etc/apt/sources.list.d/*.sources"

out=$top/build/clean-build
buildd=$out/buildd
minimal=$out/minbase
mounted=()
cleanup() {
  local m root
  for ((m = ${#mounted[@]} - 1; m >= 0; m--)); do umount "${mounted[m]}" 2>/dev/null || true; done
  for root in "$buildd" "$minimal"; do
    # Never remove through a mount that is still there (the host's /dev).
    if grep -q " $root/" /proc/mounts; then
      echo "check-clean-build.sh: $root still has mounts; left in place" >&2
    else
      rm -rf --one-file-system "$root"
    fi
  done
}
trap cleanup EXIT
rm -rf "$out"
mkdir -p "$out"

# Proc, sys and dev as a build daemon's chroot has them, and the host's apt
# sources (security and updates too) so that the versions are the host's.
prepare_chroot() {
  local root=$1 fs
  for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    mounted+=("$root/$fs")
  done
  rm -f "$root/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
  [[ -f /etc/apt/sources.list ]] && cp /etc/apt/sources.list "$root/etc/apt/"
  find "$root/etc/apt/sources.list.d" -name '*.disabled*' -delete
  in_chroot "$root" apt-get update -qq
}
in_chroot() {
  local root=$1
  shift
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    chroot "$root" "$@"
}

# The source package of the last commit.
echo "== the source package"
tarball=$(bash scripts/lib/release.sh | tail -1)
version=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l - -S Version)
upstream=${version%-*}
src=$out/src
mkdir -p "$src"
cp "$tarball" "$src/tablor_$upstream.orig.tar.gz"
tar -xzf "$tarball" -C "$src"
git archive HEAD debian | tar -x -C "$src/tablor-$upstream"
(cd "$src" && dpkg-source -b "tablor-$upstream" >/dev/null)
dsc=tablor_$version.dsc

echo "== debootstrap --variant=buildd $suite from $mirror"
start=$SECONDS
debootstrap --variant=buildd "$suite" "$buildd" "$mirror" >"$out/debootstrap-buildd.log" 2>&1 \
  || { tail -20 "$out/debootstrap-buildd.log"; fail "debootstrap (buildd) failed"; }
prepare_chroot "$buildd"
echo "   $(in_chroot "$buildd" dpkg-query -W | wc -l) packages in $((SECONDS - start)) s"

mkdir -p "$buildd/build"
cp "$src"/tablor_"$upstream".orig.tar.gz "$src"/tablor_"$version".debian.tar.* "$src/$dsc" "$buildd/build/"
echo "== apt-get build-dep (the Build-Depends, with the tests' own)"
in_chroot "$buildd" apt-get build-dep -y -qq "/build/$dsc" >"$out/build-dep.log" 2>&1 \
  || { tail -30 "$out/build-dep.log"; fail "apt-get build-dep failed"; }
echo "   $(in_chroot "$buildd" dpkg-query -W | wc -l) packages installed"
in_chroot "$buildd" useradd --create-home builder
in_chroot "$buildd" chown -R builder: /build
echo "== dpkg-buildpackage -us -uc -b with the tests, no network, no display"
start=$SECONDS
rc=0
unshare --net env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DEB_BUILD_OPTIONS="parallel=3" \
  chroot --userspec=builder:builder "$buildd" sh -c \
  "cd /build && HOME=/home/builder dpkg-source -x $dsc tablor-$upstream >/dev/null && cd tablor-$upstream && HOME=/home/builder dpkg-buildpackage -us -uc -b" \
  >"$out/build.log" 2>&1 || rc=$?
grep -E '^[0-9]+% tests passed|^Total Test time|\(Failed\)|\(Not Run\)|\*\*\*Skipped|tests did not run' "$out/build.log" \
  | tee "$out/test-summary.txt" || true
((rc == 0)) || { tail -40 "$out/build.log"; fail "the package build failed (its log: $out/build.log)"; }
echo "   built in $((SECONDS - start)) s"
deb=$(ls "$buildd"/build/tablor_"$version"_*.deb)
cp "$deb" "$out/"
deb=$out/$(basename "$deb")

echo "== debootstrap --variant=minbase $suite, then the .deb without recommends"
debootstrap --variant=minbase "$suite" "$minimal" "$mirror" >"$out/debootstrap-minbase.log" 2>&1 \
  || { tail -20 "$out/debootstrap-minbase.log"; fail "debootstrap (minbase) failed"; }
prepare_chroot "$minimal"
in_chroot "$minimal" dpkg-query -W -f='${Package}\n' | sort >"$out/minbase.txt"
cp "$deb" "$minimal/tmp/"
in_chroot "$minimal" apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
  >"$out/install.log" 2>&1 || { tail -30 "$out/install.log"; fail "installing the package failed"; }
in_chroot "$minimal" dpkg-query -W -f='${Package}\n' | sort >"$out/installed.txt"
comm -13 "$out/minbase.txt" "$out/installed.txt" >"$out/packages.txt"
echo "   the install brought $(wc -l <"$out/packages.txt") packages; fonts: $(grep '^fonts-' "$out/packages.txt" | tr '\n' ' ')"
# The form's font must come with the package, not as a recommendation.
grep -qx fonts-liberation2 "$out/packages.txt" || fail "the install has no fonts-liberation2, the font the form is laid out in"

# xvfb-run and its xauth are the test's, not the package's: installed after
# the count.
in_chroot "$minimal" apt-get install -y -qq --no-install-recommends xvfb xauth >>"$out/install.log" 2>&1 \
  || { tail -30 "$out/install.log"; fail "installing xvfb failed"; }
echo "== tablor under xvfb-run"
mkdir -p "$minimal/tmp/fb"
rc=0
in_chroot "$minimal" xvfb-run -a -s "-screen 0 800x600x24 -fbdir /tmp/fb" sh -c '
  export XDG_RUNTIME_DIR=$(mktemp -d)
  tablor 2>/tmp/tablor.stderr &
  pid=$!
  sleep 6
  kill -0 $pid || { echo "tablor ended by itself"; exit 3; }
  cp /tmp/fb/Xvfb_screen0 /tmp/screen.xwd
  kill -TERM $pid
  wait $pid' || rc=$?
[[ -s $minimal/tmp/tablor.stderr ]] && { echo "   its standard error:"; sed 's/^/     /' "$minimal/tmp/tablor.stderr"; }
((rc == 0)) || fail "tablor under xvfb-run ended with $rc"
echo "   PASS: started, shown, ended by SIGTERM with exit code 0"
convert "xwd:$minimal/tmp/screen.xwd" -trim +repage "$out/minimal-install.png"
echo "   screenshot: $out/minimal-install.png"
