#!/usr/bin/env bash
# What the suite leaves behind. Every test runs with TMPDIR and TMUX_TMPDIR at one folder of the
# build tree and with CLOSEWRITE_TEST_RUN set, which every process a test starts inherits; so a
# temporary file or folder not removed, or a tmux server on the default socket, lands in that
# folder, and a process left running carries the mark.
#   leftovers.sh before TMP RUN STATE   the folder emptied, the processes and entries noted
#   leftovers.sh after TMP RUN STATE    fails on anything left in the folder or new in the tests'
#                                       working folder, and on any process of the run still
#                                       running (which it then ends)
# /tmp itself is shared with whatever else runs on the machine, so the sources of the tests,
# benchmarks and fuzz targets may not name it, and the project's entries that are new there
# ("closewrite*" in /tmp and /tmp/tmux-UID) are shown.
# Run by ctest before the first test of the suite and after the last (tests/CMakeLists.txt).
set -euo pipefail
export LC_ALL=C
step=$1 tmp=$2 run=$3 state=$4
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmux_dir=/tmp/tmux-$(id -u)

# The processes that carry this run's mark, as "pid command".
run_processes() {
    local environ pid
    for environ in $(grep -lzFx "CLOSEWRITE_TEST_RUN=$run" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        echo "$pid $(tr '\0' ' ' 2>/dev/null < "/proc/$pid/cmdline")"
    done
}

tmp_entries() {
    find /tmp "$tmux_dir" -mindepth 1 -maxdepth 1 -name 'closewrite*' 2>/dev/null | sort || true
}
# The working folder ctest runs the tests in, but for this script's own notes.
work_entries() { find . -mindepth 1 -maxdepth 1 ! -path "./$(basename "$state")" | sort; }

case $step in
    before)
        rm -rf "$tmp"
        mkdir -p "$tmp" "$state"
        run_processes | cut -d' ' -f1 > "$state/processes"
        tmp_entries > "$state/tmp"
        work_entries > "$state/work"
        named=$(grep -rlF '/tmp' "$repo/tests" "$repo/bench" "$repo/fuzz" --include='*.cpp' \
            --include='*.hpp' --include='*.sh' | grep -v '/tests/suite/' || true)
        if [ -n "$named" ]; then
            echo "FAIL: these name /tmp rather than the temporary folder of TMPDIR:"$'\n'"$named" >&2
            exit 1
        fi
        ;;
    after)
        status=0
        # A process may take a moment to go after its tmux server was told to end.
        for _ in $(seq 1 30); do
            left=$(run_processes | awk 'FILENAME == ARGV[1] { before[$1]; next } !($1 in before)' \
                "$state/processes" -)
            [ -z "$left" ] && break
            sleep 0.1
        done
        if [ -n "$left" ]; then
            echo "FAIL: processes of the suite still running (now ended):"$'\n'"$left" >&2
            cut -d' ' -f1 <<< "$left" | xargs -r kill 2>/dev/null || true
            # What does not end on SIGTERM within a second (a program busy in its rescue, a tmux
            # server of a script CTest ended) is killed.
            sleep 1
            cut -d' ' -f1 <<< "$left" | xargs -r kill -KILL 2>/dev/null || true
            status=1
        fi
        files=$(cd "$tmp" && find . -mindepth 1 | sort)
        if [ -n "$files" ]; then
            echo "FAIL: left in the tests' temporary folder $tmp:"$'\n'"$files" >&2
            status=1
        fi
        new=$(work_entries | comm -13 "$state/work" -)
        if [ -n "$new" ]; then
            echo "FAIL: new in the tests' working folder $PWD:"$'\n'"$new" >&2
            status=1
        fi
        new=$(tmp_entries | comm -13 "$state/tmp" -)
        [ -z "$new" ] || echo "new in /tmp during the run (this run's or another's):"$'\n'"$new"
        # Emptied, and kept for a test run on its own (ctest -FA, or a name filter without it).
        rm -rf "$tmp"
        mkdir -p "$tmp"
        exit $status
        ;;
esac
