# Helpers for driving the real program in a private tmux server at 80x25.
# Usage: source lib.sh; start_program DIR [ARGS...]; wait_for TEXT; row N; send KEYS...

export LC_ALL=C.UTF-8
E2E_BIN=${E2E_BIN:?set E2E_BIN to the program}

# The tmux server's socket and configuration in a temporary folder of the run's own, never the
# shared default socket. No status line (so the pane is the whole 80x25 window) and a short
# escape time, from the start.
E2E_TMUX_DIR=$(mktemp -d)
E2E_SOCKET="$E2E_TMUX_DIR/sock"
E2E_CONF="$E2E_TMUX_DIR/tmux.conf"
printf 'set -g status off\nset -g escape-time 10\n' > "$E2E_CONF"
e2e_tmux() { tmux -S "$E2E_SOCKET" -f "$E2E_CONF" "$@"; }

e2e_cleanup() {
    e2e_tmux kill-server 2>/dev/null || true
    rm -rf "$E2E_TMUX_DIR"
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# A fresh work folder in E2E_WORK holding an agent.ini for AGENT (colour display, printer type
# 1) and the default title rates.
make_work_dir() {
    E2E_WORK=$(mktemp -d)
    printf '0,1,"%s"\r\n' "$1" > "$E2E_WORK/AGENT.INI"
    printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"
}

# Ends the tmux server, for a fresh start_program: the next one gets a socket of its own, as the
# old server may take a moment to go.
e2e_restart() {
    e2e_tmux kill-server 2>/dev/null || true
    E2E_SOCKET="$E2E_SOCKET+"
}

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    e2e_tmux capture-pane -p -t e2e >&2 2>/dev/null || true
    exit 1
}

# Starts the program in DIR inside a shell that records the terminal modes before and after it
# and its exit status. With E2E_TERM set, the program runs with that terminal type.
start_program() {
    local dir=$1
    shift
    start_command "$dir" "'$E2E_BIN' $*"
}

# The same with the command that runs the program given as shell text, for redirections, limits
# or the environment: "'\$E2E_BIN' 2> err", "sh -c \"ulimit -f 0; exec '\$E2E_BIN'\"".
start_command() {
    local dir=$1 command=$2
    e2e_tmux new-session -d -s e2e -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL= \
        "cd '$dir' && stty -g > stty.before && ${E2E_TERM:+TERM=$E2E_TERM} $command ; echo \$? > status; stty -g > stty.after; exec sleep 120"
    [ "$(e2e_tmux display-message -p -t e2e '#{pane_width}x#{pane_height}')" = 80x25 ] ||
        fail "the pane is not 80x25"
}

screen_text() { e2e_tmux capture-pane -p -t e2e; }

# Waits (up to 10 s) until the screen holds TEXT.
wait_for() {
    local text=$1
    for _ in $(seq 1 200); do
        screen_text | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "timed out waiting for: $text"
}

# Waits until FILE exists in the program's directory.
wait_for_file() {
    for _ in $(seq 1 200); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    fail "timed out waiting for file $1"
}

# Row N of the screen (1-based).
row() { screen_text | sed -n "${1}p"; }

# Checks that row N holds TEXT starting at column COL.
expect_at() {
    local r=$1 col=$2 text=$3
    local line
    line=$(row "$r")$(printf '%80s' '')
    local got=${line:$((col - 1)):${#text}}
    [ "$got" = "$text" ] || fail "row $r col $col: expected '$text', got '$got'"
}

send() { e2e_tmux send-keys -t e2e "$@"; }

program_pid() { pgrep -P "$(e2e_tmux display-message -p -t e2e '#{pane_pid}')" -f "$E2E_BIN" | head -n1; }

# After the program has ended: the terminal is in the modes it was in before.
expect_terminal_restored() {
    local dir=$1
    wait_for_file "$dir/stty.after"
    cmp -s "$dir/stty.before" "$dir/stty.after" || fail "terminal modes differ after the program"
    local flags
    flags=$(e2e_tmux display-message -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}')
    [ "$flags" = "0 1 0" ] || fail "terminal not back in normal mode (alternate, cursor, keypad: $flags)"
}

# At the worksheet's command prompt: types a command, waits for the dialog's PROMPT, answers each
# of the remaining arguments (waiting for the next prompt in turn), then waits for the command
# prompt again.
WORKSHEET_PROMPT="Enter Choice and Press ENTER"
worksheet_command() {
    local command=$1 prompt=$2
    shift 2
    send "$command" Enter
    wait_for "$prompt"
    while (($#)); do
        send -l "$1"
        send Enter
        shift
        if (($#)); then
            wait_for "$1"
            shift
        fi
    done
    wait_for "$WORKSHEET_PROMPT"
}

# From the start-up box through the main menu to a new worksheet's command prompt.
enter_worksheet() {
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send 1
    wait_for "$WORKSHEET_PROMPT"
}

# From the worksheet's command prompt back to the main menu: Q ENTER, and Q (discard) when the
# worksheet has changed since it was last cleared, opened or saved and the program asks first.
to_main_menu() {
    send q Enter
    local now
    for _ in $(seq 1 200); do
        now=$(screen_text)
        if grep -qF "Worksheet Not Saved" <<< "$now"; then
            send q
            break
        fi
        grep -qF "SALES / PURCHASE  WORKSHEET" <<< "$now" && return 0
        sleep 0.05
    done
    wait_for "SALES / PURCHASE  WORKSHEET"
}

# From the worksheet's command prompt back to the main menu and out: status 0.
leave_program() {
    to_main_menu
    send q
    wait_for_file "$E2E_WORK/status"
    [ "$(cat "$E2E_WORK/status")" = 0 ] || fail "exit status $(cat "$E2E_WORK/status")"
}

# Waits until the screen no longer holds TEXT.
wait_gone() {
    for _ in $(seq 1 200); do
        screen_text | grep -qF -- "$1" || return 0
        sleep 0.05
    done
    fail "timed out waiting for the screen to drop: $1"
}

# From the worksheet's command prompt: back to the main menu and out of the program, which must
# end with status 0 and give the terminal back as it found it (DIR is the program's directory).
leave_from_worksheet() {
    local dir=$1
    to_main_menu
    send q
    wait_for_file "$dir/status"
    [ "$(cat "$dir/status")" = 0 ] || fail "exit status $(cat "$dir/status")"
    expect_terminal_restored "$dir"
}
