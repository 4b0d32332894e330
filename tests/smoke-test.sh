#!/usr/bin/env bash
# Starts the real reader under Xvfb, waits for its window, saves a screenshot,
# ends it with SIGTERM (the orderly shutdown) and checks that the settings were written.
# Then starts the program without its content and expects a message and exit status 1.
# smoke-test.sh PROGRAM PROGRAM_WITHOUT_CONTENT ARTIFACT_DIR
set -euo pipefail
program=$1 bare=$2 artifacts=$3

# Inside the X server: start the reader, wait for its window, screenshot, terminate.
if [ "${4:-}" = "--inside" ]; then
    cd "$5"
    "$program" &
    pid=$!
    for _ in $(seq 1 120); do
        if xdotool search --onlyvisible --name '^Zirvan V2$' >/dev/null 2>&1; then
            sleep 1
            import -window root "$artifacts/main-window.png"
            kill -TERM "$pid"
            wait "$pid"
            exit $?
        fi
        kill -0 "$pid" 2>/dev/null || { echo "the reader ended before showing its window"; exit 1; }
        sleep 0.25
    done
    echo "no window titled 'Zirvan V2' within 30 s"
    kill -KILL "$pid"
    exit 1
fi

# Inside the X server: the program without content shows its message; Enter closes it.
if [ "${4:-}" = "--bare" ]; then
    "$bare" &
    pid=$!
    box=$(xdotool search --sync --onlyvisible --name '^Zirvan V2$' | head -n 1)
    sleep 0.5
    import -window root "$artifacts/no-content.png"
    xdotool windowfocus --sync "$box" key Return
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 1 ] || { echo "exit status $status without content, expected 1"; exit 1; }
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts" "$work/recite_dorsam" "$work/trans_urdu"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$bare" "$artifacts" --inside "$work"
xvfb-run -a -s "-screen 0 1280x800x24" timeout 60 "$0" "$program" "$bare" "$artifacts" --bare
conf="$XDG_CONFIG_HOME/Zirvan/ZirvanV2.conf"
for name in iVolume iSurah iAyah iRecitation iTrans iScript iZoomAyah iZoomTrans iPagedView; do
    grep -q "^$name=" "$conf" || { echo "setting $name was not written"; exit 1; }
done
echo "window shown, settings written, no-content message and status 1; screenshots in $artifacts"
