#!/usr/bin/env bash
# Printed pages and charts are set in the faces the program names, whatever the machine makes its
# default families: a font configuration of the test's own that puts another installed family
# first for "monospace" and "sans" changes no byte of a PDF (its date aside). Without the faces,
# the command and the screen's print say so instead of writing pages in other metrics.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pdf_words.sh"
make_work_dir "Pat Agent"

cli() { (cd "$E2E_WORK" && env -u TERM CLOSEWRITE_PRINTER= "$E2E_BIN" "$@" < /dev/null); }
# The PDF without its creation date.
undated() { grep -av '/CreationDate' "$1"; }

# A configuration reading the system's fonts, its cache in the test's folder, with FAMILY first
# for the generic names (none at all with an empty FONT_DIR).
font_config() {
    local file=$1 font_dir=$2 family=$3
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
        echo "<dir>$font_dir</dir><cachedir>$E2E_WORK/fontcache</cachedir>"
        for generic in monospace sans sans-serif serif; do
            echo "<match target=\"pattern\"><test name=\"family\"><string>$generic</string></test>"
            echo "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>$family</string></edit></match>"
        done
        echo '</fontconfig>'
    } > "$file"
}

# Another installed family than the two the program uses.
other=$(fc-list : family | tr ',' '\n' | grep -v '^DejaVu Sans' | grep -v '^DejaVu Sans Mono' | sort | head -1)
[ -n "$other" ] || fail "no font family besides DejaVu Sans and DejaVu Sans Mono is installed"
font_config "$E2E_WORK/other.conf" /usr/share/fonts "$other"
mkdir "$E2E_WORK/nofonts"
font_config "$E2E_WORK/none.conf" "$E2E_WORK/nofonts" "$other"
[ "$(FONTCONFIG_FILE=$E2E_WORK/other.conf fc-match -f '%{family}' monospace)" = "$other" ] ||
    fail "the test's configuration does not make $other the monospaced default"

cli new sale.net salePrice=250000 downPayment=50000 interestRate=6.5 termYears=30 \
    "sellerName=SAM SELLER" "buyerName=PAT BUYER" "propertyAddress=12 ELM ST" ||
    fail "new failed"

for output in "report seller sale.net --printer seller" "report buyer sale.net --printer buyer" \
    "chart sale.net -o chart" "packet sale.net -o packet"; do
    read -r -a words <<< "$output"
    cli "${words[@]}"-default.pdf || fail "$output failed"
    FONTCONFIG_FILE=$E2E_WORK/other.conf cli "${words[@]}"-other.pdf || fail "$output with $other first failed"
    name=${words[-1]}
    cmp -s <(undated "$E2E_WORK/$name-default.pdf") <(undated "$E2E_WORK/$name-other.pdf") ||
        fail "$output: the PDF changes when $other is the default family"
    grep -q "$other" <<< "$(pdffonts "$E2E_WORK/$name-other.pdf")" && fail "$output: set in $other"
done
grep -q '+DejaVuSansMono  .* yes yes yes' <<< "$(pdffonts "$E2E_WORK/seller-other.pdf")" ||
    fail "the estimate is not in embedded DejaVu Sans Mono: $(pdffonts "$E2E_WORK/seller-other.pdf")"
grep -q '+DejaVuSans  .* yes yes yes' <<< "$(pdffonts "$E2E_WORK/chart-other.pdf")" ||
    fail "the chart is not in embedded DejaVu Sans: $(pdffonts "$E2E_WORK/chart-other.pdf")"
for face in DejaVuSansMono DejaVuSans DejaVuSans-Bold; do
    grep -q "+$face  .* yes yes yes" <<< "$(pdffonts "$E2E_WORK/packet-other.pdf")" ||
        fail "the packet lacks embedded $face: $(pdffonts "$E2E_WORK/packet-other.pdf")"
done
# A reader finds the title's words one by one, each at its column at 10 characters an inch.
grep -qx "1 248.4 66.5 306.0 74.9 SELLER'S" <<< "$(pdf_words "$E2E_WORK/seller-other.pdf")" ||
    fail "the title's first word: $(pdf_words "$E2E_WORK/seller-other.pdf" | head -3)"
[[ "$(pdf_plain_words "$E2E_WORK/seller-other.pdf")" == "SELLER'S ESTIMATED PROCEEDS SELLER: SAM SELLER "* ]] ||
    fail "the seller's page reads $(pdf_plain_words "$E2E_WORK/seller-other.pdf" | head -c 80)"

# No face to be had: status 3 with the face's name, nothing written.
expect_no_face() {
    local face=$1 got=0
    shift
    FONTCONFIG_FILE=$E2E_WORK/none.conf cli "$@" > "$E2E_WORK/out" 2> "$E2E_WORK/err" || got=$?
    [ "$got" = 3 ] || fail "$*: status $got without the fonts"
    grep -qF "the font $face is not installed" "$E2E_WORK/err" || fail "$*: said '$(cat "$E2E_WORK/err")'"
}
expect_no_face "DejaVu Sans Mono" report seller sale.net --printer never.pdf
[ ! -e "$E2E_WORK/never.pdf" ] || fail "a report without its face left never.pdf"
expect_no_face "DejaVu Sans" chart sale.net -o never.pdf
[ ! -e "$E2E_WORK/never.pdf" ] || fail "a chart without its face left never.pdf"
expect_no_face "DejaVu Sans Mono" packet sale.net -o never.pdf
[ ! -e "$E2E_WORK/never.pdf" ] || fail "a packet without its faces left never.pdf"
cp "$E2E_WORK/seller-default.pdf" "$E2E_WORK/kept.pdf"
expect_no_face "DejaVu Sans Mono" report buyer sale.net --printer kept.pdf
cmp -s "$E2E_WORK/seller-default.pdf" "$E2E_WORK/kept.pdf" || fail "the earlier PDF was changed"

# The screen's print: the failure is shown, no page is written, the program goes on.
start_command "$E2E_WORK" "FONTCONFIG_FILE='$E2E_WORK/none.conf' '$E2E_BIN' --printer screen.pdf"
enter_worksheet
send p Enter
wait_for "◄S► Seller"
send s Enter
wait_for "Not Printed: "
wait_for "$WORKSHEET_PROMPT"
[ ! -e "$E2E_WORK/screen.pdf" ] || fail "the screen's print wrote screen.pdf without its face"
leave_program
ls -A "$E2E_WORK" | grep -q '^\.' && fail "a temporary file was left: $(ls -A "$E2E_WORK")"
exit 0
