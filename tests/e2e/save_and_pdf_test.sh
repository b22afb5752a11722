#!/usr/bin/env bash
# The real program in tmux: ENTER alone at the save prompt saves nothing; with a ".pdf"
# destination every report of a run comes out in the one file, in order, each as the same report
# printed on its own (by `closewrite report`) would, and the next run starts the file afresh once
# the agent agrees to replace it.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pdf_words.sh"
make_work_dir "Pat Agent"
pdf="$E2E_WORK/estimate.pdf"

pdf_pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
# The words and their places on pages FIRST to LAST of a PDF.
pdf_text() { pdf_words "$1" "$2" "$3"; }

# Prints the report of CHOICE (B, S or W) and waits until estimate.pdf has more than PAGES pages.
print_report() {
    local choice=$1 pages=$2
    send p Enter
    wait_for "◄S► Seller"
    send "$choice" Enter
    wait_for "$WORKSHEET_PROMPT"
    for _ in $(seq 1 100); do
        [ "$(pdf_pages "$pdf")" -gt "$pages" ] 2>/dev/null && return 0
        sleep 0.1
    done
    fail "estimate.pdf has no more than $pages pages after report $choice"
}

# The same report printed alone from the saved worksheet.
report_alone() {
    (cd "$E2E_WORK" && "$E2E_BIN" report "$1" sale.net --printer "$1.pdf") || fail "report $1"
}

start_program "$E2E_WORK" --printer "'$pdf'"
enter_worksheet
worksheet_command 5 "Enter Sales Price Amount" 150000
send -l fha
send Enter
wait_for "to EXIT Worksheet"
send Escape
wait_for "$WORKSHEET_PROMPT"

# ENTER alone at the save prompt: no file, and the dialog leaves as after Q.
send f Enter
wait_for "◄S► Save File"
send s Enter
wait_for "Enter File Name"
send Enter
wait_for "$WORKSHEET_PROMPT"
screen_text | grep -qF "SAVING FILE" && fail "ENTER alone began a save"
[ -z "$(ls -A "$E2E_WORK" | grep 'net$' || true)" ] || fail "ENTER alone saved: $(ls -A "$E2E_WORK")"
send f Enter
wait_for "◄S► Save File"
send s Enter
wait_for "Enter File Name"
send -l sale
send Enter
wait_for "$WORKSHEET_PROMPT"
wait_for_file "$E2E_WORK/sale.net"

# The FHA worksheet, then the buyer's estimate: both in the one file, in that order.
print_report W 0
fha_pages=$(pdf_pages "$pdf")
print_report B "$fha_pages"
report_alone fha
report_alone buyer
[ "$(pdf_pages "$E2E_WORK/fha.pdf")" = "$fha_pages" ] || fail "the FHA pages differ in number"
all=$(pdf_pages "$pdf")
[ "$(pdf_pages "$E2E_WORK/buyer.pdf")" = $((all - fha_pages)) ] || fail "the buyer's pages differ in number"
[ "$(pdf_text "$pdf" 1 "$fha_pages")" = "$(pdf_text "$E2E_WORK/fha.pdf" 1 "$fha_pages")" ] ||
    fail "the first pages are not the FHA worksheet"
[ "$(pdf_text "$pdf" $((fha_pages + 1)) "$all")" = "$(pdf_text "$E2E_WORK/buyer.pdf" 1 $((all - fha_pages)))" ] ||
    fail "the last pages are not the buyer's estimate"
ls -A "$E2E_WORK" | grep -q '^\.estimate' && fail "a temporary file was left: $(ls -A "$E2E_WORK")"

leave_program
e2e_tmux kill-session -t e2e
rm -f "$E2E_WORK/status"

# A new run: its first report asks before it replaces the file; Q keeps it as it is and prints
# nothing, ENTER starts the file afresh and says where the report went.
start_program "$E2E_WORK" --printer "'$pdf'"
enter_worksheet
send f Enter
wait_for "◄O► Open File"
send o Enter
wait_for "NET SHEET FILE NAMES"
send -l sale
send Enter
wait_for "5►SALES PRICE:    150000.00"
rm -f "$pdf.before" && cp "$pdf" "$pdf.before"
send p Enter
wait_for "◄S► Seller"
send s Enter
wait_for "File Exists  ◄ENTER► Overwrite ◄Q► Quit"
send q
wait_for "$WORKSHEET_PROMPT"
cmp -s "$pdf" "$pdf.before" || fail "Q at the question changed estimate.pdf"
screen_text | grep -qF "Printed to" && fail "Q at the question printed"
send p Enter
wait_for "◄S► Seller"
send s Enter
wait_for "File Exists  ◄ENTER► Overwrite ◄Q► Quit"
send Enter
# (The whole path, in the middle of row 23.)
wait_for "/estimate.pdf"
[[ "$(row 23)" == *"Printed to "*"/estimate.pdf"* ]] || fail "row 23: $(row 23)"
wait_for "$WORKSHEET_PROMPT"
# The file written anew, and whole.
pdf_rewritten() { ! cmp -s "$pdf" "$pdf.before" && [ -n "$(pdf_pages "$pdf")" ]; }
wait_until "estimate.pdf to be written anew" pdf_rewritten
report_alone seller
[ "$(pdf_pages "$pdf")" = "$(pdf_pages "$E2E_WORK/seller.pdf")" ] || fail "the new run kept the old pages"
[ "$(pdf_text "$pdf" 1 99)" = "$(pdf_text "$E2E_WORK/seller.pdf" 1 99)" ] || fail "the new run's file is not the seller's page"

leave_program
expect_terminal_restored "$E2E_WORK"
echo ok
