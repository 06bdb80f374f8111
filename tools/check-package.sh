#!/usr/bin/env bash
# Builds the Debian package and checks it end to end: what `cmake --install` and
# the .deb put where, the desktop entry and AppStream metadata validators (the
# AppStream one pedantic), Debian's lintian, the package's dependencies; then
# installs the .deb, starts the game headless from its desktop entry with a
# fresh save folder, checks that it shows a window of the game's class, and
# removes the package again.
#
#   bash tools/check-package.sh [BUILD_DIR]    (default: build/package)
#
# A BUILD_DIR that is already configured is built as it is; a new one is
# configured as a release build without tests. Installing needs root or sudo.
# Stops at the first fault with a message saying what is wrong; any finding of
# lintian or of the AppStream validator is a fault (lintian's accepted ones are
# in packaging/lintian-overrides, each with its reason).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$repo/build/package}")
jobs=${HOLLOWMERE_JOBS:-$(nproc)}
app_id=io.github.hollowmere.hollowmere
icon_sizes=(32 48 64 128 256 512)
# Exactly these packages may appear in the .deb's Depends.
wanted_depends="libc6 libdeflate0 libepoxy0 libgcc-s1 libglfw3 libopenal1 libspeechd2 libstdc++6 libx11-6"

passed=0
work=
installed_by_us=0

fail() {
  echo "check-package: FAILED: $*" >&2
  echo "package: $passed passed, 1 failed"
  exit 1
}
pass() {
  passed=$((passed + 1))
  echo "ok: $*"
}
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}
# Installs or removes with apt, waiting for another package manager that holds
# the lock (another build's check, an update) instead of failing at once.
apt_as_root() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"
}
cleanup() {
  if [ "$installed_by_us" -eq 1 ]; then
    apt_as_root remove hollowmere >/dev/null 2>&1 || echo "check-package: could not remove the hollowmere package" >&2
  fi
  [ -z "$work" ] || rm -rf "$work"
}
trap cleanup EXIT

build_package() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLLOWMERE_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" -j "$jobs"
  rm -f "$build"/hollowmere_*.deb
  if ! (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not make the Debian package"
  fi
  local debs=("$build"/hollowmere_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single hollowmere_*.deb in $build"
  fi
  deb=${debs[0]}
  pass "built $(basename "$deb")"
}

# The files a tree installed under PREFIX (relative to ROOT) must hold, and nothing more.
expected_files() {
  local prefix=${1:+$1/}
  {
    echo "${prefix}games/hollowmere"
    echo "${prefix}share/applications/$app_id.desktop"
    echo "${prefix}share/metainfo/$app_id.metainfo.xml"
    for size in "${icon_sizes[@]}"; do
      echo "${prefix}share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "${prefix}share/doc/hollowmere/copyright"
    echo "${prefix}share/doc/hollowmere/changelog.Debian.gz"
    echo "${prefix}share/man/man6/hollowmere.6.gz"
    echo "${prefix}share/lintian/overrides/hollowmere"
  } | sort
}

# check_tree WHAT ROOT PREFIX PROGRAM: the tree under ROOT installed for PREFIX,
# whose desktop entry must start PROGRAM (the installed program's own path).
check_tree() {
  local what=$1 root=$2 prefix=$3 program=$4
  local differences
  differences=$(diff <(expected_files "$prefix") <(cd "$root" && find . -type f -printf '%P\n' | sort) || true)
  if [ -n "$differences" ]; then
    fail "$what does not install exactly the expected files (< missing, > unexpected):
$differences"
  fi
  [ -x "$root/$prefix/games/hollowmere" ] || fail "$what: games/hollowmere is not executable"
  local exec_line
  exec_line=$(entry_value "$root/$prefix/share/applications/$app_id.desktop" Exec)
  [ "$exec_line" = "$program" ] || fail "$what: the desktop entry starts '$exec_line', not $program"
  for size in "${icon_sizes[@]}"; do
    local icon="$root/$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    local measured
    measured=$(identify -format '%m %wx%h' "$icon") || fail "$what: $icon is not a picture"
    [ "$measured" = "PNG ${size}x${size}" ] || fail "$what: $icon is $measured, not a ${size}x${size} PNG"
  done
  pass "$what installs the program, its desktop entry starting $program, metadata, ${#icon_sizes[@]} icon sizes, manual, copyright and changelog"
}

entry_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

validate_metadata() {
  local root=$1
  local entry="$root/usr/share/applications/$app_id.desktop"
  local metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
  local report
  # With the network: an address in the metadata that cannot be reached is a finding too.
  report=$(appstreamcli validate --pedantic --explain "$metainfo" 2>&1) \
    || fail "appstreamcli rejects the AppStream metadata:
$report"
  if grep -qE '^[EWIP]: ' <<<"$report"; then
    fail "appstreamcli --pedantic has findings on the AppStream metadata:
$report"
  fi
  # What ties entry, icon, metadata and window together: one application id.
  [ "$(entry_value "$entry" Icon)" = "$app_id" ] || fail "the desktop entry's Icon is not $app_id"
  [ "$(entry_value "$entry" StartupWMClass)" = "$app_id" ] || fail "the desktop entry's StartupWMClass is not $app_id"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's <id> is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $app_id.desktop"
  pass "desktop entry and AppStream metadata validate (pedantic, no finding) and name $app_id"
}

lint_package() {
  local report status=0
  local allow_root=()
  [ "$(id -u)" -ne 0 ] || allow_root=(--allow-root)
  report=$(lintian "${allow_root[@]}" --fail-on error,warning "$deb" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    fail "lintian has findings on $(basename "$deb") (status $status):
$report"
  fi
  pass "lintian has no finding on $(basename "$deb")"
}

check_depends() {
  local depends names
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # Package names only: drop version constraints, split alternatives and lists.
  names=$(echo "$depends" | sed 's/([^)]*)//g' | sed 's/[,|]/\n/g' | tr -d ' ' | sed '/^$/d' | sort -u | xargs)
  [ "$names" = "$wanted_depends" ] || fail "the package depends on \"$names\", expected \"$wanted_depends\""
  pass "the package depends on exactly $wanted_depends"
}

install_package() {
  if dpkg-query -W -f='${Status}' hollowmere 2>/dev/null | grep -q "install ok installed"; then
    echo "note: a hollowmere package was installed already; it is replaced and removed by this check"
  fi
  installed_by_us=1
  apt_as_root install --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "the package does not install"; }
  [ -x /usr/games/hollowmere ] || fail "after installing, there is no /usr/games/hollowmere"
  pass "the package installs"
}

# Runs inside xvfb-run: starts the entry's Exec line, waits, looks for the window.
start_headless() {
  local exec_line=$1 home=$2 errors=$3 windows=$4
  HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config $exec_line >/dev/null 2>"$errors" &
  local pid=$!
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    local status=0
    wait "$pid" || status=$?
    echo "hollowmere exited within 3 s with status $status" >>"$errors"
    return 1
  fi
  xwininfo -root -tree >"$windows"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

start_game() {
  local entry=/usr/share/applications/$app_id.desktop
  local exec_line home="$work/home"
  exec_line=$(entry_value "$entry" Exec)
  [ -n "$exec_line" ] || fail "the installed desktop entry has no Exec line"
  mkdir -p "$home"
  # xvfb-run is a POSIX shell script, which drops exported bash functions.
  { declare -f start_headless; echo 'start_headless "$@"'; } >"$work/start.sh"
  xvfb-run -a -s "-screen 0 1600x1000x24" \
    bash "$work/start.sh" "$exec_line" "$home" "$work/stderr" "$work/windows" \
    || fail "'$exec_line' from the desktop entry did not keep running under Xvfb: $(cat "$work/stderr")"
  [ ! -s "$work/stderr" ] || fail "hollowmere wrote to stderr: $(cat "$work/stderr")"
  grep -qF "\"$app_id\")" "$work/windows" \
    || fail "no window of class $app_id; the windows were:
$(cat "$work/windows")"
  pass "'$exec_line' from the desktop entry shows a window of class $app_id and keeps running"
}

remove_package() {
  apt_as_root remove hollowmere >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "the package does not remove"; }
  installed_by_us=0
  if [ -e /usr/games/hollowmere ] || [ -e "/usr/share/applications/$app_id.desktop" ]; then
    fail "removing the package left its files behind"
  fi
  pass "the package removes cleanly"
}

main() {
  work=$(mktemp -d)
  if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    fail "installing the package needs root or password-less sudo"
  fi
  build_package
  cmake --install "$build" --prefix "$work/install" >/dev/null
  check_tree "cmake --install" "$work/install" "" "$work/install/games/hollowmere"
  dpkg-deb -x "$deb" "$work/deb"
  check_tree "the package" "$work/deb" usr /usr/games/hollowmere
  validate_metadata "$work/deb"
  lint_package
  check_depends
  install_package
  start_game
  remove_package
  echo "package: $passed passed, 0 failed"
}

main
