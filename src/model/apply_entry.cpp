/*
 * Stores one typed value in a worksheet by replaying the dialog that asks for it. applyEntry looks
 * the field up among the special entries, the common table items, the items with their own steps
 * and the detail screens, in that order, and refuses before anything is written. The chosen route
 * then drives a Typist, which stores the value at the step whose field matches, leaves the other
 * entries as they are and runs the effects between them on the same record. A route ends in
 * finish, which hands out the record as the dialog left it and then lets afterCommand work out the
 * rest. Failures of single steps are collected along the way and returned with the outcome.
 */
#include "model/apply_entry.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "base/number_text.hpp"
#include "model/codes.hpp"
#include "model/detail_steps.hpp"
#include "model/entry_effects.hpp"
#include "model/fha.hpp"
#include "model/loan_type.hpp"
#include "model/payment.hpp"
#include "model/title_mode.hpp"
#include "model/totals.hpp"
#include "model/worksheet_fields.hpp"
#include "model/worksheet_items.hpp"

namespace closewrite {

namespace {

using Rates = TitleRateTable;

// One step of a dialog or an edit pass: an entry read as the screen reads it, or an effect.
struct Step {
    // An amount or text step uses field and leaves effect null; an effect step uses effect and
    // leaves field empty.
    enum class Kind { amount, text, effect };
    Kind kind;
    std::string_view field;
    Effect effect = nullptr;
};

constexpr Step amount(std::string_view field) {
    return {Step::Kind::amount, field};
}
constexpr Step text(std::string_view field) {
    return {Step::Kind::text, field};
}
constexpr Step effect(Effect e) {
    return {Step::Kind::effect, {}, e};
}

// Typist: plays one entry through the steps as a typist at the screen would: the one value into
// its step, ENTER alone at every other, and works out the rest.
class Typist {
  public:
    // The field and value are kept as views and the rates as a reference, so what they point to
    // must outlive the Typist.
    Typist(Worksheet& w, const EntryContext& context, std::string_view field,
           std::string_view value)
        : w_(w),
          rates_(context.rates),
          dialogLeft_(context.dialogLeft),
          field_(field),
          value_(value) {}

    void run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::amount:
                number(step.field);
                break;
            case Step::Kind::text:
                // An empty value is ENTER alone, so the old text stays. The lookup can be
                // dereferenced because a match means this is the field applyEntry has already
                // found.
                if (step.field == field_ && !value_.empty()) {
                    textOf(w_, *findField(step.field)) = std::string(value_);
                }
                break;
            case Step::Kind::effect:
                // A failing effect is noted and the steps after it still run, on whatever the
                // effect had stored before it failed.
                guarded([&] { step.effect(w_, rates_); });
                break;
        }
    }
    void run(std::span<const Step> steps) {
        for (const Step& step : steps) run(step);
    }
    // An item of the table of items, its steps as its dialog takes them.
    void run(const WorksheetItem& item) {
        const auto entered = [&](std::size_t column) {
            run(amount(fieldName(item.numbers[column])));
        };
        switch (item.form) {
            case ItemForm::text:
            // Both forms begin with the text; the plain text form stops there, while the named
            // pair goes on to its two amounts.
            case ItemForm::namedCostPair:
                run(text(fieldName(item.text)));
                if (item.form == ItemForm::text) break;
                entered(0);
                entered(1);
                break;
            case ItemForm::mipEscrowPair:
                // The estimate itself is dropped here. The call is made for the failure it may
                // raise, which belongs in the outcome like that of any other step.
                guarded([&] { (void)twoMonthsMipEstimate(w_); });
                entered(0);
                entered(1);
                break;
            case ItemForm::costPair:
                entered(0);
                entered(1);
                break;
            case ItemForm::amount:
                entered(0);
                // The followers run after the amount is stored, because they work from the record.
                // One without an effect has nothing to work out and is passed over.
                for (const ShownAmount& shown : item.follows) {
                    if (shown.effect != nullptr) run(effect(shown.effect));
                }
                break;
            case ItemForm::percentPair:
                // A column's effect runs before the next column is entered, so the second column
                // starts from the first one's result. There is no null test here, unlike the
                // amount form: both followers must have an effect.
                for (std::size_t column = 0; column < 2; ++column) {
                    entered(column);
                    run(effect(item.follows[column].effect));
                }
                break;
            case ItemForm::own:
            case ItemForm::screen:
                break;  // steps of their own
        }
    }
    // A detail screen: one edit pass, then EXIT.
    void run(const DetailScreen& screen) {
        if (screen.opened != nullptr) run(effect(screen.opened));
        for (const DetailStep& step : screen.steps) {
            switch (step.kind) {
                case DetailStep::Kind::amount:
                    run(amount(fieldName(step.number)));
                    break;
                case DetailStep::Kind::rate:
                    // The rate has to be in the record before its effect runs, since the effect
                    // reads it from there and not from the step.
                    run(amount(fieldName(step.number)));
                    run(effect(step.effect));
                    break;
                case DetailStep::Kind::name:
                    run(text(fieldName(step.text)));
                    break;
                case DetailStep::Kind::effect:
                    run(effect(step.effect));
                    break;
            }
        }
        finish(true);
    }
    void finish(bool valuesShown) {
        // The copy must come before afterCommand, or it would already hold the totals and other
        // results worked out there. Clearing the pointer in the same expression means that a
        // second finish would not overwrite the copy.
        if (dialogLeft_ != nullptr) *std::exchange(dialogLeft_, nullptr) = w_;
        afterCommand(w_, rates_, valuesShown,
                     [&](const Failure& f) { failures_.push_back(f.kind()); });
    }

    template <typename Work>
    void guarded(Work&& work) {
        // Catches Failure and nothing else; another exception leaves applyEntry with the record
        // partly changed.
        try {
            work();
        } catch (const Failure& failure) {
            failures_.push_back(failure.kind());
        }
    }

    Worksheet& worksheet() { return w_; }
    const Rates& rates() const { return rates_; }
    std::string_view field() const { return field_; }
    std::string_view value() const { return value_; }
    // Callable on an rvalue only, because it empties the list: applyEntry takes it as its last use
    // of the Typist.
    std::vector<FailureKind> failures() && { return std::move(failures_); }

  private:
    void number(std::string_view field) {
        if (field != field_ || value_.empty()) return;
        float& target = numberOf(w_, *findField(field));
        // The target is assigned after the parse has succeeded, so a text that cannot be read
        // leaves the old amount in place and adds a failure.
        guarded([&] { target = parseTypedNumber(value_); });
    }

    Worksheet& w_;
    const Rates& rates_;
    Worksheet* dialogLeft_;
    std::string_view field_;
    std::string_view value_;
    std::vector<FailureKind> failures_;
};

// Effects of the loop and the screens that are model functions of their own.
void fhaFigures(Worksheet& w, const Rates& rates) {
    fhaRecalculate(w, rates);
}
void fhaPayment(Worksheet& w, const Rates&) {
    w.fhaTotalPayment = monthlyPaymentSum(w);
}
void totals(Worksheet& w, const Rates&) {
    computeTotals(w);
}

// The items with steps of their own, their fields as the table of items gives them.
const WorksheetItem& item(int number) {
    // Dereferenced without a test, so the number must be one that the table of items holds.
    return *worksheetItem(number);
}
Step numberStep(const NumberEntry& entry) {
    return amount(fieldName(entry.field));
}

// Asks the seller's percent and then the buyer's, working out the amount after each. When an FHA
// loan has the fee answered Y or N, the buyer's column asks for fhaMipPercent instead, but its
// effect runs all the same. Finishing is left to the caller, because loanTypeItem goes through
// this dialog as well.
void mortgageInsuranceDialog(Typist& t) {
    const WorksheetItem& mortgageInsurance = item(27);
    const Worksheet& w = t.worksheet();
    for (std::size_t column = 0; column < 2; ++column) {
        const bool fhaMip = column == 1 && buyerEntersFhaMip(w);
        t.run(fhaMip ? numberStep(item(4).entries[0])
                     : amount(fieldName(mortgageInsurance.numbers[column])));
        t.run(effect(mortgageInsurance.follows[column].effect));
    }
}

// Serves both loanType and fhaMipPercent. For fhaMipPercent the first step does not match, so the
// stored type stands, and onlyForFha has already made sure that it is FHA; the value then lands at
// the FHA prompt. For loanType the follow-up entries are passed with ENTER, but their effects
// still run.
void loanTypeItem(Typist& t) {
    const WorksheetItem& loanType = item(4);
    t.run(text(fieldName(loanType.text)));
    switch (loanTypeEntered(t.worksheet())) {
        case LoanTypeFollowUp::mortgageInsurance:
            mortgageInsuranceDialog(t);
            break;
        case LoanTypeFollowUp::fhaMipPercent:
            t.run(numberStep(loanType.entries[0]));
            break;
        case LoanTypeFollowUp::none:
            break;
    }
    t.finish(loanType.valuesShown);
}

void mortgageInsuranceItem(Typist& t) {
    mortgageInsuranceDialog(t);
    t.finish(item(27).valuesShown);
}

void loanAmountItem(Typist& t) {
    t.run(numberStep(item(7).entries[0]));
    t.finish(item(7).valuesShown);
}

void rateAndTermItem(Typist& t) {
    // All the entries are passed before the payment is worked out, so a new rate is combined with
    // the stored term and the other way round.
    for (const NumberEntry& entry : item(8).entries) t.run(numberStep(entry));
    t.run(effect(paymentFromRateAndTerm));
    t.finish(item(8).valuesShown);
}

void feeFinancedItem(Typist& t) {
    t.run(text(fieldName(item(9).text)));
    t.finish(item(9).valuesShown);
}

bool isFha(const Worksheet& w) {
    return isFhaLoan(w);
}

// The order counts, as an effect reads what the earlier ones stored. The figures are worked out
// twice with the totals between them, so the second round starts from the new totals, and the
// payment sum is refreshed after both rounds.
constexpr Step kFhaVisit[] = {effect(fhaPayment), effect(fhaFigures), effect(fhaPayment),
                              effect(totals),     effect(fhaFigures), effect(fhaPayment)};
constexpr Step kFhaEdit[] = {amount("fhaAppraisedValue"), amount("additionalDown"),
                             effect(fhaFigures), effect(fhaPayment)};

// Item 5 runs by its form in the table. The FHA effects must come after it because they need the
// new price in the record; the FHA screen's own entries are not passed here.
void salePriceItem(Typist& t) {
    t.run(item(5));
    // For an FHA loan the command loop opens the FHA screen next.
    if (fhaScreenFollowsPrice(t.worksheet())) t.run(kFhaVisit);
    t.finish(item(5).valuesShown);
}

void downPaymentItem(Typist& t) {
    const WorksheetItem& downPayment = item(6);
    // The loan type decides which of the two entries is asked. It agrees with the field being
    // entered: notForFha refuses downPayment for an FHA loan, and additionalDownEntry comes here
    // for an FHA loan only.
    t.run(numberStep(downPayment.entries[entersAdditionalDown(t.worksheet()) ? kAdditionalDownEntry
                                                                             : kDownPaymentEntry]));
    t.finish(downPayment.valuesShown);
}

// Turns the record into an FHA loan whatever it was before, so an fhaAppraisedValue typed on a
// conventional loan changes loanType to "2". That comes first so that the effects after it see an
// FHA loan. The figures are worked out once before the edit and again after it.
void fhaScreen(Typist& t) {
    fhaChosen(t.worksheet());
    t.run(kFhaVisit);
    t.run(kFhaEdit);
    t.finish(true);
}

// "auto" or "none" in any case, or an empty text for anything else.
std::string titleAnswer(std::string_view value) {
    // The whole text must match: "AUTO" gives "auto", while "auto " with a blank gives an empty
    // text and is then taken as an amount.
    std::string answer(value);
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "auto" || answer == "none" ? answer : std::string();
}

void titleItem(Typist& t) {
    const WorksheetItem& title = item(19);
    Worksheet& w = t.worksheet();
    const bool seller = t.field() == fieldName(title.numbers[0]);
    const std::string answer = titleAnswer(t.value());
    if (!answer.empty()) {
        const bool calculate = answer == "auto";
        // The typed answer goes to the column of the entered field; the other column is answered
        // from its stored mode. With "auto" for the buyer and the seller at mode 0, the seller is
        // deleted again and the buyer calculated. A typed premium in the other column does not
        // survive this path, since its mode is not the calculated one.
        const bool sellerCalculates =
            seller ? calculate : titleMode(w.titleModeSeller) == TitleMode::calculated;
        const bool buyerCalculates =
            seller ? titleMode(w.titleModeBuyer) == TitleMode::calculated : calculate;
        // Guarded one by one, so that a failure in the seller's column does not keep the buyer's
        // from being answered.
        t.guarded([&] { titleColumnAnswered(w, t.rates(), TitleSide::seller, sellerCalculates); });
        t.guarded([&] { titleColumnAnswered(w, t.rates(), TitleSide::buyer, buyerCalculates); });
    } else {
        // Both modes become typed, also for the column whose amount is only kept.
        titleTypedChosen(w);
        for (const NumberEntry& entry : title.entries) t.run(amount(fieldName(entry.field)));
    }
    t.finish(title.valuesShown);
}

struct SpecialEntry {
    std::string_view field;
    void (*run)(Typist&);
    // Why the dialog cannot take the entry on this record, or nullptr when it can.
    const char* (*refused)(const Worksheet&) = nullptr;
};

// The reasons carry on a sentence that applyEntry begins with the field name, as in "fhaMipPercent
// is asked for an FHA loan only (loanType 2)".
const char* onlyForFha(const Worksheet& w) {
    return isFha(w) ? nullptr : "is asked for an FHA loan only (loanType 2)";
}
const char* notForFha(const Worksheet& w) {
    return isFha(w) ? "of an FHA loan is fhaMinimumDown + additionalDown: enter additionalDown"
                    : nullptr;
}
// In this state the dialog asks for fhaMipPercent in the buyer's place, and pmiMipVaBuyerEntered
// overwrites the buyer's percent, so a value typed for it would have no step to land in.
const char* buyerPercentRefused(const Worksheet& w) {
    return buyerEntersFhaMip(w) ? "of an FHA loan with the fee answered Y or N is fhaMipPercent"
                                : nullptr;
}

// On a loan that is not FHA the entry goes through the FHA screen, which makes the loan FHA as a
// side effect.
void additionalDownEntry(Typist& t) {
    if (entersAdditionalDown(t.worksheet())) {
        downPaymentItem(t);
    } else {
        fhaScreen(t);
    }
}

// The fields whose entry depends on the record, and the FHA screen's.
constexpr SpecialEntry kSpecialEntries[] = {
    {"fhaMipPercent", loanTypeItem, onlyForFha},
    {"salePrice", salePriceItem},
    {"downPayment", downPaymentItem, notForFha},
    {"additionalDown", additionalDownEntry},
    {"pmiMipVaPercentBuyer", mortgageInsuranceItem, buyerPercentRefused},
    {"fhaAppraisedValue", fhaScreen},
};

// The steps of the items with steps of their own; the fields each enters are in the table.
struct OwnSteps {
    int item;
    void (*run)(Typist&);
};
// Item 27 is also reached from kSpecialEntries: the buyer's percent goes that way because it can
// be refused, and the item's other percent comes through here.
constexpr OwnSteps kOwnSteps[] = {
    {4, loanTypeItem},    {6, downPaymentItem}, {7, loanAmountItem},         {8, rateAndTermItem},
    {9, feeFinancedItem}, {19, titleItem},      {27, mortgageInsuranceItem},
};

bool isTextField(std::string_view field) {
    const WorksheetField* found = findField(field);
    return found != nullptr && found->kind == FieldKind::text;
}

bool enters(const WorksheetItem& item, std::string_view field) {
    return fieldName(item.text) == field || fieldName(item.numbers[0]) == field ||
           fieldName(item.numbers[1]) == field;
}

// The item of the common forms that enters a field.
const WorksheetItem* tableItemOf(std::string_view field) {
    for (const WorksheetItem& item : worksheetItems()) {
        // An item that commonItem does not know is passed over, which leaves its fields to
        // ownStepsOf and screenOf.
        if (commonItem(item.item) != nullptr && enters(item, field)) return &item;
    }
    return nullptr;
}

// Looks beyond the item's text and two columns to the further numbers its dialog may ask, such as
// the rate and term of item 8.
bool entersOwn(const WorksheetItem& item, std::string_view field) {
    if (enters(item, field)) return true;
    for (const NumberEntry& entry : item.entries) {
        if (entry.field != nullptr && fieldName(entry.field) == field) return true;
    }
    return false;
}

const OwnSteps* ownStepsOf(std::string_view field) {
    for (const OwnSteps& steps : kOwnSteps) {
        if (entersOwn(item(steps.item), field)) return &steps;
    }
    return nullptr;
}

// The detail screen that enters a field.
const DetailScreen* screenOf(std::string_view field) {
    for (const DetailScreen& screen : detailScreens()) {
        for (const DetailStep& step : screen.steps) {
            // An effect reads no field, so it is skipped before either member pointer is used.
            if (step.kind == DetailStep::Kind::effect) continue;
            if ((step.number != nullptr ? fieldName(step.number) : fieldName(step.text)) == field)
                return &screen;
        }
    }
    return nullptr;
}

const SpecialEntry* specialOf(std::string_view field) {
    for (const SpecialEntry& entry : kSpecialEntries) {
        if (entry.field == field) return &entry;
    }
    return nullptr;
}

// Called once all four lookups have failed. The spare test comes first, so a spare is reported as
// one whatever its name ends with.
std::string notEntered(const WorksheetField& field) {
    const std::string name(field.name);
    if (field.spare >= 0) return name + " is a spare field of the file: no screen shows it";
    if (field.name.ends_with("Mark")) return name + " follows loanType: no dialog enters it";
    return name + " is worked out from other fields: no dialog enters it";
}

}  // namespace

bool readsStrictly(std::string_view text) {
    // Checks the form by hand first: "-12.5" passes, a second point as in "1.2.3" fails at once,
    // and "-" or "." fails for want of a digit.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    // The form is already known to be good, so this call is made for the failure parseNumber
    // raises on a number it cannot hold; the value itself is dropped.
    try {
        (void)parseNumber(text);
    } catch (const Failure&) {
        return false;
    }
    return true;
}

bool readsAsStrictEntry(std::string_view text) {
    std::string_view rest = text;
    // The order allows "-$5" but not "$-5": there the minus stays in rest, is filtered out of
    // plain, and the lengths below differ.
    if (rest.starts_with('-')) rest.remove_prefix(1);
    if (rest.starts_with('$')) rest.remove_prefix(1);
    const std::string_view whole = rest.substr(0, rest.find('.'));
    if (whole.find(',') != std::string_view::npos) {
        // Thousands separators: one to three digits, then groups of three.
        const std::size_t first = whole.find(',');
        if (first == 0 || first > 3) return false;
        // Steps from separator to separator, four places at a time. "1,250,000" has them at 1 and
        // 5 and ends exactly at 9. "1,5" fails because 1 + 4 is beyond its length of 3, and
        // "12,3456" because place 6 holds a digit.
        for (std::size_t at = first; at < whole.size(); at += 4) {
            if (whole[at] != ',' || at + 4 > whole.size()) return false;
        }
    }
    const std::string plain = filterChars(rest, ".0123456789");
    const auto separators = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), ','));
    // Any character that is neither kept nor a separator before the point makes the lengths
    // differ: "12abc" keeps 2 of 5. A comma after the point is not counted, so "1.2,3" fails too.
    if (plain.size() + separators != rest.size()) return false;
    return readsStrictly(text.starts_with('-') ? "-" + plain : plain);
}

EntryOutcome applyEntry(Worksheet& w, const EntryContext& context, std::string_view field,
                        std::string_view value) {
    const WorksheetField* known = findField(field);
    if (known == nullptr) return {"no field is named " + std::string(field), {}};
    // A lookup is made only when those before it found nothing, so at most one of the four
    // pointers is set. The special entries must come first: their fields may also stand in the
    // item tables, where the refusals would be missed.
    const SpecialEntry* special = specialOf(field);
    const WorksheetItem* common = special == nullptr ? tableItemOf(field) : nullptr;
    const OwnSteps* own = special == nullptr && common == nullptr ? ownStepsOf(field) : nullptr;
    const DetailScreen* screen =
        special == nullptr && common == nullptr && own == nullptr ? screenOf(field) : nullptr;
    if (special == nullptr && common == nullptr && own == nullptr && screen == nullptr) {
        return {notEntered(*known), {}};
    }
    if (special != nullptr && special->refused != nullptr) {
        if (const char* reason = special->refused(w)) {
            return {std::string(field) + " " + reason, {}};
        }
    }
    // "auto" and "none" are answers and not numbers, so they have to get past the strict test for
    // the two title fields.
    const bool answered = field.starts_with("titleInsurance") && !titleAnswer(value).empty();
    // An empty value for a number is refused here, having no digit, while in the screen reading it
    // counts as ENTER and keeps the old amount.
    if (context.reading == NumberReading::strict && !isTextField(field) && !answered &&
        !readsAsStrictEntry(value)) {
        return {std::string(field) + ": \"" + std::string(value) + "\" is not a number", {}};
    }
    Typist typist(w, context, field, value);
    if (special != nullptr) {
        special->run(typist);
    } else if (common != nullptr) {
        typist.run(*common);
        // Table items do not finish themselves, while the other three routes do; a new route must
        // call finish exactly once.
        typist.finish(common->valuesShown);
    } else if (own != nullptr) {
        own->run(typist);
    } else {
        typist.run(*screen);
    }
    // The empty refusal marks the entry as applied, even when the list of failures is not empty.
    return {{}, std::move(typist).failures()};
}

// Uses the same four lookups as applyEntry, so a route added there must be added here too. The
// refusals are not asked, so a listed field may still be refused on a given record.
std::vector<std::string_view> enterableFields() {
    std::vector<std::string_view> fields;
    for (const WorksheetField& field : kWorksheetFields) {
        if (specialOf(field.name) != nullptr || tableItemOf(field.name) != nullptr ||
            ownStepsOf(field.name) != nullptr || screenOf(field.name) != nullptr) {
            fields.push_back(field.name);
        }
    }
    return fields;
}

}  // namespace closewrite
