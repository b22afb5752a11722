# Several programs at once, each in a tmux session of its own on the one server of lib.sh, in
# one folder (source after lib.sh).
source "$(dirname "${BASH_SOURCE[0]}")/file_steps.sh"

# The folder W inside the test's own E2E_WORK, with the agent's files, made the current one.
shared_folder() {
    E2E_WORK=$(mktemp -d)
    W="$E2E_WORK/shared"
    mkdir "$W"
    agent_files "$W"
    cd "$W"
}

# Starts the program in DIR in SESSION; its exit status goes to DIR/status-SESSION.
start_in() {  # SESSION DIR
    e2e_tmux new-session -d -s "$1" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL= \
        "cd '$2' && '$E2E_BIN'; echo \$? > status-$1; exec sleep 120"
}
on() {  # SESSION KEYS...
    local session=$1
    shift
    e2e_tmux send-keys -t "$session" "$@"
}
screen_of() { e2e_tmux capture-pane -p -t "$1"; }
row_of() { screen_of "$1" | sed -n "${2}p"; }
# Waits (up to 10 s) until SESSION's screen holds TEXT.
wait_in() {  # SESSION TEXT
    for _ in $(seq 1 200); do
        screen_of "$1" | grep -qF -- "$2" && return 0
        sleep 0.05
    done
    echo "--- $1 ---" >&2
    screen_of "$1" >&2
    fail "timed out waiting in $1 for: $2"
}
# Waits until SESSION's screen no longer holds TEXT.
gone_in() {  # SESSION TEXT
    for _ in $(seq 1 200); do
        screen_of "$1" | grep -qF -- "$2" || return 0
        sleep 0.05
    done
    fail "timed out waiting in $1 for the screen to drop: $2"
}
# From the main menu to the worksheet's command prompt, the New banner cut short by a key.
enter_worksheet_in() {  # SESSION
    wait_in "$1" "SALES / PURCHASE  WORKSHEET"
    on "$1" 1
    wait_in "$1" "FILL OUT ALL THE ENTRY BLANKS"
    on "$1" Enter
    wait_in "$1" "$WORKSHEET_PROMPT"
}
# From the worksheet's command prompt to the main menu, a changed worksheet discarded.
leave_worksheet_in() {  # SESSION
    on "$1" q Enter
    for _ in $(seq 1 200); do
        shown=$(screen_of "$1")
        [[ "$shown" == *"Worksheet Not Saved"* ]] && on "$1" q
        [[ "$shown" == *"SALES / PURCHASE  WORKSHEET"* && "$shown" != *"Enter Choice"* ]] && return 0
        sleep 0.05
    done
    fail "$1: the worksheet was not left"
}
# From the start-up box to the worksheet's command prompt.
worksheet_in() {  # SESSION
    wait_in "$1" "Press ◄ ENTER ►"
    on "$1" Enter
    enter_worksheet_in "$1"
}
# At the command prompt: item 1, the buyer's name.
buyer_in() {  # SESSION NAME
    on "$1" 1 Enter
    wait_in "$1" "Enter Buyers Name"
    on "$1" -l "$2"
    on "$1" Enter
    wait_in "$1" "$WORKSHEET_PROMPT"
}
# At the command prompt: the file menu's S or O and a name (the dialog then goes on).
file_dialog_in() {  # SESSION LETTER NAME
    on "$1" f Enter
    wait_in "$1" "◄S► Save File"
    on "$1" "$2" Enter
    wait_in "$1" "Enter File Name"
    on "$1" -l "$3"
    on "$1" Enter
}
# Out of the program from the main menu: status 0.
quit_from_menu_in() {  # SESSION DIR
    on "$1" q
    for _ in $(seq 1 200); do
        [ -s "$2/status-$1" ] && break
        sleep 0.05
    done
    [ "$(cat "$2/status-$1" 2> /dev/null)" = 0 ] || fail "$1: exit status $(cat "$2/status-$1")"
}
# The process of the program in SESSION.
pid_in() { pgrep -P "$(e2e_tmux display-message -p -t "$1" '#{pane_pid}')" -f "$E2E_BIN" | head -n1; }
