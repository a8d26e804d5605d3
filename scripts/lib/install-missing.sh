# Sourced by the set-up scripts: install_missing NAME [--arm64] PACKAGE...
# installs the Debian packages that are not installed yet, as root or
# through sudo; with --arm64 the arm64 architecture is added first. While
# another program holds the package manager's lock (a desktop's automatic
# updates, say) it waits for it, up to ten minutes, instead of failing.
install_missing() {
  local name=$1 arm64=false
  shift
  if [[ ${1:-} == --arm64 ]]; then arm64=true; shift; fi
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]} == 0)) && return 0

  echo "$name: installing ${missing[*]}"
  local sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  if $arm64 && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt_update_waiting "${sudo_cmd[@]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get update with a wait for the package lists' lock, which its
# DPkg::Lock::Timeout does not cover: tried again every 5 s for ten minutes
# while another program holds that lock; any other failure ends it at once.
apt_update_waiting() {
  local errors try
  errors=$(mktemp)
  for ((try = 0; try < 120; try++)); do
    if "$@" apt-get -o DPkg::Lock::Timeout=600 update -qq 2>"$errors"; then
      rm -f "$errors"
      return 0
    fi
    if ! grep -q 'Could not get lock' "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    ((try == 0)) && echo "waiting for another program to release the package lists' lock" >&2
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
  return 1
}
