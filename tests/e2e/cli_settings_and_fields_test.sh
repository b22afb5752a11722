#!/usr/bin/env bash
# The commands for the agent's settings and the list of fields, the words the command line
# suggests for a mistyped one, import from a pipe, the spreadsheet guard of CSV texts and a
# sweep that makes the loan FHA: all through the real program without a terminal.
set -euo pipefail
export LC_ALL=C.UTF-8
BIN=$(realpath "$1")
# The program's directory, and beside it what the commands said.
TEMP=$(mktemp -d)
trap 'rm -rf "$TEMP"' EXIT
WORK="$TEMP/work"
mkdir "$WORK"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
cli() { (cd "$WORK" && env -u TERM CLOSEWRITE_PRINTER= "$BIN" "$@" < /dev/null); }
# STATUS MESSAGE COMMAND...: one line on standard error, the status, nothing on standard output.
expect_refused() {
    local status=$1 message=$2 got=0
    shift 2
    cli "$@" > "$TEMP/out" 2> "$TEMP/err" || got=$?
    [ "$got" = "$status" ] || fail "$*: status $got, expected $status ($(cat "$TEMP/err"))"
    [ "$(cat "$TEMP/err")" = "closewrite: $message" ] || fail "$*: said '$(cat "$TEMP/err")'"
    [ ! -s "$TEMP/out" ] || fail "$*: printed $(cat "$TEMP/out")"
}

# The settings: the defaults without a file, then written as the set-up menu writes them.
shown=$(cli settings) || fail "settings failed"
[ "$shown" = 'No agent.ini here: the defaults.
Display mode (monochrome)   0: colour
Printer type (printerType)  1: IBM Proprinter
Agent name (agentName)      "    ** ? ** "' ] || fail "settings: $shown"
[ -z "$(ls -A "$WORK")" ] || fail "settings alone wrote $(ls -A "$WORK")"
cli settings agentName="Pat Agënt" printerType=0 monochrome=1 || fail "settings with entries"
[ "$(ls -A "$WORK")" = AGENT.INI ] || fail "settings wrote $(ls -A "$WORK")"
[ "$(od -An -tx1 "$WORK/AGENT.INI" | tr -d ' \n')" = "312c302c22506174204167896e74220d0a" ] ||
    fail "AGENT.INI: $(od -c "$WORK/AGENT.INI")"
shown=$(cli settings) || fail "settings failed"
[ "$shown" = 'Display mode (monochrome)   1: monochrome
Printer type (printerType)  0: Epson LQ-2500
Agent name (agentName)      "Pat Agënt"' ] || fail "settings: $shown"
before=$(od -c "$WORK/AGENT.INI")
expect_refused 2 'printerType: "two" is not a number' settings printerType=two monochrome=0
expect_refused 2 "agentName may not hold a double quote, CR, LF or NUL: the settings file could not give it back" \
    settings 'agentName=Pat "PJ" Agent'
expect_refused 2 "agentName holds a character that CP437 lacks" settings "agentName=Pat €"
expect_refused 2 "no setting is named name: the settings are monochrome, printerType and agentName" \
    settings name=Pat
[ "$(od -c "$WORK/AGENT.INI")" = "$before" ] || fail "a refused entry changed AGENT.INI"
# One of another case is replaced under its own name.
mv "$WORK/AGENT.INI" "$WORK/agent.ini"
cli settings printerType=2 || fail "settings over agent.ini"
[ "$(ls -A "$WORK")" = agent.ini ] || fail "settings wrote $(ls -A "$WORK")"
[ "$(cat "$WORK/agent.ini")" = $'1,2,"Pat Ag\x89nt"\r' ] || fail "agent.ini: $(od -c "$WORK/agent.ini")"
# A damaged one is refused where an entry would keep part of it, and replaced by all three.
printf '1,x\r\n' > "$WORK/agent.ini"
expect_refused 1 "agent.ini: damaged settings file: field 2 is not a number" settings monochrome=0
cli settings monochrome=0 printerType=1 agentName=PAT || fail "settings over a damaged agent.ini"
[ "$(cat "$WORK/agent.ini")" = $'0,1,"PAT"\r' ] || fail "agent.ini: $(od -c "$WORK/agent.ini")"
rm "$WORK/agent.ini"

# The fields, as text and as JSON, and the helps that point to them.
fields=$(cli fields) || fail "fields failed"
grep -qx "  salePrice               5    number SALES PRICE" <<< "$fields" || fail "fields: $fields"
grep -qx "  yearlyTaxesBuyer        18   number YEARLY TAXES (buyer)" <<< "$fields" ||
    fail "fields: $fields"
grep -q "^  .*totalSellersCost" <<< "$fields" || fail "fields lacks the worked-out figures"
json=$(cli fields --json) || fail "fields --json failed"
[ "$(grep -c '"name":' <<< "$json")" = 203 ] || fail "fields --json: $(grep -c '"name":' <<< "$json") fields"
[ "$(grep -c '"entered": true' <<< "$json")" = 105 ] || fail "fields --json: not 105 entered"
expect_refused 2 "fields takes no operands, not 'x.net' (see closewrite --help)" fields x.net
for command in new set; do
    grep -q "closewrite fields lists every FIELD" <<< "$(cli "$command" --help | tr '\n' ' ')" ||
        fail "$command --help does not point to fields"
done
grep -q "collects every report of the run" <<< "$(cli --help | tr '\n' ' ' | tr -s ' ')" ||
    fail "--help does not say a .pdf collects the run's reports"

# Mistyped commands, options and fields get the nearest ones.
cli new offer.net "buyerName==1+2,3" sellerName=@SUM salePrice=250000 downPayment=50000 \
    interestRate=6.5 termYears=30 earnestMoney=-100 || fail "new failed"
expect_refused 2 "unknown command 'sumary' (did you mean summary?) (see closewrite --help)" \
    sumary offer.net
expect_refused 2 "unknown option '--pritner' for report (did you mean --printer?) (see closewrite --help)" \
    report seller offer.net --pritner x.prn
expect_refused 2 "unknown option '--pritner' (did you mean --printer?) (see closewrite --help)" \
    --pritner x.prn
expect_refused 2 "no field is named rate (did you mean interestRate?)" set offer.net rate=7
expect_refused 2 "no field is named taxes (did you mean yearlyTaxesBuyer or yearlyTaxesSeller?)" \
    set offer.net taxes=2400
expect_refused 2 "no field is named titleInsurance (did you mean titleInsuranceSeller or titleInsuranceBuyer?)" \
    new t.net titleInsurance=auto

# Without a terminal the screen program says so with the program's prefix.
got=0
(cd "$WORK" && env -u TERM "$BIN" < /dev/null > "$TEMP/out" 2> "$TEMP/err") || got=$?
[ "$got" = 1 ] || fail "without a terminal: status $got"
[ "$(cat "$TEMP/err")" = "closewrite: the screen program needs a terminal to run in: its standard input and output are not terminals" ] ||
    fail "without a terminal: $(cat "$TEMP/err")"

# A CSV text that a spreadsheet would run gets an apostrophe; a negative number stays a number.
csv=$(cli summary offer.net --csv) || fail "summary --csv failed"
row=$(sed -n 2p <<< "$csv")
[[ "$row" == "offer.net,\"'=1+2,3\",'@SUM,,,250000.00,50000.00,200000.00,"* ]] ||
    fail "summary --csv: $row"
grep -q ',-100.00,' <<< "$row" || fail "summary --csv: the earnest money is not -100.00: $row"

# import - reads a pipe; other pipes, a device and more than 1 MB stay refused.
cli export offer.net | sed 's/"salePrice": 250000.0/"salePrice": 310000.0/' |
    (cd "$WORK" && "$BIN" import - piped.net) || fail "import - from a pipe failed"
grep -qx "Sale price                   310000.00" <<< "$(cli summary piped.net)" ||
    fail "import -: $(cli summary piped.net)"
cli export offer.net > "$WORK/offer.json"
(cd "$WORK" && "$BIN" import - redirected.net < offer.json) || fail "import - from a file failed"
cmp -s "$WORK/redirected.net" "$WORK/offer.net" || fail "import - changed the file"
expect_refused 1 "standard input: is not a pipe or a regular file" import - null.net
got=0
printf '{"salePrice": 1' | (cd "$WORK" && "$BIN" import - cut.net 2> "$TEMP/err") || got=$?
[ "$got" = 1 ] && [ "$(cat "$TEMP/err")" = "closewrite: standard input: is not JSON" ] ||
    fail "import - of cut JSON: $got $(cat "$TEMP/err")"
got=0
head -c 1100000 /dev/zero | tr '\0' ' ' | (cd "$WORK" && "$BIN" import - big.net 2> "$TEMP/err") ||
    got=$?
[ "$got" = 1 ] && [ "$(cat "$TEMP/err")" = "closewrite: standard input: is too large (over 1 MB)" ] ||
    fail "import - of over 1 MB: $got $(cat "$TEMP/err")"
mkfifo "$WORK/fifo.json"
expect_refused 1 "fifo.json: is not a regular file" import fifo.json fifo.net
printf '{"monthlyPrincipal": 180.8}' > "$WORK/worked.json"
expect_refused 1 "worked.json: monthlyPrincipal is a figure the program works out, which the file does not hold; export prints the fields import takes" \
    import worked.json worked.net
for name in null cut big fifo worked; do
    [ ! -e "$WORK/$name.net" ] || fail "a refused import wrote $name.net"
done

# A sweep whose entries make the loan FHA shows the FHA columns.
sweep=$(cli sweep offer.net additionalDown=0:1000:500 --csv) || fail "sweep failed"
[ "$(head -1 <<< "$sweep")" = $'additionalDown,loanAmount,totalSellersCost,sellersNetProceeds,totalBuyersCost,buyersCostAtClosing,totalMonthlyPayment,fhaMaximumMortgage,fhaMinimumDown\r' ] ||
    fail "sweep: $(head -1 <<< "$sweep")"
[ "$(wc -l <<< "$sweep")" = 4 ] || fail "sweep: $sweep"
echo ok
