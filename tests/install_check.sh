#!/usr/bin/env bash
# Installs the build into a scratch prefix as a user or a package would, checks every file a
# desktop needs with the desktop's own validators, runs the installed program from a copy of
# the prefix that cannot be written, and builds and inspects the Debian package.
# Usage: install_check.sh BUILD_DIR SCREENSHOT_DIR
set -euo pipefail

build=$1
shots=$2
appid=org.example.hissan
mkdir -p "$shots"
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# ------------------------------------------------------------ the installed files
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/hissan bin/hissan-render
  share/hissan/help/index.html share/hissan/help/style.css
  "share/applications/$appid.desktop"
  "share/metainfo/$appid.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$appid.svg"
  "share/icons/hicolor/48x48/apps/$appid.png"
  "share/icons/hicolor/256x256/apps/$appid.png"
  share/man/man1/hissan.1.gz share/man/man1/hissan-render.1.gz
  share/doc/hissan/copyright share/doc/hissan/changelog.gz
)
check_tree() { # root: every expected file is there
    for f in "${expected[@]}"; do [ -s "$1/$f" ] || fail "$1 lacks $f"; done
    [ -x "$1/bin/hissan" ] && [ -x "$1/bin/hissan-render" ] || fail "programs not executable"
}
check_tree "$prefix"
for size in 48 256; do
    [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png")" \
        = "${size}x${size}" ] || fail "the ${size} px icon has another size"
done
grep -qx "Icon=$appid" "$prefix/share/applications/$appid.desktop" || fail "desktop entry icon"
grep -q "<id>$appid</id>" "$prefix/share/metainfo/$appid.metainfo.xml" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" \
    "$prefix/share/metainfo/$appid.metainfo.xml" || fail "metainfo launchable"

desktop-file-validate "$prefix/share/applications/$appid.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$appid.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
for page in hissan hissan-render; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
    LC_ALL=C.UTF-8 man -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>/dev/null |
        grep -q "^NAME" || fail "man $page renders nothing"
done

# --version and --help need no display.
version=$(cmake -L -N "$build" >/dev/null; grep -m1 'CMAKE_PROJECT_VERSION:' "$build/CMakeCache.txt" | cut -d= -f2)
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/hissan" --version)" = "hissan $version" ] ||
    fail "hissan --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/hissan" --help | grep -q "Usage: hissan" ||
    fail "hissan --help"
[ "$("$prefix/bin/hissan-render" --version)" = "hissan-render $version" ] ||
    fail "hissan-render --version"
[ "$("$prefix/bin/hissan-render" --answer 7/3=)" = "2 あまり 1" ] || fail "installed hissan-render"

# ------------------------------------------------------------ a program users cannot change
# The copy cannot be written by whoever runs it. Root writes through permissions, so as root
# the program runs as nobody.
readonly_prefix="$work/readonly/usr"
mkdir -p "$work/readonly"
cp -a "$prefix" "$readonly_prefix"
chmod -R a-w,a+rX "$work/readonly"
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$home" "$work/runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
user_env=(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/.config"
          XDG_RUNTIME_DIR="$work/runtime"
          ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(head -1 "$work/display")"
run_installed() { "${as_user[@]}" "${user_env[@]}" DISPLAY="$display" "$readonly_prefix/bin/hissan" "$@"; }

"${as_user[@]}" "${user_env[@]}" DISPLAY="$display" "$readonly_prefix/bin/hissan" \
    2>"$work/stderr.log" &
pid=$! # setpriv and env exec the program: this is its process
wid=""
for _ in $(seq 100); do
    wid=$(DISPLAY=$display xdotool search --name "筆算計算器" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || fail "the installed program showed no window"
sleep 0.5
DISPLAY=$display import -window root "$shots/installed.png"
# The lock belongs to the running copy; --version must still answer.
[ "$(run_installed --version)" = "hissan $version" ] || fail "--version beside a running copy"

kill -TERM "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    DISPLAY=$display import -window root "$shots/installed-close.png"
    DISPLAY=$display xdotool search --name "お知らせ" >/dev/null 2>&1 &&
        fail "a message was shown at close (see $shots/installed-close.png)"
    fail "the program did not close on SIGTERM"
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/stderr.log" >&2; fail "the program ended with status $status"; }

ini="$home/.config/hissan/pim_m30.ini"
[ -f "$ini" ] || fail "no settings file in the configuration folder: $(find "$home" -type f)"
[ "$(grep -c '=' "$ini")" -eq 27 ] || fail "expected 27 keys in $ini"
[ ! -e "$readonly_prefix/bin/pim_m30.ini" ] || fail "a settings file appeared beside the program"

# ------------------------------------------------------------ the Debian package
if command -v dpkg-shlibdeps >/dev/null && command -v lintian >/dev/null; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; fail "cpack"; }
    deb=$(ls "$work"/deb/hissan_*.deb)
    info=$(dpkg-deb -I "$deb")
    depends=$(sed -n 's/^ Depends: //p' <<<"$info")
    for dep in fonts-ipafont-gothic libqt6widgets6 libqt6core6 libc6; do
        grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
    done
    grep -q "^ Package: hissan$" <<<"$info" || fail "package name"
    mkdir "$work/root"
    dpkg -x "$deb" "$work/root"
    check_tree "$work/root/usr"
    [ "$(find "$work/root" -type f | wc -l)" -eq ${#expected[@]} ] ||
        fail "the package holds other files: $(find "$work/root" -type f)"
    lintian "$deb" >"$work/lintian.log" 2>&1 || true
    if grep -q '^E:' "$work/lintian.log"; then
        cat "$work/lintian.log" >&2
        fail "lintian reports errors"
    fi
else
    echo "dpkg-shlibdeps or lintian missing: the package was not built" >&2
    exit 1
fi
echo "installed files, validators, read-only run and package: all good"
