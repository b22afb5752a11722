#!/usr/bin/env bash
# The real program in tmux: the worksheet from the main menu, a sale typed in, and the net
# proceeds, cash to close and payment read off rows 17 to 21.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"

start_program "$E2E_WORK"
wait_for "Press ◄ ENTER ►"
send Enter
wait_for "SALES / PURCHASE  WORKSHEET"
send 1
wait_for "SALES / PURCHASE WORKSHEET"
expect_at 1 29 "SALES / PURCHASE WORKSHEET"

worksheet_command 5 "Enter Sales Price Amount" 150000
worksheet_command 6 "Down Payment" 15000
worksheet_command 8 "Rate" 7.5 "Term" 30
# The payment line shows the loan as the command left it, at once.
expect_at 21 1 "32►Fees + Pri 100.19  Int 843.75  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt \$ 943.94"
worksheet_command 1 "Enter Buyers Name" "Lee Buyer"

expect_at 4 1 "5►SALES PRICE:    150000.00 6►DOWN PAYMENT   15000.00  7►LOAN AMOUNT  135000.00"
expect_at 2 1 "1►BUYER  Lee Buyer"
expect_at 17 1 "   TOTAL SELLERS COST   \$          0.00     TOTAL BUYERS COST     \$        0.00"
expect_at 19 1 "   SALES PRICE          $     150000.00     PLUS: DOWN PAYMENT    \$    15000.00"
expect_at 20 1 "   SELLERS NET PROCEEDS $     150000.00     BUYER'S COST @ CLOSING\$    15000.00"
expect_at 21 1 "32►Fees + Pri 100.19  Int 843.75  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt \$ 943.94"

to_main_menu
send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "exit status $(cat "$E2E_WORK/status")"
expect_terminal_restored "$E2E_WORK"
echo ok
