# Shared by the tools: installs what is missing and sets up the compiler cache.
set -euo pipefail
ORVIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

orvik_install_packages() { # [package list, default tools/packages.txt]
  local list="${1:-$ORVIK_ROOT/tools/packages.txt}" missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$list"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

orvik_configure() { # <build-dir> <build-type> [cmake args...]
  local dir="$1" type="$2"; shift 2
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  cmake -S "$ORVIK_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

orvik_jobs() { echo "${ORVIK_JOBS:-$(nproc)}"; }
