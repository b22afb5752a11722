#!/usr/bin/env bash
# Two agents on one shared folder, each with the real program in a terminal of its own: the
# second open of a worksheet names the holder and opens it read only (R, and * beside it once
# changed), a read-only save under its own name is refused in words of a save and asks for
# another name, which it then takes; a holder killed with SIGKILL, or one of another host
# untouched for six minutes, is taken over; set is refused while the screen holds the file and
# waits for it with --wait; a file copied over an opened one is not overwritten without a
# question that names what changed, and ENTER does not overwrite it.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_programs.sh"
shared_folder
"$E2E_BIN" new x.net buyerName=FIRST salePrice=200000 downPayment=20000
host=$(hostname)
# The holder's time as this machine shows it.
since_of() { date -d "$(cut -d, -f4 "$1" | tr -d '\r')" +%H:%M; }
in_use_line() {  # NAME LOCKFILE
    echo "File In Use by $1 since $(since_of "$2")  ◄ENTER► Read Only  ◄Q► Quit"
}
not_saved_line() {  # NAME LOCKFILE
    echo "Not Saved, In Use by $1 since $(since_of "$2")  ◄ENTER► Other Name  ◄Q► Quit"
}
trimmed_row() { row_of "$1" "$2" | sed 's/^ *//; s/ *$//'; }

start_in one "$W"
start_in two "$W"
worksheet_in one
worksheet_in two

# One opens x: its lock names it.
file_dialog_in one o x
wait_in one "RETRIEVING FILE"
wait_in one "$WORKSHEET_PROMPT"
[ -f .x.net.lock ] || fail "no lock after the open"
[ "$(cut -d, -f3 .x.net.lock)" = "$(pid_in one)" ] || fail "lock: $(cat .x.net.lock)"
[ "$(cut -d, -f2 .x.net.lock)" = "$host" ] || fail "lock: $(cat .x.net.lock)"
[ "$(cut -d, -f1 .x.net.lock)" = '"Pat Agent"' ] || fail "lock: $(cat .x.net.lock)"

# Two opens it: the holder is named, and ENTER opens it read only.
file_dialog_in two o x
wait_in two "File In Use by"
[ "$(trimmed_row two 23)" = "$(in_use_line "Pat Agent" .x.net.lock)" ] ||
    fail "row 23: $(row_of two 23)"
on two Enter
wait_in two "RETRIEVING FILE"
wait_in two "$WORKSHEET_PROMPT"
[ "$(row_of two 1 | cut -c1-2)" = "R " ] || fail "no read-only mark: $(row_of two 1)"
[ "$(row_of one 1 | cut -c1-2)" = "  " ] || fail "a mark on the holder's screen: $(row_of one 1)"
wait_in two "FIRST"
# Changed, it shows both marks.
buyer_in two SECOND
[ "$(row_of two 1 | cut -c1-2)" = "R*" ] || fail "not both marks: $(row_of two 1)"

# A read-only save under its own name is refused in words of a save; Q leaves it, x stays as it
# was.
cp x.net x.before
file_dialog_in two s x
wait_in two "Not Saved, In Use by"
[ "$(trimmed_row two 23)" = "$(not_saved_line "Pat Agent" .x.net.lock)" ] ||
    fail "row 23: $(row_of two 23)"
on two q
wait_in two "$WORKSHEET_PROMPT"
cmp -s x.net x.before || fail "the read-only save changed x.net"
# ENTER asks for another name, under which it is saved, and which it then holds.
file_dialog_in two s x
wait_in two "Not Saved, In Use by"
on two Enter
wait_in two "Enter File Name"
on two -l y
on two Enter
wait_in two "SAVING FILE"
wait_in two "$WORKSHEET_PROMPT"
cmp -s x.net x.before || fail "the save under another name changed x.net"
[ -f y.net ] || fail "y.net not saved"
[ "$(sed -n 7p y.net | cut -d, -f4)" = '"SECOND"' ] || fail "y.net: $(sed -n 7p y.net)"
[ "$(cut -d, -f3 .y.net.lock)" = "$(pid_in two)" ] || fail "y lock: $(cat .y.net.lock 2>&1)"
[ "$(row_of two 1 | cut -c1-2)" = "  " ] || fail "still read only or changed: $(row_of two 1)"

# While one has x open: set is refused every time with the holder's name, and x never changes.
message="closewrite: x.net is in use by Pat Agent on $host since $(since_of .x.net.lock)"
for i in $(seq 1 200); do
    status=0
    "$E2E_BIN" set x.net salePrice=$((300000 + i)) 2> err || status=$?
    [ "$status" = 1 ] || fail "set $i while held: status $status"
    [ "$(cat err)" = "$message" ] || fail "set $i: $(cat err)"
done
cmp -s x.net x.before || fail "x.net changed while held"

# One leaves the worksheet: the lock goes and set works every time.
on one q Enter
wait_in one "SALES / PURCHASE  WORKSHEET"
[ ! -e .x.net.lock ] || fail "the lock stayed after the worksheet was left"
for i in $(seq 1 200); do
    "$E2E_BIN" set x.net salePrice=$((300000 + i)) || fail "set $i after the holder left"
done
[ "$(sed -n 5p x.net | cut -d, -f4)" = 300200 ] || fail "x.net: $(sed -n 5p x.net)"

# Two set loops at once, waiting for each other: every run succeeds, nothing is left.
loop() {  # FROM
    for i in $(seq "$1" $(($1 + 199))); do
        "$E2E_BIN" set x.net salePrice="$i" --wait 5 || echo "run $i failed" >> loops.failed
    done
}
loop 100000 &
first=$!
loop 200000 &
second=$!
wait "$first" "$second"
[ ! -e loops.failed ] || fail "$(head -3 loops.failed)"
# (y is two's.)
[ -z "$(ls -A | grep '^\.x\.net')" ] || fail "left by the loops: $(ls -A)"
price=$(sed -n 5p x.net | cut -d, -f4)
[ "$price" = 100199 ] || [ "$price" = 200199 ] || fail "after the loops: $price"

# Two opens x now: no question, and opening it lets y go.
file_dialog_in two o x
wait_in two "RETRIEVING FILE"
wait_in two "$WORKSHEET_PROMPT"
[ "$(cut -d, -f3 .x.net.lock)" = "$(pid_in two)" ] || fail "x lock: $(cat .x.net.lock)"
[ ! -e .y.net.lock ] || fail "y still held"

# Two is killed outright: its lock stays, and one's next open takes it over without a question.
kill -KILL "$(pid_in two)"
[ -e .x.net.lock ] || fail "the killed holder's lock went"
enter_worksheet_in one
file_dialog_in one o x
wait_in one "RETRIEVING FILE"
wait_in one "$WORKSHEET_PROMPT"
[ "$(cut -d, -f3 .x.net.lock)" = "$(pid_in one)" ] || fail "not taken over: $(cat .x.net.lock)"

# A holder on another host, touched a minute ago, is honoured; untouched for six minutes, not.
on one q Enter
wait_in one "SALES / PURCHASE  WORKSHEET"
printf '"Lee Agent",office-2,4242,%s\r\n' "$(date -u +%Y-%m-%dT%H:%M:%SZ)" > .x.net.lock
touch -d '-1 minute' .x.net.lock
cp .x.net.lock lock.before
enter_worksheet_in one
file_dialog_in one o x
wait_in one "File In Use by Lee Agent"
[ "$(trimmed_row one 23)" = "$(in_use_line "Lee Agent" .x.net.lock)" ] ||
    fail "row 23: $(row_of one 23)"
on one q
gone_in one "File In Use by"
wait_in one "$WORKSHEET_PROMPT"
cmp -s .x.net.lock lock.before || fail "the other host's lock changed"
touch -d '-6 minutes' .x.net.lock
file_dialog_in one o x
wait_in one "RETRIEVING FILE"
wait_in one "$WORKSHEET_PROMPT"
[ "$(cut -d, -f3 .x.net.lock)" = "$(pid_in one)" ] || fail "not taken over: $(cat .x.net.lock)"
rm lock.before

# A copy over the opened file by hand: the save asks, naming on row 22 the first fields that
# differ, as opened and as on disk now; Q keeps the copy byte for byte, and so does ENTER, which
# asks for another name; O writes the worksheet.
"$E2E_BIN" new other.net buyerName=OUTSIDE salePrice=111111
opened_price=$(sed -n 5p x.net | cut -d, -f4)
cp other.net x.net
buyer_in one ALICE
file_dialog_in one s x
wait_in one "File Changed Since Opened"
[ "$(trimmed_row one 23)" = "File Changed Since Opened  ◄O► Overwrite  ◄ENTER► Other Name  ◄Q► Quit" ] ||
    fail "row 23: $(row_of one 23)"
[[ "$(trimmed_row one 22)" =~ ^"On disk: salePrice: $opened_price -> 111111, downPayment: 20000 -> 0 and "[0-9]+" more"$ ]] ||
    fail "row 22: $(row_of one 22)"
on one q
wait_in one "$WORKSHEET_PROMPT"
cmp -s x.net other.net || fail "Q did not keep the outside copy"
file_dialog_in one s x
wait_in one "File Changed Since Opened"
on one Enter
wait_in one "Enter File Name"
on one q Enter
wait_in one "$WORKSHEET_PROMPT"
cmp -s x.net other.net || fail "ENTER did not keep the outside copy"
file_dialog_in one s x
wait_in one "File Changed Since Opened"
on one o
wait_in one "SAVING FILE"
wait_in one "$WORKSHEET_PROMPT"
[ "$(sed -n 7p x.net | cut -d, -f4)" = '"ALICE"' ] || fail "O did not write the worksheet"
# Saved now: the next save asks only whether to replace it.
file_dialog_in one s x
wait_in one "File Exists"
on one Enter
wait_in one "$WORKSHEET_PROMPT"

# Ended by SIGTERM while it holds x with a change: the rescue file is written, then the lock goes.
buyer_in one BOB
kill -TERM "$(pid_in one)"
for _ in $(seq 1 200); do
    [ -s status-one ] && break
    sleep 0.05
done
[ "$(cat status-one)" = 143 ] || fail "status after SIGTERM: $(cat status-one)"
[ "$(sed -n 7p x-rescue.net | cut -d, -f4)" = '"BOB"' ] || fail "no rescue file: $(ls)"
[ -z "$(ls -A | grep '^\.')" ] || fail "files left: $(ls -A)"
