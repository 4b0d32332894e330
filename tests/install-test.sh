#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: the desktop entry and the
# AppStream data validate, the icon is there in every size, the installed reader is the built
# one and holds its content, and it starts under Xvfb from another folder with the window
# class its desktop entry names.
# install-test.sh BUILD_DIR APP_ID ARTIFACT_DIR
set -euo pipefail
build=$1 id=$2 artifacts=$3 self=$(readlink -f "$0")

# Inside the X server: start the reader from the current folder, check its window class,
# screenshot, terminate.
if [ "${4:-}" = "--inside" ]; then
    program=$5 class=$6
    "$program" &
    pid=$!
    for _ in $(seq 1 120); do
        window=$(xdotool search --onlyvisible --name '^Zirvan V2$' 2>/dev/null | head -n 1 || true)
        if [ -n "$window" ]; then
            sleep 1
            import -window root "$artifacts/installed-reader.png"
            got=$(xprop -id "$window" WM_CLASS)
            kill -TERM "$pid"
            wait "$pid"
            [[ $got == *"\"$class\""* ]] || { echo "window class $got, desktop entry says $class"; exit 1; }
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || { echo "the installed reader ended before showing its window"; exit 1; }
        sleep 0.25
    done
    echo "no window titled 'Zirvan V2' within 30 s"
    kill -KILL "$pid"
    exit 1
fi

fail() { echo "install: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
# Empty audio folders where the reader is started keep its start free of messages.
mkdir -p "$artifacts" "$work/elsewhere/recite_dorsam" "$work/elsewhere/trans_urdu"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/zirvan bin/zirvan-content share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/zirvan/README.md; do
    [ -f "$prefix/$file" ] || fail "$file is missing"
done
for size in 48 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format %wx%h "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
done
cmp -s "$build/zirvan" "$prefix/bin/zirvan" || fail "bin/zirvan differs from the built reader"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; fail "the AppStream data are not valid"; }
ayahs=$(sqlite3 "$prefix/bin/zirvan" 'select count(*) from t_ayah')
[ "$ayahs" = 6236 ] || fail "the installed reader holds $ayahs ayahs, expected 6236"

exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = zirvan ] || fail "the desktop entry starts '$exec_line', expected zirvan"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
cd "$work/elsewhere"
PATH="$prefix/bin:$PATH" timeout 90 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$self" "$build" "$id" "$artifacts" --inside "$exec_line" "$class"
echo "install tree valid; the installed reader started from $work/elsewhere as $class"
