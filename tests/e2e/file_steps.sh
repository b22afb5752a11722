# Steps shared by the end-to-end runs that work with files (source after lib.sh).

# A directory's agent.ini and PTITLE.DST, so that start-up goes straight on.
agent_files() {
    printf '0,1,"Pat Agent"\r\n' > "$1/AGENT.INI"
    printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$1/PTITLE.DST"
}
# From the start-up box to the worksheet's command prompt.
to_worksheet() {
    wait_for "Press ◄ ENTER ►"
    send Enter
    wait_for "SALES / PURCHASE  WORKSHEET"
    send 1
    wait_for "$WORKSHEET_PROMPT"
}
# At the worksheet's command prompt: the file menu's save (s) or open (o), and a file name. With
# ANSWER, the open is asked about first (the worksheet has changed) and ANSWER is the key given.
file_dialog() {  # LETTER NAME [ANSWER]
    send f Enter
    wait_for "◄S► Save File"
    send "$1" Enter
    if (($# > 2)); then
        wait_for "Worksheet Not Saved"
        send "$3"
    fi
    wait_for "Enter File Name"
    send -l "$2"
    send Enter
}
# Answers the save dialog's overwrite question.
overwrite() {
    wait_for "File Exists"
    send Enter
}
# The recovery's message, and the worksheet going on.
refused() {
    wait_for "Invalid Entry Try Again"
    wait_for "$WORKSHEET_PROMPT"
}
# From the worksheet's command prompt out of the program: status 0 and the terminal as before.
quit_from_worksheet() {  # DIR
    to_main_menu
    send q
    wait_for_file "$1/status"
    [ "$(cat "$1/status")" = 0 ] || fail "exit status $(cat "$1/status")"
    expect_terminal_restored "$1"
}
