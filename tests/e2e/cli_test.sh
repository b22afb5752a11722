#!/usr/bin/env bash
# A worksheet typed and saved in the real program, then the commands for saved worksheets on it
# without a terminal: the figures the screen showed, a PDF report, and bad input with its status.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pdf_words.sh"
E2E_WORK=$(mktemp -d)
printf '0,1,"Pat Agent"\r\n' > "$E2E_WORK/AGENT.INI"
printf '3,2.5,2.5,1.5,25,4,3,2,1.5\r\n' > "$E2E_WORK/PTITLE.DST"

# Types an entry at a prompt once the prompt is shown.
answer() {
    wait_for "$1"
    send "$2" Enter
}

start_program "$E2E_WORK"
wait_for "Press ◄ ENTER ►"
send Enter
wait_for "Your Selection Please"
send 1
wait_for "NEW = FILL OUT ALL THE ENTRY BLANKS"
send 1 Enter
answer "Enter Buyers Name" "PAT BUYER"
send 5 Enter
answer "Enter Sales Price Amount" 250000
send 6 Enter
answer "Enter Down Payment Amount" 50000
send 8 Enter
answer "Enter Loan Interest Rate" 6.5
answer "Enter Term of Loan" 30
wait_for "Pmt \$1264.14"
screen_payment=$(row 21)
send F Enter
answer "Save File" S
answer "Enter File Name" offer
wait_for_file "$E2E_WORK/offer.net"
send q Enter
wait_for "Your Selection Please"
send q
wait_for_file "$E2E_WORK/status"
[ "$(cat "$E2E_WORK/status")" = 0 ] || fail "the program ended with $(cat "$E2E_WORK/status")"

# The commands run with no terminal at all: no TERM, input and output not a tty.
cli() { (cd "$E2E_WORK" && env -u TERM CLOSEWRITE_PRINTER= "$E2E_BIN" "$@" < /dev/null); }

summary=$(cli summary offer.net) || fail "summary failed"
grep -qx "Buyer                     PAT BUYER" <<< "$summary" || fail "summary: $summary"
grep -qx "Loan amount                  200000.00" <<< "$summary" || fail "summary: $summary"
payment=$(sed -n 's/^Monthly payment  *//p' <<< "$summary")
[[ "$screen_payment" == *"Pmt \$$payment" ]] || fail "payment $payment, the screen showed $screen_payment"
json=$(cli summary offer.net --json) || fail "summary --json failed"
grep -q '"loanAmount": 200000.0,' <<< "$json" || fail "json: $json"
grep -q '"buyerName": "PAT BUYER",' <<< "$json" || fail "json: $json"
cp "$E2E_WORK/offer.net" "$E2E_WORK/other.net"
cli compare offer.net other.net > "$E2E_WORK/compare.txt" || fail "compare failed"
grep -q "^Sale price  *250000.00  *250000.00$" "$E2E_WORK/compare.txt" || fail "compare: $(cat "$E2E_WORK/compare.txt")"

cli report seller offer.net --printer seller.pdf || fail "report to a PDF failed"
if command -v pdfinfo > /dev/null; then
    grep -q "^Pages: *1$" <<< "$(pdfinfo "$E2E_WORK/seller.pdf")" ||
        fail "the seller's page is not one page"
    [[ "$(pdf_plain_words "$E2E_WORK/seller.pdf")" == "SELLER'S ESTIMATED PROCEEDS "* ]] ||
        fail "the PDF lacks the title"
fi
(cd "$E2E_WORK" && env -u TERM CLOSEWRITE_PRINTER=buyer.prn "$E2E_BIN" report buyer offer.net < /dev/null) ||
    fail "report to CLOSEWRITE_PRINTER failed"
grep -q "Page 2 of 2" "$E2E_WORK/buyer.prn" || fail "the buyer's pages did not reach CLOSEWRITE_PRINTER"

# The exact schedule of the loan typed on the screen: its payment, 360 months ending at 0.00
# (200000 at 6.5 % for 30 years, worked out apart with exact fractions).
cli schedule offer.net > "$E2E_WORK/schedule.txt" || fail "schedule failed"
[ "$(head -1 "$E2E_WORK/schedule.txt")" = "Loan: \$200,000.00 at 6.500% for 30 years, payment \$1,264.14" ] ||
    fail "schedule: $(head -1 "$E2E_WORK/schedule.txt")"
grep -qx "  360       1259.56          6.79       1252.77          0.00            0.00" "$E2E_WORK/schedule.txt" ||
    fail "schedule: no 360th payment ending at 0.00"
grep -qx "Total interest         255085.82" "$E2E_WORK/schedule.txt" || fail "schedule: total interest"
csv=$(cli schedule offer.net --csv --extra 100) || fail "schedule --csv failed"
grep -q $'^monthsSaved,67,,,,\r$' <<< "$csv" || fail "schedule --csv: $(tail -3 <<< "$csv")"
cli chart offer.net -o chart.pdf --extra 100 || fail "chart failed"
cli chart offer.net -o chart.png || fail "chart to PNG failed"
[ "$(od -An -c -N4 "$E2E_WORK/chart.png" | tr -d ' ')" = "211PNG" ] || fail "chart.png is not a PNG"
if command -v pdfinfo > /dev/null; then
    grep -q "^Pages: *1$" <<< "$(pdfinfo "$E2E_WORK/chart.pdf")" || fail "the chart is not one page"
    chart_text=$(pdf_plain_words "$E2E_WORK/chart.pdf")
    grep -q "with \$100.00 extra principal each month" <<< "$chart_text" || fail "chart: $chart_text"
fi
ls -a "$E2E_WORK" | grep -q '^\.chart' && fail "the chart left a temporary file"

# The packet for the client: the estimates, the chart and the schedule in one PDF whose footers
# count the pages pdfinfo finds; a destination that cannot be written is status 3.
cli packet offer.net -o packet.pdf --extra 100 || fail "packet failed"
if command -v pdfinfo > /dev/null; then
    pages=$(pdfinfo "$E2E_WORK/packet.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" -gt 5 ] || fail "the packet has $pages pages"
    last=$(pdf_words "$E2E_WORK/packet.pdf" | awk -v p="$pages" '$1 == p' | cut -d' ' -f6- | tr '\n' ' ')
    [[ "$last" == *"Page $pages of $pages "* ]] || fail "the last page's footer: $last"
    [[ "$(pdf_plain_words "$E2E_WORK/packet.pdf")" == "SELLER'S ESTIMATED PROCEEDS "*"Payments by year"*"Time saved: 5 years 7 months"*"Payments month by month"* ]] ||
        fail "the packet's words are not in order"
fi
got=0
cli packet offer.net -o no/packet.pdf 2> "$E2E_WORK/err" || got=$?
[ "$got" = 3 ] || fail "packet to a missing folder: status $got"
ls -a "$E2E_WORK" | grep -q '^\.packet' && fail "the packet left a temporary file"

# Bad input: one line on stderr, the status of its kind, nothing at the destination.
expect_refused() {
    local status=$1 message=$2
    shift 2
    local got=0
    cli "$@" > "$E2E_WORK/out" 2> "$E2E_WORK/err" || got=$?
    [ "$got" = "$status" ] || fail "$*: status $got, expected $status"
    [ "$(cat "$E2E_WORK/err")" = "closewrite: $message" ] || fail "$*: said '$(cat "$E2E_WORK/err")'"
    [ ! -s "$E2E_WORK/out" ] || fail "$*: printed $(cat "$E2E_WORK/out")"
}
expect_refused 1 "missing.net: No such file or directory" summary missing.net
printf '1,2,3\r\n' > "$E2E_WORK/cut.net"
expect_refused 1 "cut.net: damaged worksheet file: line 1 is incomplete (and 16 more lines)" \
    report seller cut.net --printer never.prn
expect_refused 2 "unknown report 'closing': seller, buyer, fha or schedule (see closewrite --help)" \
    report closing offer.net --printer never.prn
expect_refused 3 "no/never.pdf: the printer destination cannot be written" \
    report buyer offer.net --printer no/never.pdf
expect_refused 1 "offer.net: the fha report is for an FHA loan, not a conventional loan" \
    report fha offer.net --printer never.prn
[ ! -e "$E2E_WORK/never.prn" ] || fail "a refused report left never.prn"
expect_refused 2 "chart needs -o OUT, a file ending in .svg, .png or .pdf (see closewrite --help)" \
    chart offer.net -o chart.gif
# Drawn, then refused: the sanitizer build's leak report of the font library may follow the line.
got=0
cli chart offer.net -o no/chart.svg > "$E2E_WORK/out" 2> "$E2E_WORK/err" || got=$?
[ "$got" = 3 ] || fail "chart to a missing folder: status $got"
[ "$(head -1 "$E2E_WORK/err")" = "closewrite: no/chart.svg: the chart cannot be written (cannot create a file beside it: No such file or directory)" ] ||
    fail "chart to a missing folder said '$(cat "$E2E_WORK/err")'"
[ ! -s "$E2E_WORK/out" ] || fail "chart to a missing folder printed $(cat "$E2E_WORK/out")"

# An output that is the worksheet being read, through a link or by its own name, is refused and
# the worksheet stays as it was.
cp "$E2E_WORK/offer.net" "$E2E_WORK/offer.keep"
ln -s offer.net "$E2E_WORK/c.svg"
expect_refused 2 "c.svg: is the file being read (offer.net); writing it would spoil it, so nothing was written" \
    chart offer.net -o c.svg
cp "$E2E_WORK/offer.net" "$E2E_WORK/offer.pdf"
expect_refused 2 "offer.pdf: is the file being read (offer.pdf); writing it would spoil it, so nothing was written" \
    chart offer.pdf -o offer.pdf
cmp -s "$E2E_WORK/offer.net" "$E2E_WORK/offer.keep" || fail "a refused chart changed offer.net"
cmp -s "$E2E_WORK/offer.pdf" "$E2E_WORK/offer.keep" || fail "a refused chart changed offer.pdf"
rm "$E2E_WORK/c.svg" "$E2E_WORK/offer.pdf" "$E2E_WORK/offer.keep"

# Out of memory, at whatever point it comes: one message and status 3 (or the loader cannot even
# start the program). The sanitizers' runtime cannot start under such limits at all.
if ! grep -q __asan_init "$E2E_BIN"; then
    ran_out=0
    for kilobytes in $(seq 16000 2000 60000); do
        for format in png svg pdf; do
            got=0
            (ulimit -v "$kilobytes" && cli chart offer.net -o "oom.$format") \
                > "$E2E_WORK/out" 2> "$E2E_WORK/err" || got=$?
            case $got in
                0) ;;
                3) [ "$(cat "$E2E_WORK/err")" = "closewrite: out of memory" ] ||
                    fail "chart under $kilobytes KB said '$(cat "$E2E_WORK/err")'"
                   ran_out=$((ran_out + 1)) ;;
                127) grep -q "error while loading shared libraries" "$E2E_WORK/err" ||
                    fail "chart under $kilobytes KB: status 127, '$(cat "$E2E_WORK/err")'" ;;
                *) fail "chart under $kilobytes KB: status $got, '$(cat "$E2E_WORK/err")'" ;;
            esac
        done
    done
    [ "$ran_out" -gt 0 ] || fail "no memory limit made the chart run out of memory"
    rm -f "$E2E_WORK"/oom.*
fi

# The same entries from the command line save the file the screen saved, byte for byte; set, sweep,
# export and import work on it without writing anything they should not.
cli new typed.net "buyerName=PAT BUYER" salePrice=250000 downPayment=50000 interestRate=6.5 \
    termYears=30 || fail "new failed"
cmp -s "$E2E_WORK/typed.net" "$E2E_WORK/offer.net" || fail "new did not save the screen's file"
expect_refused 1 "typed.net: is there already (--force replaces it)" new typed.net salePrice=1
expect_refused 2 "no field is named salesPrice (did you mean salePrice?)" \
    set typed.net salesPrice=240000
cli set typed.net salePrice=240000 -o counter.net || fail "set failed"
expect_refused 1 "counter.net: is there already (--force replaces it)" \
    set typed.net salePrice=230000 -o counter.net
cmp -s "$E2E_WORK/typed.net" "$E2E_WORK/offer.net" || fail "set -o changed its source"
grep -qx "Sale price                   240000.00" <<< "$(cli summary counter.net)" ||
    fail "set: $(cli summary counter.net)"
sweep=$(cli sweep offer.net salePrice=240000:250000:10000 --csv) || fail "sweep failed"
[ "$(sed -n 2p <<< "$sweep" | cut -d, -f1,2)" = $'240000.00,190000.00' ] || fail "sweep: $sweep"
cli export offer.net > "$E2E_WORK/offer.json" || fail "export failed"
cli import offer.json back.net || fail "import failed"
cmp -s "$E2E_WORK/back.net" "$E2E_WORK/offer.net" || fail "export then import changed the file"
csv=$(cli summary offer.net counter.net --csv) || fail "summary --csv failed"
[ "$(wc -l <<< "$csv")" = 3 ] || fail "summary --csv: $csv"

help=$("$E2E_BIN" --help)
for form in "report seller|buyer|fha|schedule FILE.net" "summary FILE.net [...] [--json | --csv]" \
    "compare A.net B.net [...] [--json | --csv]" "schedule FILE.net [--extra AMOUNT] [--csv | --json]" \
    "chart FILE.net -o OUT.svg|OUT.png|OUT.pdf [--for PARTY] [--extra AMOUNT]" \
    "new OUT.net [FIELD=VALUE ...] [--force]" "set FILE.net FIELD=VALUE ... [-o OUT.net]" \
    "export FILE.net" "import FILE.json OUT.net [--force]" \
    "sweep FILE.net FIELD=FROM:TO:STEP [--json | --csv]"; do
    grep -qF -- "$form" <<< "$help" || fail "--help lacks: $form"
done
echo "ok"
