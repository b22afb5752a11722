#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// How a typed number is read. The screens read it as every screen does (parseTypedNumber): only
// ".0123456789-" kept and the number they start parsed, so "$182,500" is 182500 and "12abc" 12.
// The command line reads it the same way, but takes only a number written as an amount is
// written (readsAsStrictEntry), within the float range.
enum class NumberReading { screen, strict };

struct EntryContext {
    const TitleRateTable& rates;
    NumberReading reading = NumberReading::screen;
    // When given, receives the record as the entry's dialog (and the screens it opens) left it,
    // before the command loop works out the rest: what the entry itself stored.
    Worksheet* dialogLeft = nullptr;
};

// What came of an entry: refused (nothing changed) with the reason, or applied, with the
// failures of the steps that could not be worked out (the record as the screen leaves it then).
struct EntryOutcome {
    std::string refusal;
    std::vector<FailureKind> failures;
    bool applied() const { return refusal.empty(); }
};

// Applies one entry to the record by field name, exactly as typing the value into the dialog
// that enters the field does, with ENTER alone at the dialog's other entries, followed by what
// the worksheet's command loop works out before it reads the next command:
// - a worksheet item's field through its item dialog (salePrice: item 5, the brokerage following
//   it and, for an FHA loan, the FHA screen's figures; loanType: item 4 and the entry it leads to;
//   fhaMipPercent: item 4's FHA prompt, for an FHA loan only; downPayment: item 6 of a loan that
//   is not FHA; additionalDown: item 6 of an FHA loan, otherwise the FHA screen's edit;
//   pmiMipVaPercentBuyer: item 27, unless the loan is FHA with the fee answered Y or N);
// - titleInsuranceSeller and titleInsuranceBuyer through item 19: "auto" (the letter on the
//   calculating path, mode 1), "none" (ENTER on that path: deleted, mode 0) or an amount (the
//   manual path: both columns typed, mode 2, the other column's amount kept). On the calculating
//   path the other column is answered so that it stays as it is: calculated again when it was
//   calculated, deleted otherwise;
// - the detail screens' fields (yearlyTaxesBuyer, taxMonthsBuyer, deedStampRateSeller,
//   legalOtherName ...) through one edit pass of their screen, then EXIT;
// - fhaAppraisedValue through the FHA command's screen and its edit.
// A field no dialog enters (a total, a worked-out amount, a mark, a spare) or an unknown name is
// refused with the reason, and so is a number that does not read strictly when asked to.
EntryOutcome applyEntry(Worksheet& worksheet, const EntryContext& context, std::string_view field,
                        std::string_view value);

// Every field applyEntry takes, in the order of the record.
std::vector<std::string_view> enterableFields();

// Whether a text is a number in the strict reading: a minus sign, digits and at most one point,
// nothing else, within the float range.
bool readsStrictly(std::string_view text);

// Whether a text is a number as a command line's entry may write it: the strict reading's, or
// that with a dollar sign after the minus and the whole dollars in groups of three between
// thousands separators ("$400,000.00", "-$1,250.50", "1,000"). It is read as the screens read it
// (parseTypedNumber); "1,5", "12abc" and "1e5" are none.
bool readsAsStrictEntry(std::string_view text);

}  // namespace closewrite
