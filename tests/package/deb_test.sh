#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks what it holds: the binary and the
# man page where Debian puts them, nothing else but folders, and the library packages declared.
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

listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sort)
expected=$(printf '%s\n' ./usr/bin/closewrite ./usr/share/man/man1/closewrite.1 | sort)
[ "$files" = "$expected" ] || fail "the package holds:"$'\n'"$files"$'\n'"expected:"$'\n'"$expected"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/closewrite$' <<<"$listing" || fail "the binary is not executable"

[ "$(dpkg-deb -f "$deb" Package)" = closewrite ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version: $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for library in libncursesw6 libtinfo6 libcairo2 libfontconfig1 libstdc++6 libc6 fonts-dejavu-core; do
    grep -Fxq "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
echo "ok: $(basename "$deb"): $depends"
