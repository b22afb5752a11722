#!/usr/bin/env bash
# Saves of one worksheet at the same time never lie: pairs of set commands on one file (some of
# them killed) each end with a true status, the file always reads whole and holds the work of a
# writer that did not fail; of two new commands on one name only one makes it; two programs on
# the screen saving one worksheet at once: the one that shows no refusal has its work in the file.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/two_programs.sh"
shared_folder
"$E2E_BIN" new x.net salePrice=1 downPayment=0
# The sale price: field 4 of line 5.
price() { sed -n 5p x.net | cut -d, -f4; }

# A reader all along: the file has its 17 lines whenever it is looked at.
touch reading
(
    while [ -e reading ]; do
        lines=$(tr -cd '\n' < x.net | wc -c)
        [ "$lines" = 17 ] || echo "read $lines lines" >> torn
    done
) &
reader=$!

# 500 pairs; every fourth pair has one writer killed at some moment of its run, every other pair
# waits for the lock rather than being refused.
pairs=500 both=0 refusals=0 kills=0
for i in $(seq 1 "$pairs"); do
    before=$(price)
    a=$((i * 10 + 1)) b=$((i * 10 + 2))
    wait_option=()
    ((i % 2)) && wait_option=(--wait 5)
    "$E2E_BIN" set x.net salePrice=$a "${wait_option[@]}" 2> /dev/null &
    pa=$!
    "$E2E_BIN" set x.net salePrice=$b "${wait_option[@]}" 2> /dev/null &
    pb=$!
    if ((i % 4 == 0)); then
        sleep "0.00$((RANDOM % 10))"
        kill -KILL "$pb" 2> /dev/null || true
    fi
    sa=0 sb=0
    wait "$pa" 2> /dev/null || sa=$?
    wait "$pb" 2> /dev/null || sb=$?
    ((sa == 0 && sb == 0)) && both=$((both + 1))
    ((sa == 1 || sb == 1)) && refusals=$((refusals + 1))
    ((sb == 137)) && kills=$((kills + 1))
    now=$(price)
    # What the file may hold: the work of a writer that succeeded or was killed (it may have
    # renamed its file just before), never that of one that failed; the old content only when
    # no writer succeeded.
    allowed=" "
    ((sa == 0 || sa == 137)) && allowed+="$a "
    ((sb == 0 || sb == 137)) && allowed+="$b "
    ((sa != 0 && sb != 0)) && allowed+="$before "
    [[ "$allowed" == *" $now "* ]] ||
        fail "pair $i: statuses $sa $sb, the file holds $now (allowed:$allowed)"
    for s in $sa $sb; do
        [[ $s == 0 || $s == 1 || $s == 137 ]] || fail "pair $i: status $s"
    done
    if ((i % 2)); then
        ((sa == 0 || sa == 137)) && ((sb == 0 || sb == 137)) ||
            fail "pair $i: a waiting writer failed ($sa $sb)"
    fi
done
rm reading
wait "$reader"
[ ! -e torn ] || fail "the file was read short: $(sort -u torn | head -3)"
# What killed writers left goes with the next save.
"$E2E_BIN" set x.net salePrice=7
[ "$(ls -A)" = "AGENT.INI
PTITLE.DST
x.net" ] || fail "files left: $(ls -A)"

# Two new commands on one name at once: one makes it, the other is refused, whatever the order.
for i in $(seq 1 150); do
    "$E2E_BIN" new n$i.net salePrice=1 2> /dev/null &
    p1=$!
    "$E2E_BIN" new n$i.net salePrice=2 2> /dev/null &
    p2=$!
    s1=0 s2=0
    wait "$p1" || s1=$?
    wait "$p2" || s2=$?
    made=$(sed -n 5p n$i.net | cut -d, -f4)
    { [ "$s1$s2" = 01 ] && [ "$made" = 1 ]; } || { [ "$s1$s2" = 10 ] && [ "$made" = 2 ]; } ||
        fail "new pair $i: statuses $s1 $s2, the file holds $made"
done
rm n*.net
[ "$(ls -A | wc -l)" = 3 ] || fail "files left: $(ls -A)"

# Two programs on the screen, each with its own buyer, saving x.net at the same moment, round
# after round: the one that shows no refusal has its buyer in the file.
cd /
for s in one two; do
    start_in $s "$W"
    worksheet_in $s
done
buyer_of() { sed -n 7p "$W/x.net" | cut -d, -f4; }
for round in 1 2 3 4 5 6; do
    for s in one two; do
        buyer_in $s "${s^^} $round"
        on $s f Enter
        wait_in $s "◄S► Save File"
        on $s s Enter
        wait_in $s "Enter File Name"
        on $s -l x
    done
    # Both at once: the first to take the file's lock asks File Exists, the other shows the
    # holder and saves nothing.
    on one Enter
    on two Enter
    refused=""
    for s in one two; do
        for _ in $(seq 1 200); do
            shown=$(screen_of $s)
            [[ "$shown" == *"Not Saved, In Use by"* || "$shown" == *"File Exists"* ]] && break
            sleep 0.05
        done
        [[ "$shown" == *"Not Saved, In Use by"* ]] && refused+=$s
        [[ "$shown" == *"Not Saved, In Use by"* || "$shown" == *"File Exists"* ]] ||
            fail "$s: neither question"
    done
    [ "$refused" = one ] || [ "$refused" = two ] || fail "round $round: refused '$refused'"
    # The one refused leaves its save (Q), the other replaces the file (ENTER).
    for s in one two; do
        if [ "$s" = "$refused" ]; then on $s q; else on $s Enter; fi
    done
    for s in one two; do
        wait_in $s "$WORKSHEET_PROMPT"
        for _ in $(seq 1 200); do
            screen_of $s | grep -qF "SAVING FILE" || break
            sleep 0.05
        done
    done
    winner=one
    [ "$refused" = one ] && winner=two
    [ "$(buyer_of)" = "\"${winner^^} $round\"" ] ||
        fail "round $round: $refused refused, the file holds $(buyer_of)"
    # Each leaves the worksheet and comes back, so that the lock goes.
    for s in one two; do
        leave_worksheet_in $s
        enter_worksheet_in $s
    done
done

# Both set-ups write agent.ini at once, round after round: it is always one of the two whole
# files, and neither program reports a failure.
for s in one two; do
    leave_worksheet_in $s
    on $s 2
    wait_in $s "SET UP SYSTEM DATA FILES"
done
for round in 1 2 3 4 5; do
    for s in one two; do
        on $s 3
        wait_in $s "for MONOCHROME"
    done
    on one -l 1
    on two -l 0
    on one Enter
    on two Enter
    for s in one two; do
        for _ in $(seq 1 200); do
            shown=$(screen_of $s)
            [[ "$shown" != *"Invalid Entry"* ]] || fail "$s: the set-up's write failed"
            [[ "$shown" == *"SET UP SYSTEM DATA FILES"* && "$shown" != *"for MONOCHROME"* ]] &&
                break
            sleep 0.05
        done
    done
    settings=$(cat "$W/AGENT.INI")
    [ "$settings" = $'1,1,"Pat Agent"\r' ] || [ "$settings" = $'0,1,"Pat Agent"\r' ] ||
        fail "round $round: agent.ini holds $(od -c "$W/AGENT.INI" | head -3)"
done
for s in one two; do
    on $s q
    quit_from_menu_in $s "$W"
done
[ -z "$(ls -A "$W" | grep '^\.')" ] || fail "files left: $(ls -A "$W")"
echo "concurrent saves: $pairs set pairs ($both with both saved, $refusals with one refused," \
    "$kills killed), 150 new pairs, 6 screen rounds, 5 set-up rounds"
