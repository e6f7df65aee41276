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
# <jobs>, at most one per <MB> of memory, and at least one.
orvik_jobs_for_memory() { # <jobs> <MB each>
  local bound
  bound=$(awk -v each="$2" '/^MemTotal:/ {print int($2 / 1024 / each)}' /proc/meminfo)
  ((bound < 1)) && bound=1
  echo $(($1 < bound ? $1 : bound))
}
# The compilers a build runs at once: the largest unit of the sanitizer build
# takes 2.3 GB.
orvik_build_jobs() { orvik_jobs_for_memory "$(orvik_jobs)" 2560; }

# The environment the tests run in: no display, the windows measured in the
# project's fonts only, the sanitizers' reports as the test build wants them.
orvik_test_environment() { # <test build dir>
  export QT_QPA_PLATFORM=offscreen
  orvik_fonts_conf "$1/fonts/fonts.conf"
  export FONTCONFIG_FILE="$1/fonts/fonts.conf"
  export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
}

# Writes a fontconfig file that knows the fonts of the project's font packages
# (the "fonts-" lines of the package list) and no others, with the
# distribution's rules and the packages' own rules but not the user's, so that
# what a test measures does not depend on what else the machine has.
# ORVIK_FONT_ROOTS adds the folders of unpacked font packages ("dpkg -x"):
# their fonts and their rules, as if they were installed.
orvik_fonts_conf() { # <file>
  mkdir -p "$(dirname "$1")"
  local file folder files=() rules=() pkg path root
  folder="$(cd "$(dirname "$1")" && pwd)"
  file="$folder/$(basename "$1")"
  while read -r pkg; do
    [[ "$pkg" == fonts-* ]] || continue
    while read -r path; do
      case "$path" in
        *.ttf|*.otf|*.ttc|*.otc|*.pfb|*.t1) files+=("$path") ;;
        /etc/fonts/conf.d/*.conf) rules+=("$(basename "$path") $path") ;;
      esac
    done < <(dpkg -L "$pkg" 2>/dev/null || true)
  done < "$ORVIK_ROOT/tools/packages.txt"
  for root in ${ORVIK_FONT_ROOTS:-}; do
    while read -r path; do files+=("$path"); done < <(
      find "$root" -type f \( -name '*.ttf' -o -name '*.otf' -o -name '*.ttc' -o -name '*.otc' \
        -o -name '*.pfb' -o -name '*.t1' \))
    # A rule is a link to the package's copy by the path it has once installed.
    while read -r path; do
      local rule="$path"
      [[ -L "$path" && "$(readlink "$path")" == /* ]] && rule="$root$(readlink "$path")"
      rules+=("$(basename "$path") $rule")
    done < <(find "$root" -path '*/etc/fonts/conf.d/*.conf')
  done
  for path in /etc/fonts/conf.d/*.conf; do
    case "$(basename "$path")" in 50-user.conf|51-local.conf) ;; *) rules+=("$(basename "$path") $path") ;; esac
  done
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for path in "${files[@]}"; do dirname "$path"; done | sort -u | sed 's|.*|  <dir>&</dir>|'
    # Another package's fonts in the same folders stay out.
    echo '  <selectfont><acceptfont>'
    printf '    <glob>%s</glob>\n' "${files[@]}"
    echo '  </acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>'
    echo "  <cachedir>$folder/fontconfig-cache</cachedir>"
    # The rules in the order the distribution reads them, whichever package brought them.
    while read -r path; do
      [[ -n "$path" ]] && echo "  <include ignore_missing=\"yes\">$path</include>"
    done < <(printf '%s\n' "${rules[@]}" | sort -u -k1,1 | cut -d' ' -f2-)
    echo '</fontconfig>'
  } > "$file"
}
