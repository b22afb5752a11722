#!/usr/bin/env bash
# The real program in tmux: a worksheet changed since it was last cleared, opened or saved is not
# given up without a question. Q, N and the file menu's open ask on row 23; S saves first, Q
# discards, ESC, ENTER or any other key returns to the worksheet as it was. The title bar shows
# "*" in column 2 while the worksheet has changed, and the name of the file it was opened from or
# saved to from column 4. A name typed with its ".net" means that file.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)
W=$(realpath "$E2E_WORK")
agent_files "$W"

QUESTION="Worksheet Not Saved  ◄S► Save  ◄Q► Discard  ◄ESC► Return"
MAIN_MENU="SALES / PURCHASE  WORKSHEET"

# The title bar's columns 1 to 28: the mark in column 2, the file name from column 4.
expect_title() {  # MARK NAME
    expect_at 1 1 "$(printf ' %s %-24s ' "$1" "$2")"
    expect_at 1 29 "SALES / PURCHASE WORKSHEET"
}
# The question on row 23, as the overwrite question is drawn, the cursor after it.
expect_question() {
    wait_for "$QUESTION"
    expect_at 23 1 "$(printf '%12s%s%12s' '' "$QUESTION" '')"
    [ "$(e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y},#{cursor_flag}')" = 69,22,1 ] ||
        fail "the cursor is not shown after the question"
}
# Back at the command prompt with the question gone and the buyer's name still there.
expect_worksheet_kept() {  # BUYER
    wait_for "$WORKSHEET_PROMPT"
    wait_gone "Worksheet Not Saved"
    expect_at 2 10 "$1"
}
files_here() { (cd "$W" && ls -A | grep '\.net$' | tr '\n' ' '); }

# The New walk-through to its end: ENTER keeps every entry, each screen waited for in turn.
finish_walk_through() {
    local before now
    for _ in $(seq 1 150); do
        now=$(screen_text)
        if grep -qF "$WORKSHEET_PROMPT" <<< "$now" &&
            [ "$(e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y}')" = 56,22 ]; then
            return 0
        fi
        before=$now
        send Enter
        for _ in $(seq 1 60); do
            [ "$(screen_text)" != "$before" ] && break
            sleep 0.05
        done
    done
    fail "the walk-through did not come back to the command prompt"
}

start_program "$W"
to_worksheet

# Nothing changed: Q goes straight to the main menu, and the title bar is blank left of the title.
expect_title " " ""
send q Enter
wait_for "$MAIN_MENU"
send 1
wait_for "$WORKSHEET_PROMPT"

# A change shows the mark; Q asks, and ESC, ENTER and another key each return to the worksheet.
worksheet_command 1 "Enter Buyers Name" "PAT BUYER"
expect_title "*" ""
for key in Escape Enter x; do
    send q Enter
    expect_question
    send "$key"
    expect_worksheet_kept "PAT BUYER"
    expect_title "*" ""
done

# N asks too; S with a save left by Q keeps the worksheet, nothing is written.
send n Enter
expect_question
send s
wait_for "Enter File Name"
send q Enter
expect_worksheet_kept "PAT BUYER"
[ -z "$(files_here)" ] || fail "files: $(files_here)"

# N, S and a name typed with its extension: saved as first.net, then the worksheet is cleared
# (mark and name gone at once) and the walk-through starts.
send n Enter
expect_question
send s
wait_for "Enter File Name"
send -l FIRST.NET
send Enter
wait_for "Enter Buyers Name"
wait_for_file "$W/FIRST.net"
[ "$(files_here)" = "FIRST.net " ] || fail "files: $(files_here)"
grep -q '"PAT BUYER"' "$W/FIRST.net" || fail "FIRST.net: $(cat "$W/FIRST.net")"
expect_at 2 10 "$(printf '%30s' '')"
expect_title " " ""
finish_walk_through

# The file menu's open of a changed worksheet: ESC keeps it, Q gives it up for the file, typed
# here with its extension in capitals. Opened: no mark, its name shown.
worksheet_command 1 "Enter Buyers Name" "LEE BUYER"
send f Enter
wait_for "◄S► Save File"
send o Enter
expect_question
send Escape
expect_worksheet_kept "LEE BUYER"
file_dialog o first.NET q
wait_for "RETRIEVING FILE"
wait_for "$WORKSHEET_PROMPT"
wait_for "PAT BUYER"
expect_title " " "first"

# Opened and unchanged: open and N ask nothing. N clears at once.
file_dialog o first
wait_for "RETRIEVING FILE"
wait_for "$WORKSHEET_PROMPT"
expect_title " " "first"
send n Enter
wait_for "Enter Buyers Name"
expect_title " " ""
finish_walk_through
# The walk-through's answers (the loan type 1 and fee N it puts in) are a change.
expect_title "*" ""
file_dialog o first q
wait_for "RETRIEVING FILE"
wait_for "$WORKSHEET_PROMPT"

# Changed after opening: the mark beside the name, gone once saved under another name.
worksheet_command 2 "Enter Sellers Name" "SAM SELLER"
expect_title "*" "first"
file_dialog s second.net
wait_for "SAVING FILE"
wait_for "$WORKSHEET_PROMPT"
wait_for_file "$W/second.net"
expect_title " " "second"
[ "$(files_here)" = "FIRST.net second.net " ] || fail "files: $(files_here)"

# Q of a changed worksheet: S saves it over its file (the overwrite question answered) and then
# leaves for the main menu; Q discards and leaves; back in the worksheet it is cleared.
worksheet_command 2 "Enter Sellers Name" "SID SELLER"
send q Enter
expect_question
send s
wait_for "Enter File Name"
send -l second
send Enter
overwrite
wait_for "$MAIN_MENU"
grep -q '"SID SELLER"' "$W/second.net" || fail "second.net: $(cat "$W/second.net")"
send 1
wait_for "$WORKSHEET_PROMPT"
expect_title " " ""
worksheet_command 1 "Enter Buyers Name" "GONE BUYER"
send q Enter
expect_question
send q
wait_for "$MAIN_MENU"
grep -q 'GONE BUYER' "$W"/*.net && fail "the discarded worksheet was saved"
send 1
wait_for "$WORKSHEET_PROMPT"
expect_at 2 10 "$(printf '%30s' '')"
expect_title " " ""
quit_from_worksheet "$W"
[ "$(files_here)" = "FIRST.net second.net " ] || fail "files: $(files_here)"
echo ok
