#!/usr/bin/env bash
# Two agents on two hosts sharing a folder of a real file server (file_servers.sh): on sshfs, as
# mounted by default and with -o dir_cache=no, a worksheet open on one host's screen is read only
# on the other's and refused to its set until let go; set loops on both hosts at once, waiting
# or not, lose no change; of two new commands on one name at the same moment exactly one makes
# it, whole; a holder killed on its host is taken over there at once, on the other host once its
# lock is six minutes old; a reader on one host always reads whole what the other saves; nothing
# is left beside the worksheets. On smbnetfs every write is refused (status 3, naming smbnetfs)
# and changes nothing, reading works, and the screen opens read only and says why a save cannot
# be made. Each file system ends with a line of what its runs came to.
#   bash tests/e2e/file_server_test.sh PROGRAM
# FILE_SERVER_SETS (20) sets the runs of each set loop (and the saves beside the reader),
# FILE_SERVER_NEWS (10) the races of new.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_servers.sh"
source "$(dirname "$0")/two_programs.sh"
SETS=${FILE_SERVER_SETS:-20}
NEWS=${FILE_SERVER_NEWS:-10}
HOST_A_NAME=$(hostname)
PYTHON=/usr/bin/python3

# The runs' outputs, and a folder the agents may write their signs of readiness to.
RUN=$E2E_TMP/run
mkdir -p "$RUN/json"
GATE=$E2E_TMP/gate
mkdir -m 777 "$GATE"

# --- what a file system's runs came to ---

new_tally() {
    RUNS=0 SAVED=0 REFUSED=0 NAMELESS=0 HAND_OVERS=0 GHOSTS=0 LOST=0 RACES=0 A_WON=0 B_WON=0
    DOUBLE=0 NO_WINNER=0 TORN=0 LEFT=0 READS=0 ROUNDS_SAID=""
    : >"$RUN/faults"
    rm -f "$RUN/json/"*
    SECONDS=0
}
# What went wrong, said at the file system's end.
fault() { echo "$OFFICE_LABEL: $*" >>"$RUN/faults"; }
tally_line() {
    if [ "$OFFICE_FS" = smbnetfs ]; then
        echo "$OFFICE_LABEL: $RUNS writes (set, new, import, settings), $REFUSED refused with" \
            "status 3 naming smbnetfs; $READS reads; $TORN torn/short/empty files;" \
            "$LEFT locks/temporaries left; $SECONDS s"
        return
    fi
    echo "$OFFICE_LABEL: $RUNS set runs: $SAVED status 0, $REFUSED status 1 ($NAMELESS naming" \
        "another program), $HAND_OVERS hand-overs between the hosts, $LOST lost changes;" \
        "$RACES new races: A won $A_WON, B won $B_WON, $DOUBLE double winners, $NO_WINNER without" \
        "a winner; $READS reads: $TORN torn/short/empty files; $LEFT locks/temporaries left;" \
        "$GHOSTS screen opens refused for another program where none held the file;" \
        "$SECONDS s$ROUNDS_SAID"
}
# The line, then the faults if there were any; the script fails at its end if a file system had
# any.
FAULTY=""
end_tally() {
    check_exports
    tally_line
    if [ -s "$RUN/faults" ]; then
        echo "FAIL: $OFFICE_LABEL: $(wc -l <"$RUN/faults") faults:" >&2
        head -n 20 "$RUN/faults" >&2
        FAULTY+="$OFFICE_LABEL; "
    fi
}

# --- the office ---

# The agent's files in the shared folder, as the office's.
office_files() {
    agent_files "$SERVER"
    chown "root:$OFFICE_GID" "$SERVER/AGENT.INI" "$SERVER/PTITLE.DST"
    chmod 660 "$SERVER/AGENT.INI" "$SERVER/PTITLE.DST"
}

# Runs the program on HOST (a or b): its status in RC, what it wrote in $RUN/out and $RUN/err.
run_on() {  # HOST ARGS...
    local host=$1
    shift
    RC=0
    "on_host_$host" "$E2E_BIN" "$@" >"$RUN/out" 2>"$RUN/err" || RC=$?
}
# The same, and it must end with STATUS.
expect_run() {  # STATUS HOST ARGS...
    local status=$1
    shift
    run_on "$@"
    [ "$RC" = "$status" ] || fail "$OFFICE_LABEL: host $1: ${*:2}: status $RC, not $status: $(cat "$RUN/err")"
}

# Line 7 of a worksheet: its seller's and buyer's names are fields 3 and 4.
buyer_of() { sed -n 7p "$SERVER/$1" | cut -d, -f4 | tr -d '"'; }
seller_of() { sed -n 7p "$SERVER/$1" | cut -d, -f3 | tr -d '"'; }

# Whether the server's NAME is a whole worksheet: its 17 lines, each ending in CR LF.
whole() {  # NAME
    [ -f "$SERVER/$1" ] && [ "$(tr -cd '\n' <"$SERVER/$1" | wc -c)" = 17 ] &&
        [ "$(grep -c $'\r$' "$SERVER/$1")" = 17 ] && [ "$(tail -c 1 "$SERVER/$1" | wc -l)" = 1 ]
}
# The server's NAME is whole, and export reads it on both hosts; the JSON is checked at the end.
reads_whole() {  # NAME WHEN
    whole "$1" || { TORN=$((TORN + 1)) && fault "$2: $1 is not whole: $(od -c "$SERVER/$1" | tail -n 3)"; }
    local host
    for host in a b; do
        run_on "$host" export "$1"
        READS=$((READS + 1))
        if [ "$RC" = 0 ]; then
            cp "$RUN/out" "$RUN/json/$READS.json"
        else
            TORN=$((TORN + 1))
            fault "$2: export $1 on host $host: status $RC: $(cat "$RUN/err")"
        fi
    done
}
# Every export kept is one whole JSON object with the keys of the first.
check_exports() {
    local bad
    bad=$("$PYTHON" - "$RUN/json" <<'EOF'
import json, os, sys
folder = sys.argv[1]
keys = None
for name in sorted(os.listdir(folder)):
    try:
        with open(os.path.join(folder, name)) as f:
            got = json.load(f)
        if not isinstance(got, dict):
            raise ValueError("not an object")
        if keys is None:
            keys = set(got)
        elif set(got) != keys:
            raise ValueError("other keys: %s" % sorted(set(got) ^ keys)[:5])
    except ValueError as e:
        print("%s: %s" % (name, e))
EOF
)
    if [ -n "$bad" ]; then
        TORN=$((TORN + $(wc -l <<<"$bad")))
        while read -r line; do fault "an export was not whole JSON: $line"; done <<<"$bad"
    fi
}

# What is in the shared folder beside the agent's files and the worksheets (names ending .net
# with no dot before): locks, temporaries, takeover marks, backups, FUSE's hidden files. What a
# run's end leaves to the FUSE client's release goes in a moment: the folder is looked at until
# it holds nothing else, and then tells what stays.
strays() {
    ls -A "$SERVER" | grep -vxE 'AGENT\.INI|PTITLE\.DST|[^.][^/]*\.net' || true
}
expect_no_strays() {  # WHEN
    local left name
    for _ in $(seq 1 100); do
        left=$(strays)
        [ -z "$left" ] && return 0
        sleep 0.05
    done
    local -a names
    mapfile -t names <<<"$left"
    LEFT=$((LEFT + ${#names[@]}))
    for name in "${names[@]}"; do
        fault "$1: left in the folder: $name, holding $(head -c 80 "$SERVER/$name" | tr -d '\r' | tr '\n' ' ')"
    done
    # Gone, so that the next look tells what the next runs leave.
    (cd "$SERVER" && rm -f -- "${names[@]}")
}

# --- screens ---

# The program in a terminal of its own on HOST (a or b), at a new worksheet; its exit status
# goes to $E2E_TMP/status-SESSION.
screen_on() {  # SESSION HOST
    rm -f "$E2E_TMP/status-$1"
    e2e_tmux new-session -d -s "$1" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL= \
        "$(host_"$2"_command) '$E2E_BIN'; echo \$? > '$E2E_TMP/status-$1'; exec sleep 120"
    worksheet_in "$1"
}
# From the worksheet's command prompt out of the program: status 0; the session goes.
screen_off() {  # SESSION
    leave_worksheet_in "$1"
    quit_from_menu_in "$1" "$E2E_TMP"
    e2e_tmux kill-session -t "$1"
}
# At the worksheet's command prompt: the file menu's open of NAME, to the prompt again.
open_in() {  # SESSION NAME
    file_dialog_in "$1" o "$2"
    wait_in "$1" "RETRIEVING FILE"
    wait_in "$1" "$WORKSHEET_PROMPT"
}
# The title bar's read-only mark, in its first cells.
read_only_in() { [[ "$(row_of "$1" 1 | cut -c1-2)" == *R* ]]; }
# The pid (here) of the program in SESSION's terminal, however deep under its host's commands.
program_in() {  # SESSION
    local pids pid
    pids=$(e2e_tmux display-message -p -t "$1" '#{pane_pid}')
    while [ -n "$pids" ]; do
        for pid in $pids; do
            [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$E2E_BIN" ] && echo "$pid" && return 0
        done
        pids=$(for pid in $pids; do pgrep -P "$pid" || true; done)
    done
    fail "no program in $1"
}
# The pid as the program's own host sees it.
host_pid_of() { awk '/^NSpid:/ { print $NF }' "/proc/$1/status"; }

lock_field() { cut -d, -f"$1" "$SERVER/.x.net.lock" | tr -d '\r'; }
since_of_lock() { date -d "$(lock_field 4)" +%H:%M; }
in_use_message() {  # HOST-NAME
    echo "closewrite: x.net is in use by Pat Agent on $1 since $(since_of_lock)"
}

# At the worksheet's command prompt: the open of x.net, which nobody holds. The host's mount may
# show for a moment still a lock that the other host has removed (sshfs keeps the name), and the
# program, finding nothing behind the name, takes it for a lock being made by "another program":
# such an open is left (Q) and made again.
open_unheld_in() {  # SESSION
    local shown
    for _ in $(seq 1 100); do
        file_dialog_in "$1" o x
        for _ in $(seq 1 200); do
            shown=$(screen_of "$1")
            [[ "$shown" == *"RETRIEVING FILE"* || "$shown" == *"File In Use by"* ]] && break
            sleep 0.05
        done
        if [[ "$shown" != *"File In Use by another program since"* ]]; then
            [[ "$shown" == *"RETRIEVING FILE"* ]] || fail "$OFFICE_LABEL: $1: the open of x.net: $(row_of "$1" 23)"
            wait_in "$1" "$WORKSHEET_PROMPT"
            return 0
        fi
        GHOSTS=$((GHOSTS + 1))
        on "$1" q
        gone_in "$1" "File In Use by"
        wait_in "$1" "$WORKSHEET_PROMPT"
        sleep 0.1
    done
    fail "$OFFICE_LABEL: $1: x.net stays in use by another program"
}

# A screen on HOST holds x.net open, and is killed outright: its lock stays, naming it.
killed_holder() {  # SESSION HOST HOST-NAME
    screen_on "$1" "$2"
    open_unheld_in "$1"
    local pid
    pid=$(program_in "$1")
    [ "$(lock_field 2)" = "$3" ] && [ "$(lock_field 3)" = "$(host_pid_of "$pid")" ] ||
        fail "$OFFICE_LABEL: the lock of $1: $(cat "$SERVER/.x.net.lock")"
    kill_job "$pid"
    for _ in $(seq 1 200); do
        [ -s "$E2E_TMP/status-$1" ] && break
        sleep 0.05
    done
    [ "$(cat "$E2E_TMP/status-$1")" = 137 ] || fail "$OFFICE_LABEL: $1 not killed"
    e2e_tmux kill-session -t "$1"
    [ -f "$SERVER/.x.net.lock" ] || fail "$OFFICE_LABEL: the killed holder's lock went"
}

# --- sshfs ---

# One screen on each host on x.net: the second open names the first and is read only, its
# host's set is refused until the first lets go, and waits for it with --wait.
screens_on_one_worksheet() {
    screen_on one a
    screen_on two b
    open_unheld_in one
    [ "$(lock_field 2)" = "$HOST_A_NAME" ] && [ "$(lock_field 3)" = "$(program_in one)" ] ||
        fail "$OFFICE_LABEL: the lock of one: $(cat "$SERVER/.x.net.lock")"
    file_dialog_in two o x
    wait_in two "File In Use by Pat Agent since $(since_of_lock)  ◄ENTER► Read Only  ◄Q► Quit"
    on two Enter
    wait_in two "RETRIEVING FILE"
    wait_in two "$WORKSHEET_PROMPT"
    read_only_in two || fail "$OFFICE_LABEL: no read-only mark: $(row_of two 1)"
    ! read_only_in one || fail "$OFFICE_LABEL: the holder is marked read only"
    cp "$SERVER/x.net" "$RUN/x.before"
    expect_run 1 b set x.net sellerName=HELD
    [ "$(cat "$RUN/err")" = "$(in_use_message "$HOST_A_NAME")" ] ||
        fail "$OFFICE_LABEL: B's set while held: $(cat "$RUN/err")"
    cmp -s "$SERVER/x.net" "$RUN/x.before" || fail "$OFFICE_LABEL: x.net changed while held"
    leave_worksheet_in one
    [ ! -e "$SERVER/.x.net.lock" ] || fail "$OFFICE_LABEL: the lock stayed after the worksheet was left"
    # Host B's mount may show the lock for a while after it has gone.
    expect_run 0 b set x.net sellerName=B0 --wait 30
    [ "$(seller_of x.net)" = B0 ] || fail "$OFFICE_LABEL: B's set after the wait: $(seller_of x.net)"
    screen_off two
    quit_from_menu_in one "$E2E_TMP"
    e2e_tmux kill-session -t one
    expect_no_strays "after the screens"
}

# A killed holder is taken over at once on its own host, which alone can tell it is gone; the
# other host waits until its lock is five minutes old.
killed_holders() {
    killed_holder k1 a "$HOST_A_NAME"
    expect_run 1 b set x.net sellerName=NOT
    [ "$(cat "$RUN/err")" = "$(in_use_message "$HOST_A_NAME")" ] ||
        fail "$OFFICE_LABEL: B's set over A's killed holder: $(cat "$RUN/err")"
    expect_run 0 a set x.net buyerName=A-TOOK
    killed_holder k2 b "$HOST_B_NAME"
    expect_run 1 a set x.net buyerName=NOT
    [ "$(cat "$RUN/err")" = "$(in_use_message "$HOST_B_NAME")" ] ||
        fail "$OFFICE_LABEL: A's set over B's killed holder: $(cat "$RUN/err")"
    on_server touch -d '-6 minutes' "$SERVER/.x.net.lock"
    # Host A's mount may show the lock's old time for a while.
    expect_run 0 a set x.net buyerName=A-AFTER --wait 30
    killed_holder k3 b "$HOST_B_NAME"
    expect_run 0 b set x.net sellerName=B-TOOK
    [ "$(buyer_of x.net),$(seller_of x.net)" = A-AFTER,B-TOOK ] ||
        fail "$OFFICE_LABEL: after the takeovers: $(sed -n 7p "$SERVER/x.net")"
    expect_no_strays "after the takeovers"
}

# One agent's runs of set on x.net, each giving FIELD the value LETTER<i>: run I's status and
# output in $RUN/HOST.I.{rc,out,err}. Between them a pause of 0 to 20 ms; with HAND-OVERS, one of
# 1.5 s after every tenth run (host A's fifth, fifteenth...), in which the other host, waiting,
# takes the file over: a mount that has seen a lock goes on seeing it for a second after the
# other host has removed it, so that without such pauses the host that has the file keeps it
# until its runs end.
set_loop() {  # HOST FIELD FROM TO HAND-OVERS [OPTIONS...]
    local host=$1 field=$2 from=$3 to=$4 hand_overs=$5 i rc offset=0
    shift 5
    [ "$host" = a ] && offset=5
    for ((i = from; i <= to; i++)); do
        rc=0
        "on_host_$host" "$E2E_BIN" set x.net "$field=${host^^}$i" --diff "$@" \
            >"$RUN/$host.$i.out" 2>"$RUN/$host.$i.err" || rc=$?
        echo "$rc" >"$RUN/$host.$i.rc"
        [ "$rc" != 0 ] || echo "$EPOCHREALTIME $host" >>"$RUN/saves"
        if [ -n "$hand_overs" ] && (((i + offset) % 10 == 0)); then
            sleep 1.5
        else
            sleep "0.0$((RANDOM % 3))"
        fi
    done
}
# What one agent's runs tell: a saved run whose --diff shows another old value of its field than
# its own last saved one has lost a change (its own, or the other agent's with it).
check_loop() {  # HOST FIELD FROM TO WHEN
    local host=$1 field=$2 i rc line want
    for ((i = $3; i <= $4; i++)); do
        rc=$(cat "$RUN/$host.$i.rc")
        RUNS=$((RUNS + 1))
        case $rc in
            0)
                SAVED=$((SAVED + 1))
                line=$(grep "^$field: " "$RUN/$host.$i.out" || true)
                want="$field: \"${LAST[$host]}\" -> \"${host^^}$i\""
                if [ "$line" != "$want" ]; then
                    LOST=$((LOST + 1))
                    fault "$5: host $host's run $i read '${line:-no change of $field}', its last" \
                        "saved value being ${LAST[$host]}"
                fi
                LAST[$host]=${host^^}$i
                ;;
            1)
                REFUSED=$((REFUSED + 1))
                ! grep -q ' in use by another program ' "$RUN/$host.$i.err" || NAMELESS=$((NAMELESS + 1))
                grep -q '^closewrite: x\.net is in use by ' "$RUN/$host.$i.err" || {
                    TORN=$((TORN + 1)) && fault "$5: host $host's run $i: $(cat "$RUN/$host.$i.err")"
                }
                ;;
            *) fault "$5: host $host's run $i: status $rc: $(cat "$RUN/$host.$i.err")" ;;
        esac
        rm "$RUN/$host.$i".*
    done
}
declare -A LAST
# Both agents' set loops at once, each on a field of its own, with OPTIONS; then the file holds
# each one's last saved value.
set_loops() {  # WHEN FROM HAND-OVERS [OPTIONS...]
    local when=$1 from=$2 hand_overs=$3 a b
    shift 3
    LAST[a]=$(buyer_of x.net) LAST[b]=$(seller_of x.net)
    : >"$RUN/saves"
    set_loop a buyerName "$from" $((from + SETS - 1)) "$hand_overs" "$@" &
    a=$!
    set_loop b sellerName "$from" $((from + SETS - 1)) "$hand_overs" "$@" &
    b=$!
    wait "$a" "$b"
    # The saves in the order they ended: each change of host is one taking the file over from
    # the other.
    HAND_OVERS=$((HAND_OVERS + $(sort -n "$RUN/saves" |
        awk '$2 != last { n++ } { last = $2 } END { print (n > 1 ? n - 1 : 0) }')))
    local saved=$SAVED refused=$REFUSED
    check_loop a buyerName "$from" $((from + SETS - 1)) "$when"
    check_loop b sellerName "$from" $((from + SETS - 1)) "$when"
    ROUNDS_SAID+="; $when: $((SAVED - saved)) status 0, $((REFUSED - refused)) status 1"
    if [ "$(buyer_of x.net),$(seller_of x.net)" != "${LAST[a]},${LAST[b]}" ]; then
        LOST=$((LOST + 1))
        fault "$when: x.net holds $(buyer_of x.net),$(seller_of x.net), not ${LAST[a]},${LAST[b]}"
    fi
    reads_whole x.net "$when"
    expect_no_strays "$when"
}

# Host B exports x.net over and over while host A saves it, run after run.
reader_during_saves() {
    local from=$1 n=0 rc i
    : >"$RUN/saving"
    : >"$RUN/reads"
    (
        while [ -e "$RUN/saving" ]; do
            n=$((n + 1))
            rc=0
            on_host_b "$E2E_BIN" export x.net >"$RUN/json/r$n.json" 2>"$RUN/r$n.err" || rc=$?
            echo "$n $rc $(cat "$RUN/r$n.err")" >>"$RUN/reads"
            rm "$RUN/r$n.err"
            [ "$rc" = 0 ] || rm "$RUN/json/r$n.json"
        done
    ) &
    local reader=$!
    for ((i = from; i < from + SETS; i++)); do
        run_on a set x.net buyerName="R$i"
        [ "$RC" = 0 ] || fault "host A's save $i beside the reader: status $RC: $(cat "$RUN/err")"
    done
    rm "$RUN/saving"
    wait "$reader"
    [ "$(buyer_of x.net)" = "R$((from + SETS - 1))" ] || {
        LOST=$((LOST + 1)) && fault "after the saves beside the reader: x.net holds $(buyer_of x.net)"
    }
    while read -r n rc message; do
        READS=$((READS + 1))
        [ "$rc" = 0 ] || { TORN=$((TORN + 1)) && fault "host B's export $n: status $rc: $message"; }
    done <"$RUN/reads"
    rm "$RUN/reads"
    expect_no_strays "after the saves beside the reader"
}

# Both hosts' new of one name, let go at the same moment: each waits, ready, on a FIFO that
# this script holds open, and both go on when it closes it. Exactly one makes the file, which
# holds its buyer's name whole.
new_races() {
    local n sa sb pa pb winner host
    for ((n = 1; n <= NEWS; n++)); do
        rm -f "$GATE/"*
        mkfifo -m 666 "$GATE/go"
        exec 9<>"$GATE/go"
        for host in a b; do
            "on_host_$host" sh -c 'exec 3<"$1" && : >"$2" && cat <&3; exec 3<&-; shift 2; exec "$@"' \
                sh "$GATE/go" "$GATE/$host" "$E2E_BIN" new "r$n.net" "buyerName=${host^^}" \
                >"$RUN/new-$host.out" 2>"$RUN/new-$host.err" 9>&- &
            [ "$host" = a ] && pa=$! || pb=$!
        done
        until [ -e "$GATE/a" ] && [ -e "$GATE/b" ]; do
            kill -0 "$pa" 2>/dev/null && kill -0 "$pb" 2>/dev/null || break
            sleep 0.01
        done
        exec 9>&-
        sa=0 sb=0
        wait "$pa" || sa=$?
        wait "$pb" || sb=$?
        RACES=$((RACES + 1))
        winner=""
        case $sa$sb in
            01) winner=A A_WON=$((A_WON + 1)) ;;
            10) winner=B B_WON=$((B_WON + 1)) ;;
            00) DOUBLE=$((DOUBLE + 1)) && fault "new race $n: both made r$n.net, which holds $(buyer_of "r$n.net")" ;;
            11) NO_WINNER=$((NO_WINNER + 1)) && fault "new race $n: neither made r$n.net:" \
                "$(cat "$RUN/new-a.err") / $(cat "$RUN/new-b.err")" ;;
            *) fault "new race $n: statuses $sa $sb: $(cat "$RUN/new-a.err") / $(cat "$RUN/new-b.err")" ;;
        esac
        for host in a b; do
            if [ -s "$RUN/new-$host.err" ] &&
                ! grep -qE '^closewrite: r[0-9]+\.net(: is there already \(--force replaces it\)| is in use by )' \
                    "$RUN/new-$host.err"; then
                fault "new race $n: host $host: $(cat "$RUN/new-$host.err")"
            fi
        done
        if [ -n "$winner" ]; then
            if ! whole "r$n.net" || [ "$(buyer_of "r$n.net")" != "$winner" ]; then
                TORN=$((TORN + 1))
                fault "new race $n: $winner won, r$n.net holds: $(od -c "$SERVER/r$n.net" 2>&1 | head -n 12)"
            fi
        fi
    done
    rm -f "$GATE/"*
    reads_whole "r$NEWS.net" "after the new races"
    expect_no_strays "after the new races"
}

sshfs_runs() {  # LABEL [SSHFS OPTIONS...]
    OFFICE_LABEL=$1
    shift
    office_up sshfs_office "$@"
    new_tally
    office_files
    expect_run 0 a new x.net buyerName=A0 sellerName=START
    screens_on_one_worksheet
    killed_holders
    set_loops "set loops" 1 ""
    set_loops "set loops with --wait 30" $((SETS + 1)) hand-overs --wait 30
    reader_during_saves 1
    new_races
    end_tally
}

# OFFICE (sshfs_office or smbnetfs_office) with its options, and the screens to end before it.
office_up() {
    "$@"
    trap 'e2e_tmux kill-server 2>/dev/null || true; office_teardown; e2e_cleanup' EXIT
}

# --- smbnetfs ---

# A write on HOST that must be refused, naming FILE, with nothing written.
refused_on_smbnetfs() {  # HOST FILE ARGS...
    local host=$1 file=$2
    shift 2
    run_on "$host" "$@"
    RUNS=$((RUNS + 1))
    if [ "$RC" = 3 ] && grep -qF "lies on smbnetfs" "$RUN/err" &&
        grep -qF "closewrite: $file: cannot be locked, so nothing was written" "$RUN/err"; then
        REFUSED=$((REFUSED + 1))
    else
        fault "host $host: $*: status $RC: $(cat "$RUN/err")"
    fi
}

smbnetfs_runs() {
    OFFICE_LABEL=smbnetfs
    office_up smbnetfs_office
    new_tally
    office_files
    # The worksheet as another program put it there: nothing here can.
    mkdir -p "$E2E_TMP/seed"
    (cd "$E2E_TMP/seed" && "$E2E_BIN" new x.net buyerName=SEED sellerName=SEED >/dev/null &&
        "$E2E_BIN" export x.net >x.json)
    chmod 644 "$E2E_TMP/seed/x.json"
    cp "$E2E_TMP/seed/x.net" "$SERVER/x.net"
    chown "root:$OFFICE_GID" "$SERVER/x.net"
    chmod 660 "$SERVER/x.net"
    cp -a "$SERVER" "$RUN/before"
    local host
    for host in a b; do
        refused_on_smbnetfs "$host" x.net set x.net buyerName=CHANGED
        refused_on_smbnetfs "$host" x.net set x.net buyerName=CHANGED --wait 5
        refused_on_smbnetfs "$host" y.net new y.net buyerName=NEW
        refused_on_smbnetfs "$host" x.net new x.net buyerName=NEW --force
        refused_on_smbnetfs "$host" agent.ini settings agentName="Lee Agent"
        refused_on_smbnetfs "$host" y.net import "$E2E_TMP/seed/x.json" y.net
        expect_run 0 "$host" summary x.net
        grep -q '^Buyer  *SEED$' "$RUN/out" || fault "host $host: summary: $(head -n 3 "$RUN/out")"
        reads_whole x.net "host $host's reads"
    done
    diff -r "$RUN/before" "$SERVER" >/dev/null || fault "the writes changed the folder: $(ls -A "$SERVER")"

    # The screen: the open is read only, and a save says why it cannot be made.
    screen_on one b
    open_in one x
    read_only_in one || fail "smbnetfs: no read-only mark: $(row_of one 1)"
    wait_in one "SEED"
    file_dialog_in one s z
    wait_in one "File Cannot Be Locked: "
    [[ "$(row_of one 23)" == *"smbnetfs"* ]] || fail "smbnetfs: row 23: $(row_of one 23)"
    on one Enter
    gone_in one "File Cannot Be Locked"
    wait_in one "$WORKSHEET_PROMPT"
    screen_off one
    diff -r "$RUN/before" "$SERVER" >/dev/null || fault "the screen changed the folder: $(ls -A "$SERVER")"
    expect_no_strays "at the end"
    end_tally
}

sshfs_runs sshfs
sshfs_runs "sshfs -o dir_cache=no" -o dir_cache=no
smbnetfs_runs
[ -z "$FAULTY" ] || fail "faults on $FAULTY"
