#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks it as Debian does: lintian finds no
# error and no warning. Then what lintian does not know: the name, the version, the binary and the
# man page where Debian puts them, and the library packages the binary needs declared.
set -euo pipefail
cpack=$1 build=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack could not build the package"; }
shopt -s nullglob
debs=("$out"/closewrite_"$version"*.deb)
((${#debs[@]} == 1)) || fail "expected one closewrite_$version*.deb, found: $(ls "$out")"
deb=${debs[0]}

command -v lintian >/dev/null || fail "lintian not found (Debian package lintian; scripts/setup)"
# lintian says so on stderr when run as root; that is no finding of the package's. It leaves
# files of its own in TMPDIR, which is the test's folder here.
findings=$(TMPDIR=$out lintian --fail-on error,warning "$deb" 2>&1) ||
    fail "lintian: "$'\n'"$findings"
grep -E '^[EW]: ' <<<"$findings" && fail "lintian has errors or warnings"

listing=$(dpkg-deb -c "$deb")
grep -Eq '^-rwxr-xr-x .* \./usr/bin/closewrite$' <<<"$listing" || fail "the binary is not executable"
grep -Eq ' \./usr/share/man/man1/closewrite\.1\.gz$' <<<"$listing" || fail "no man page: $listing"

[ "$(dpkg-deb -f "$deb" Package)" = closewrite ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for library in libncursesw6 libtinfo6 libcairo2 libfontconfig1 libstdc++6 libc6 fonts-dejavu-core; do
    grep -Fxq "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
echo "ok: $(basename "$deb"): $depends"
