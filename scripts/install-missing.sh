# Sourced by the set-up scripts: install_missing NAME [--arm64] PACKAGE...
# installs the Debian packages that are not installed yet, as root or
# through sudo; with --arm64 the arm64 architecture is added first.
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
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
