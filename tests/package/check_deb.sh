#!/usr/bin/env bash
# Builds the Debian package from a build directory (argument) with cpack and
# checks it: its control fields and contents as dpkg-deb shows them, no
# lintian errors, and the program run from the package unpacked into a
# scratch directory.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/kelmira_${version}_amd64.deb"
[ -n "$version" ] && [ -f "$deb" ] || fail "no kelmira_${version}_amd64.deb: $(ls "$work/out")"

info=$(dpkg-deb --info "$deb")
for field in "Package: kelmira" "Version: $version" "Architecture: amd64" "Section: graphics" \
             "Maintainer: " "Description: keyboard-driven design"; do
  grep -q "^ *$field" <<<"$info" || fail "control field '$field' missing:\n$info"
done
# The long description follows the summary, one space in front of each line.
grep -q "^  Kelmira designs houses" <<<"$info" && grep -q "^  The house is laid out on wall axes" <<<"$info" || fail "long description missing"
# Dependencies from dpkg-shlibdeps: the window library and the C++ runtime at least.
depends=$(sed -n 's/^ *Depends: //p' <<<"$info")
for lib in libsdl2 libstdc++6 libc6 libpng16 libcairo2; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/kelmira ./usr/share/kelmira/REVIV.HTM \
            ./usr/share/applications/kelmira.desktop \
            ./usr/share/icons/hicolor/scalable/apps/kelmira.svg \
            ./usr/share/doc/kelmira/copyright ./usr/share/doc/kelmira/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || fail "$path not in the package:\n$contents"
done
# The viewer page is built where the npm packages are installed.
if [ -f "$build/viewer/index.html" ]; then
  for path in ./usr/share/kelmira/viewer/index.html ./usr/share/kelmira/viewer/viewer.bundle.js; do
    grep -q " $path\$" <<<"$contents" || fail "$path not in the package:\n$contents"
  done
fi

# lintian exits 1 when it finds errors, 2 when it could not check.
status=0
lintian --tag-display-limit 0 --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q '^E: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian exit status $status"
fi

dpkg -x "$deb" "$work/root"
out=$("$work/root/usr/bin/kelmira" --version)
grep -q "$version" <<<"$out" || fail "kelmira --version from the package says: $out"
# The desktop entry starts the program by the name the package installs.
grep -q '^Exec=kelmira' "$work/root/usr/share/applications/kelmira.desktop" || fail "desktop entry"
echo "package kelmira_${version}_amd64.deb checked: $(grep -c '^W: ' "$work/lintian.log" || true) lintian warnings"
