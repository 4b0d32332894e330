#!/usr/bin/env bash
# Makes the Debian package of the build in a temporary folder and checks its control fields
# and its files. Skipped (status 77) where the Debian package tools are absent.
# package-test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "package: $tool is not installed, skipped"; exit 77; }
done
fail() { echo "package: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# gzip instead of the package's xz: the same package in a fraction of the time.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$work/cpack.log" \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/zirvan_"$version"_*.deb) || fail "no zirvan_${version}_*.deb was made"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zirvan ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
# The libraries the programs link, found by dpkg-shlibdeps, and the fonts of the reader's faces.
for package in libc6 libqt6widgets6 libqt6multimedia6 libsqlite3-0 libmpg123-0 \
    fonts-hosny-amiri fonts-paktype fonts-nafees fonts-noto-core fonts-dejavu-extra; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

files=$(dpkg-deb -c "$deb")
for file in ./usr/bin/zirvan ./usr/bin/zirvan-content ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/doc/zirvan/README.md; do
    grep -q " $file\$" <<<"$files" || fail "the package lacks $file"
done
dpkg-deb -x "$deb" "$work/root"
cmp -s "$build/zirvan" "$work/root/usr/bin/zirvan" || fail "usr/bin/zirvan differs from the built reader"
dpkg-deb -I "$deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
