#!/usr/bin/env bash
# The worksheet solve saves at the price it finds, opened on the screen: the sale price, the
# seller's net proceeds, the buyer's cash at closing and the payment the screen shows are those
# solve printed, also for an asking price in round figures.
set -euo pipefail
E2E_BIN=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/file_steps.sh"
E2E_WORK=$(mktemp -d)
agent_files "$E2E_WORK"

cli() { (cd "$E2E_WORK" && env -u TERM "$E2E_BIN" "$@" < /dev/null); }
cli new offer.net loanType=2 fhaMipPercent=1.75 feeFinanced=Y salePrice=250000 interestRate=6.25 \
    termYears=30 brokeragePercentSeller=6 surveyBuyer=350 titleInsuranceBuyer=auto \
    yearlyTaxesBuyer=3600 || fail "new failed"

# A figure of solve's summary: the number after its label.
figure() { sed -n "s/^$1  *\([-0-9.]*\)$/\1/p" <<< "$2"; }

start_program "$E2E_WORK"
to_worksheet
for goal in "--net 300000" "--cash 14000" "--payment 1999.99" "--net 300000 --round 1000"; do
    name=$(tr -dc a-z <<< "$goal")
    # shellcheck disable=SC2086
    solved=$(cli solve offer.net $goal -o "$name.net") || fail "solve $goal failed"
    price=$(figure "Sale price to ask" "$solved")
    [ "$(figure "Sale price" "$solved")" = "$price" ] || fail "solve $goal asks $price: $solved"
    net=$(figure "Seller's net proceeds" "$solved")
    cash=$(figure "Buyer's cash at closing" "$solved")
    payment=$(figure "Monthly payment" "$solved")
    [ -n "$net" ] && [ -n "$cash" ] && [ -n "$payment" ] || fail "solve $goal printed: $solved"
    file_dialog o "$name"
    wait_for "SELLERS NET PROCEEDS \$ $(printf '%13s' "$net")"
    wait_for "$WORKSHEET_PROMPT"
    [[ "$(row 4)" == *"SALES PRICE: $(printf '%12s' "$price")"* ]] ||
        fail "solve $goal: price $price, the screen shows $(row 4)"
    [[ "$(row 20)" =~ CLOSING\$\ +${cash//./\\.}$ ]] ||
        fail "solve $goal: cash $cash, the screen shows $(row 20)"
    [[ "$(row 21)" == *"Pmt \$$(printf '%7s' "$payment")" ]] ||
        fail "solve $goal: payment $payment, the screen shows $(row 21)"
done
quit_from_worksheet "$E2E_WORK"
