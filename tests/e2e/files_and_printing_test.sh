#!/usr/bin/env bash
# The real program in tmux: a worksheet printed to a file destination (a print choice left
# without a report makes no file; a report says where it went), saved, and opened again after
# leaving it.
set -euo pipefail
E2E_BIN=$(realpath "$1")
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat Agent"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"

start_program "$E2E_WORK" --printer "'$E2E_WORK/out.prn'"
wait_for "Press ◄ ENTER ►"
send Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 1
wait_for "$WORKSHEET_PROMPT"
worksheet_command 2 "Enter Sellers Name" "Sam Seller"
worksheet_command 5 "Enter Sales Price Amount" 150000
worksheet_command 6 "Down Payment" 15000
worksheet_command 8 "Rate" 7.5 "Term" 30

# The print choice left without a report: nothing is printed, and no file is made.
send p Enter
wait_for "◄S► Seller"
send Enter
wait_gone "◄S► Seller"
wait_for "$WORKSHEET_PROMPT"
[ ! -e "$E2E_WORK/out.prn" ] || fail "the print choice left out.prn behind"

# Print the seller's page: row 23 says for a moment where it went.
send p Enter
wait_for "◄S► Seller"
send s Enter
wait_for "Printed to "
[[ "$(row 23)" == *"Printed to "*"/out.prn"* ]] || fail "row 23: $(row 23)"
wait_for "$WORKSHEET_PROMPT"
wait_for_file "$E2E_WORK/out.prn"
# The page is whole once its form feed has come.
page_ended() { [ "$(tail -c 3 "$E2E_WORK/out.prn" | od -An -tx1 | tr -d ' ')" = 0c0d0a ]; }
wait_until "the seller's page to end with its form feed" page_ended
sed 's/Date [0-9][0-9]-[0-9][0-9]-[0-9]\{4\}/Date MM-DD-YYYY/' "$E2E_WORK/out.prn" > "$E2E_WORK/out.masked"
if golden_updating; then cp "$E2E_WORK/out.masked" "$fixtures/seller_page_150000.prn"; fi
cmp "$E2E_WORK/out.masked" "$fixtures/seller_page_150000.prn" ||
    fail "the printed seller's page differs from fixtures/seller_page_150000.prn"

# Save it, leave, start a new worksheet and open the file again.
send f Enter
wait_for "◄S► Save File"
send s Enter
wait_for "Enter File Name"
send -l smith
send Enter
wait_for "$WORKSHEET_PROMPT"
wait_for_file "$E2E_WORK/smith.net"
send q Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 1
wait_for "$WORKSHEET_PROMPT"
expect_at 4 1 "5►SALES PRICE:         0.00"
send f Enter
wait_for "◄O► Open File"
send o Enter
wait_for "NET SHEET FILE NAMES"
wait_for "smith   .net"
send -l smith
send Enter
wait_for "$WORKSHEET_PROMPT"
wait_for "5►SALES PRICE:    150000.00"
expect_at 2 40 "2►SELLER Sam Seller"
expect_at 4 1 "5►SALES PRICE:    150000.00 6►DOWN PAYMENT   15000.00  7►LOAN AMOUNT  135000.00"
expect_at 5 1 "8►RATE %  7.50   8►TERM  30"
expect_at 20 1 "   SELLERS NET PROCEEDS \$     150000.00     BUYER'S COST @ CLOSING\$    15000.00"

leave_from_worksheet "$E2E_WORK"
echo ok
