/*
 * Applies FIELD=VALUE entries to a worksheet, writes worksheets to files, and converts them to and
 * from JSON, change lists and CSV cells. The entries pass through runEntries, which keeps two
 * results: the worksheet as the entries leave it, which is the one handed back for saving, and a
 * copy recalculated as opening the file would do, which serves to check that what was entered
 * survives. If an entry does not survive, notHeldMessage tries altered entry lists through the
 * same run, so that the advice it gives has been tested. Texts are held in code page 437 and
 * turned into UTF-8 for messages and JSON. Refusals leave as CliError, whose status tells bad
 * usage, a bad file and a failed write apart.
 */
#include "cli/worksheet_commands.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli/nearest_names.hpp"
#include "model/apply_entry.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "model/field_reader.hpp"
#include "model/loan_type.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/title_mode.hpp"
#include "model/worksheet_fields.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

namespace {

// Being noreturn, it lets a function such as loanTypeCode end in this call without a return value.
[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message);
}

// A free function, because the filter nearestFieldNames takes is a plain function pointer.
bool inTheFile(const WorksheetField& field) {
    return field.inFile();
}

constexpr const char* kImportedFields = "export prints the fields import takes";

// Without a filter, a name findField knows gets no suggestions, since the refusal is then about
// the value and not the name. With a filter the nearest names are added in any case.
std::string refusalWithSuggestion(const std::string& refusal, const std::string& field,
                                  bool (*among)(const WorksheetField&) = nullptr) {
    if (among == nullptr && findField(field) != nullptr) return refusal;
    return withSuggestions(refusal, nearestFieldNames(field, among));
}

// The words people use for fields, and the fields an entry of each means.
struct FieldWord {
    std::string_view word;
    // A word for a single field leaves the second element empty; nearestFieldNames skips a name
    // that findField does not find.
    std::array<std::string_view, 2> fields;
};
// The order inside a pair is the order of the suggestions: "down" offers downPayment before
// additionalDown.
constexpr FieldWord kFieldWords[] = {
    {"rate", {"interestRate"}},
    {"interest", {"interestRate"}},
    {"term", {"termYears"}},
    {"years", {"termYears"}},
    {"price", {"salePrice"}},
    {"down", {"downPayment", "additionalDown"}},
    {"loan", {"loanAmount"}},
    {"buyer", {"buyerName"}},
    {"seller", {"sellerName"}},
    {"property", {"propertyAddress"}},
    {"address", {"propertyAddress"}},
    {"taxes", {"yearlyTaxesBuyer", "yearlyTaxesSeller"}},
    {"insurance", {"yearlyInsuranceBuyer", "yearlyInsuranceSeller"}},
    {"titleInsurance", {"titleInsuranceSeller", "titleInsuranceBuyer"}},
    {"title", {"titleInsuranceSeller", "titleInsuranceBuyer"}},
    {"brokerage", {"brokeragePercentSeller", "brokeragePercentBuyer"}},
    {"commission", {"brokeragePercentSeller", "brokeragePercentBuyer"}},
    {"points", {"discountPointsBuyer", "discountPointsSeller"}},
    {"earnest", {"earnestMoney"}},
    {"hoa", {"associationFee"}},
    {"payoff", {"firstMortgageSeller", "secondMortgageSeller"}},
    {"mortgageBalance", {"firstMortgageSeller", "secondMortgageSeller"}},
    {"loanBalance", {"firstMortgageSeller", "secondMortgageSeller"}},
};

std::string hexCode(char32_t code) {
    char digits[16];
    // At least four digits, so a line feed reads U+000A. The longest code worksheetText can decode
    // has six digits, well within the buffer.
    std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(code));
    return digits;
}

// A character as a message names it: itself, unless it is a control, and its code point.
std::string codePointText(char32_t code) {
    // A control printed as itself would break up the message or not show, so only its code point
    // is given.
    if (code < 0x20 || code == 0x7F) return hexCode(code);
    std::string text;
    appendUtf8(text, code);
    return text + " (" + hexCode(code) + ")";
}

// The bytes a worksheet file cannot hold in a text and give back, by name. NUL the file holds,
// but export and the screen show it as a blank.
const char* unstorableByteName(unsigned char byte) {
    // A null result means the byte can be stored. Bytes without a case of their own are decided by
    // fieldHoldsByte.
    switch (byte) {
        case 0x00:
            return "NUL";
        case 0x0A:
            return "line feed";
        case 0x0D:
            return "carriage return";
        case 0x22:
            return "double quote";
        default:
            return fieldHoldsByte(static_cast<char>(byte)) ? nullptr : "line end";
    }
}

}  // namespace

// Decodes one character at a time and stops at the first that is refused, returning an empty text
// with the reason, so no partly converted text gets out. The flag is set only when code page 437
// has the character but the file cannot hold its byte. The refusal has no subject: callers put the
// field's name in front of it.
WorksheetText worksheetText(std::string_view utf8) {
    WorksheetText result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The leading bits give the length: 110 two bytes, 1110 three, 11110 four. A continuation
        // byte in this place, or any other pattern, gives 0 and is refused.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // The length is checked against the end of the text here, so the loop below cannot read
        // past it.
        if (length == 0 || i + length > utf8.size()) return {{}, "is not UTF-8 text"};
        // The mask keeps the lead byte's payload bits. For the bytes C3 A9 the length is 2 and the
        // mask 1F, leaving 3; the next byte adds its low six bits, 29 hex, which gives E9, the
        // code point of é.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return {{}, "is not UTF-8 text"};
            code = (code << 6) | (next & 0x3F);
        }
        const auto byte = unicodeToCp437(code);
        if (!byte) {
            return {{},
                    "holds " + codePointText(code) +
                        ", a character the worksheet cannot hold (it has code page 437 only)"};
        }
        // Two different characters can lead to one of these bytes: the control itself, or a symbol
        // that code page 437 keeps at the same position. The first reads "a line feed (U+000A)";
        // the second is shown as the symbol with the name of the byte it would become.
        if (const char* name = unstorableByteName(*byte)) {
            const std::string character =
                code == *byte ? std::string("a ") + name + " (" + hexCode(code) + ")"
                              : codePointText(code) + ", code page 437's " + name;
            return {
                {}, "holds " + character + ", which a worksheet file cannot hold in a text", true};
        }
        result.text += static_cast<char>(*byte);
        i += length;
    }
    return result;
}

// Splits at the first equals sign, so a value may contain more of them: "buyerName=A=B" gives the
// value "A=B". An empty value is let through here; an empty name is not.
FieldEntry parseFieldEntry(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        badUsage("expected FIELD=VALUE, not '" + argument + "'");
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Fields meant by a common word come first, then names of similar spelling until there are three.
// "down" thus brings downPayment and additionalDown, leaving room for one near spelling. The views
// returned are those of the field table or of nearestNames, not copies.
std::vector<std::string_view> nearestFieldNames(std::string_view name,
                                                bool (*among)(const WorksheetField&)) {
    constexpr std::size_t kMostEdits = 3;
    constexpr std::size_t kMostNames = 3;
    std::vector<std::string_view> names;
    // True when a field may still be added: it passes the filter and is not yet among the names.
    // Both passes use it, which keeps a field from being suggested twice.
    const auto taken = [&](const WorksheetField& field) {
        return (among == nullptr || among(field)) &&
               std::find(names.begin(), names.end(), field.name) == names.end();
    };
    for (const FieldWord& word : kFieldWords) {
        if (editDistance(name, word.word) != 0) continue;
        for (const std::string_view meant : word.fields) {
            const WorksheetField* field = findField(meant);
            if (field != nullptr && taken(*field)) names.push_back(field->name);
        }
    }
    std::vector<std::string_view> known;
    for (const WorksheetField& field : kWorksheetFields) {
        if (taken(field)) known.push_back(field.name);
    }
    for (const std::string_view near : nearestNames(name, known, kMostEdits)) {
        if (names.size() < kMostNames) names.push_back(near);
    }
    return names;
}

namespace {

// A field as the file stores it: a number as the file writes it, a text as it stands.
std::string storedForm(const Worksheet& w, const WorksheetField& field) {
    // Comparing two worksheets by this text, and not by the floats, ignores differences too small
    // for the file to keep.
    return field.kind == FieldKind::number ? numberText(numberOf(w, field)) : textOf(w, field);
}

// A field as a message shows it: a number as the shortest decimal of what the file gives back,
// a text in double quotes.
std::string shownValue(const Worksheet& w, const WorksheetField& field) {
    // Texts are in code page 437 in the worksheet, so they are converted before they go into a
    // message.
    if (field.kind == FieldKind::text) return "\"" + toUtf8(textOf(w, field)) + "\"";
    const float value = numberOf(w, field);
    // Passing through the file's own text shows what a later opening would read. If that text
    // cannot be read back as a number, the value in memory is shown.
    try {
        return shortestNumberText(parseNumber(numberText(value)));
    } catch (const Failure&) {
        return shortestNumberText(value);
    }
}

// Uses the value as typed, so a message repeats loanType=FHA and not the code it was turned into.
std::string entryText(const FieldEntry& entry) {
    return entry.field + "=" + entry.value;
}

// What last changed the field of an entry after the entry stored it.
struct Change {
    // A later change overwrites an earlier one. "entry" means another entry itself set the field,
    // "derivation" that the calculation following an entry did, and "opening" that only the final
    // recalculation did.
    enum class By { nothing, entry, derivation, opening };
    By by = By::nothing;
    // For an opening it is 0 and stands for no entry, so test "by" before using it as an index.
    std::size_t entry = 0;  // the entry, or the entry the derivation followed
};

// What runEntries remembers of one entry while it applies the later ones. The element at position
// j belongs to entries[j], because each entry either adds one element or raises.
struct HeldEntry {
    const WorksheetField* field;
    std::string held;              // the field as the entry's dialog left it, as the file stores it
    bool calculatedTitle = false;  // "auto" of a title column, which the FHA figures work out again
    Change change;
    bool superseded = false;  // a later entry enters the same field; that one has to hold
};

// The entry that does not hold once the entries are applied and the worksheet is recalculated
// as opening it does, with what replaced it.
struct NotHeld {
    // Position in the list of entries that was run, which has to be the list notHeldMessage is
    // given.
    std::size_t entry;
    Change change;
    std::string held;
};

// "worksheet" is the state after the entries and the one to save; "opened" is its recalculated
// copy, used for checking and for messages. notHeld names the first failing entry only and is
// empty when all hold.
struct EntriesRun {
    Worksheet worksheet;
    Worksheet opened;
    std::optional<NotHeld> notHeld;
};

// The loans the worksheet works out, by the code item 4 takes and the word for each.
struct LoanTypeWord {
    std::string_view code;
    std::string_view word;
};
constexpr LoanTypeWord kLoanTypes[] = {{"1", "conventional"}, {"2", "FHA"}, {"3", "VA"}};

// The code of a loanType entry: 1, 2 or 3, or the word for one in any case. Any other text
// would be stored and shown as no loan type at all, so it is refused.
std::string loanTypeCode(const std::string& value) {
    // The list of choices is built while searching and used only if nothing matches: "1
    // (conventional), 2 (FHA) or 3 (VA)". The word "or" comes before the last one, whatever the
    // length of the table.
    std::string accepted;
    for (std::size_t i = 0; i < std::size(kLoanTypes); ++i) {
        const LoanTypeWord& type = kLoanTypes[i];
        if (value == type.code || upperCase(value) == upperCase(type.word)) {
            return std::string(type.code);
        }
        if (i > 0) accepted += i + 1 == std::size(kLoanTypes) ? " or " : ", ";
        accepted += std::string(type.code) + " (" + std::string(type.word) + ")";
    }
    badUsage("loanType takes " + accepted + ", not \"" + value + "\"");
}

// Chooses the seller's or the buyer's mode by the end of the field's name, so the answer has
// meaning for the title insurance fields only.
bool titleStillCalculated(const Worksheet& w, const WorksheetField& field) {
    const float mode = field.name.ends_with("Seller") ? w.titleModeSeller : w.titleModeBuyer;
    return titleMode(mode) == TitleMode::calculated;
}

// The entries applied in turn, each refused one raising CliError (kCliBadUsage) naming it.
EntriesRun runEntries(Worksheet worksheet, const TitleRateTable& rates,
                      const std::vector<FieldEntry>& entries) {
    std::vector<HeldEntry> applied;
    applied.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FieldEntry& entry = entries[i];
        const WorksheetField* field = findField(entry.field);
        std::string value = entry.value;
        if (entry.field == fieldName(&Worksheet::loanType)) value = loanTypeCode(value);
        // Converted before applyEntry sees it, so the worksheet receives code page 437 bytes and a
        // character it cannot hold is refused under the field's name.
        if (field != nullptr && field->kind == FieldKind::text) {
            WorksheetText text = worksheetText(value);
            if (!text.refusal.empty()) badUsage(entry.field + " " + text.refusal);
            value = std::move(text.text);
        }
        // Three states of one step are compared below: "before" the entry, "left" with the entry
        // stored but nothing worked out from it yet, and "worksheet" after the calculations that
        // follow. applyEntry fills "left" through the context.
        const Worksheet before = worksheet;
        Worksheet left = worksheet;
        const EntryContext context{rates, NumberReading::strict, &left};
        const EntryOutcome outcome = applyEntry(worksheet, context, entry.field, value);
        // The field is used without a null test further down, so this relies on applyEntry
        // refusing a name that findField does not know.
        if (!outcome.applied()) badUsage(refusalWithSuggestion(outcome.refusal, entry.field));
        // An entry that was accepted but leads to a failed calculation is refused too. Only the
        // first failure decides the wording.
        if (!outcome.failures.empty()) {
            const bool overflow = outcome.failures.front() == FailureKind::overflow;
            badUsage(entryText(entry) + ": a figure cannot be worked out (" +
                     (overflow ? "a number too large" : "a step failed") + ")");
        }
        // The held form is taken from "left", not from "worksheet", where the calculation may
        // already have replaced the value. Were it taken from there, an entry overwritten at once
        // would seem to hold.
        applied.push_back(
            {field,
             storedForm(left, *field),
             field->name.starts_with("titleInsurance") && upperCase(entry.value) == "AUTO",
             {}});
        // Goes over the new entry as well as the earlier ones. For the new one only the last test
        // applies, which finds a value the calculation replaced at once. That test comes after the
        // one for entries because the calculation runs later, and the last change is the one to
        // report.
        for (std::size_t j = 0; j < applied.size(); ++j) {
            HeldEntry& earlier = applied[j];
            earlier.superseded |= j < i && earlier.field == field;
            if (j < i && storedForm(left, *earlier.field) != storedForm(before, *earlier.field)) {
                earlier.change = {Change::By::entry, i};
            }
            if (storedForm(worksheet, *earlier.field) != storedForm(left, *earlier.field)) {
                earlier.change = {Change::By::derivation, i};
            }
        }
    }
    EntriesRun run{worksheet, worksheet, std::nullopt};
    // Failures are ignored in this pass; the entries are judged only by what the fields hold
    // afterwards.
    recalculateWorksheet(run.opened, rates, [](const Failure&) {});
    for (std::size_t j = 0; j < applied.size(); ++j) {
        HeldEntry& entry = applied[j];
        const std::string now = storedForm(run.opened, *entry.field);
        // The recalculation comes last, so it replaces whatever change was recorded before.
        if (now != storedForm(worksheet, *entry.field)) entry.change = {Change::By::opening, 0};
        // A title premium entered as "auto" may come out as another amount and still hold, as long
        // as its column is still in the calculated mode.
        const bool holds =
            entry.superseded || now == entry.held ||
            (entry.calculatedTitle && titleStillCalculated(run.opened, *entry.field));
        if (!holds && !run.notHeld) run.notHeld = NotHeld{j, entry.change, entry.held};
    }
    return run;
}

// A trial on copies: the caller's worksheet is untouched, and a refused entry counts as not
// holding.
bool runHolds(const Worksheet& start, const TitleRateTable& rates,
              const std::vector<FieldEntry>& entries) {
    try {
        return !runEntries(start, rates, entries).notHeld;
    } catch (const CliError&) {
        return false;
    }
}

// Why the worksheet works a field out again, and what to enter in its place.
struct Derived {
    // "why" goes in parentheses after the new value, and "instead" follows a semicolon as the
    // advice, so both are written as parts of a sentence without a full stop.
    std::string_view field;
    const char* why;
    const char* instead;
};
// A field that is not listed gets no reason and the plain advice to leave it out.
constexpr Derived kDerived[] = {
    {"loanAmount", "the loan is worked out from salePrice and downPayment",
     "enter downPayment instead"},
    {"downPayment", "an FHA loan's down payment is fhaMinimumDown + additionalDown",
     "enter additionalDown instead"},
    {"pmiMipVaPercentBuyer", "the buyer's percent of an FHA loan follows fhaMipPercent",
     "enter fhaMipPercent instead"},
    {"pmiMipVaPercentSeller", "an FHA loan with the fee financed has no seller's percent",
     "leave it out, or enter feeFinanced=N"},
    {"feeFinanced",
     "the worksheet takes Y or N for a loanType of 1, 2 or 3 and makes any other answer N",
     "enter loanType=1, 2 or 3 before feeFinanced, and Y or N"},
};

const Derived* derivedOf(std::string_view field) {
    for (const Derived& derived : kDerived) {
        if (derived.field == field) return &derived;
    }
    return nullptr;
}

// For a loan amount that does not hold: the down payment that gives it, when one does.
std::string downPaymentFor(const Worksheet& start, const TitleRateTable& rates,
                           std::vector<FieldEntry> entries, std::size_t loanEntry,
                           const Worksheet& opened, const std::string& wanted) {
    if (codeIs(opened.loanType, "2")) {
        return "an FHA loan is worked out from salePrice, fhaMinimumDown and additionalDown: "
               "enter additionalDown instead";
    }
    // A financed fee is part of the loan amount, so it is taken out before the loan is subtracted
    // from the price. With 204000 wanted, a fee of 2 percent and a price of 250000, the base is
    // 204000 / 1.02 = 200000 and the down payment 50000.
    long double base = parseNumber(wanted);
    if (codeIs(opened.feeFinanced, "Y") && opened.pmiMipVaPercentBuyer > 0) {
        base /= 1 + static_cast<long double>(opened.pmiMipVaPercentBuyer) / 100;
    }
    const std::string down = shortestNumberText(static_cast<float>(opened.salePrice - base));
    // Put in the same position as the loan entry, so the other entries keep their order. The list
    // is this function's own copy.
    entries[loanEntry] = {"downPayment", down};
    // The figure is offered only if a full run with it holds and gives the wanted loan in the
    // file's form. Rounding or another entry can prevent that; the general advice is then
    // returned.
    try {
        const EntriesRun run = runEntries(start, rates, entries);
        if (!run.notHeld && numberText(run.opened.loanAmount) == wanted) {
            return "enter downPayment=" + down + " instead, which gives this loan";
        }
    } catch (const CliError&) {
    }
    return "enter downPayment instead";
}

std::string notHeldMessage(const EntriesRun& run, const Worksheet& start,
                           const TitleRateTable& rates, const std::vector<FieldEntry>& entries) {
    // Call only when the run has an entry that does not hold; this is not checked here.
    const NotHeld& notHeld = *run.notHeld;
    const FieldEntry& entry = entries[notHeld.entry];
    const std::string now = shownValue(run.opened, *findField(entry.field));
    std::string message = entryText(entry) + " does not hold: ";
    const Change& change = notHeld.change;
    if (change.by == Change::By::entry) {
        const FieldEntry& later = entries[change.entry];
        message += entryText(later) + " makes " + entry.field + " " + now + "; ";
        std::vector<FieldEntry> moved = entries;
        // Moves the entry to just after the one that changed it. In A, B, C with A changed by C,
        // erasing A leaves B, C, and inserting at C's old index 2 gives B, C, A. This needs the
        // changing entry to be the later one, which runEntries ensures.
        moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(notHeld.entry));
        moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(change.entry), entry);
        // Reordering is advised only when the reordered list holds as a whole.
        if (runHolds(start, rates, moved)) {
            message += "enter " + entryText(entry) + " after " + entryText(later);
        } else {
            message += "the two cannot both hold: leave one out";
        }
    } else {
        // The change here is a derivation or an opening. An entry with no change recorded still
        // has its held form and so does not get this far.
        message += "the worksheet works it out again";
        if (change.by == Change::By::opening) {
            message += " as it is recalculated";
        } else if (change.entry == notHeld.entry) {
            message += " at once";
        } else {
            message += " after " + entryText(entries[change.entry]);
        }
        message += ", which makes it " + now;
        const Derived* derived = derivedOf(entry.field);
        if (derived != nullptr) message += std::string(" (") + derived->why + ")";
        message += "; ";
        // For the loan amount the advice is worked out from the figures instead of taken from the
        // table.
        if (entry.field == "loanAmount") {
            message +=
                downPaymentFor(start, rates, entries, notHeld.entry, run.opened, notHeld.held);
        } else {
            message += derived != nullptr ? derived->instead : "leave it out";
        }
    }
    return message + "; nothing was written";
}

}  // namespace

// All or nothing: the caller's worksheet is assigned only after every entry was accepted and held,
// so a refusal leaves it as it was. What it receives is the state after the entries, not the
// recalculated copy.
void applyFieldEntries(Worksheet& worksheet, const TitleRateTable& rates,
                       const std::vector<FieldEntry>& entries) {
    EntriesRun run = runEntries(worksheet, rates, entries);
    if (run.notHeld) {
        badUsage(notHeldMessage(run, worksheet, rates, entries));
    }
    worksheet = std::move(run.worksheet);
}

Worksheet openedNewWorksheet(const TitleRateTable& rates) {
    Worksheet worksheet;
    newWorksheet(worksheet);
    std::string failed;
    // The calculation reports failures through the callback and does not stop the caller, so the
    // first message is kept and raised afterwards.
    afterCommand(worksheet, rates, true, [&](const Failure& failure) {
        if (failed.empty()) failed = failure.what();
    });
    if (!failed.empty()) badUsage("a figure cannot be worked out (" + failed + ")");
    return worksheet;
}

Worksheet newWorksheetWith(const TitleRateTable& rates, const std::vector<FieldEntry>& entries) {
    Worksheet worksheet = openedNewWorksheet(rates);
    applyFieldEntries(worksheet, rates, entries);
    return worksheet;
}

// One line a field, as "termYears: 30 -> 15", in the order of the field table. Fields are compared
// in their stored form, so the result is empty when the file would hold the same values.
std::string fieldChanges(const Worksheet& before, const Worksheet& after) {
    std::string changes;
    for (const WorksheetField& field : kWorksheetFields) {
        if (!field.inFile() || storedForm(before, field) == storedForm(after, field)) continue;
        changes += std::string(field.name) + ": " + shownValue(before, field) + " -> " +
                   shownValue(after, field) + "\n";
    }
    return changes;
}

std::string groupedDigits(std::uintmax_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so positions still to come do not shift: 1048576 becomes 1048,576 and
    // then 1,048,576. Stopping at three digits keeps 123456 from getting a leading comma.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// The size is checked before any file is touched. The statuses differ by cause: kCliBadUsage for a
// worksheet too large, kCliNotWritten for a failed write, and kCliBadFile for a file that exists
// and may not be replaced.
void writeWorksheetFile(const std::string& fileName, const Worksheet& worksheet, bool mayReplace,
                        const BeforePutInPlace& beforePutInPlace) {
    const std::string text = netSheetText(worksheet);
    if (text.size() > kLargestReadableFile) {
        throw CliError(kCliBadUsage, fileName + ": the worksheet would be a file of " +
                                         groupedDigits(text.size()) + " bytes, more than the " +
                                         groupedDigits(kLargestReadableFile) +
                                         " (1 MB) a worksheet file may hold; nothing was written");
    }
    // Only the branch that must not replace can set this to false, when the file exists;
    // replaceFile reports trouble by raising Failure.
    bool written = true;
    try {
        if (mayReplace) {
            replaceFile(
                fileName, [&text](int fd) { return writeAll(fd, text); }, beforePutInPlace);
        } else {
            // Refused in the same step as the write, so that of two commands at once only one
            // makes the file.
            written = createWholeFile(followTrustedLinks(fileName), text, beforePutInPlace);
        }
    } catch (const Failure& failure) {
        throw CliError(kCliNotWritten, fileName + ": cannot be written (" + failure.what() + ")");
    }
    if (!written) {
        throw CliError(kCliBadFile, fileName + ": is there already (--force replaces it)");
    }
}

nlohmann::ordered_json exportedFields(const Worksheet& worksheet) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const WorksheetField& field : kWorksheetFields) {
        if (!field.inFile()) continue;
        const std::string key(field.name);
        if (field.kind == FieldKind::number) {
            double value = 0;
            // Going through the shortest decimal avoids the digits that widening would show: the
            // float nearest 0.1 is written as 0.1, not as 0.10000000149011612.
            const std::string text = shortestNumberText(numberOf(worksheet, field));
            std::from_chars(text.data(), text.data() + text.size(), value);
            object[key] = value;
        } else {
            object[key] = toUtf8(textOf(worksheet, field));
        }
    }
    return object;
}

// Starts from a new worksheet, so a field the JSON leaves out keeps its starting value. Values are
// stored directly, without the calculations applyFieldEntries brings about; a caller that needs
// the derived figures has to recalculate.
Worksheet importedWorksheet(const std::string& fileName, const std::string& jsonText) {
    // Builds the error and leaves the throwing to the caller, so each refusal is visible as a
    // throw where it happens.
    const auto bad = [&](const std::string& why, int status = kCliBadFile) -> CliError {
        return CliError(status, fileName + ": " + why);
    };
    // With exceptions turned off, a syntax error gives a discarded value, tested next.
    const nlohmann::json object = nlohmann::json::parse(jsonText, nullptr, false);
    if (object.is_discarded()) throw bad("is not JSON");
    if (!object.is_object()) throw bad("is not a JSON object of worksheet fields");
    Worksheet worksheet;
    newWorksheet(worksheet);
    for (const auto& [key, value] : object.items()) {
        const WorksheetField* field = findField(key);
        // A known field that is not in the file gets its own message; only a name not known at all
        // brings suggestions.
        if (field != nullptr && !field->inFile()) {
            throw bad(key + " is a figure the program works out, which the file does not hold; " +
                      kImportedFields);
        }
        if (field == nullptr) {
            throw bad(refusalWithSuggestion("unknown field '" + key + "'", key, inTheFile) + "; " +
                      kImportedFields);
        }
        if (field->kind == FieldKind::number) {
            if (!value.is_number()) throw bad(key + " must be a number");
            char digits[40];
            // The reverse of exportedFields: the double becomes its shortest decimal, which is
            // then read as a float, so an exported number comes back as the same float. A value
            // such as 1e39 is beyond a float and is refused.
            const auto written = std::to_chars(digits, digits + sizeof digits, value.get<double>());
            float single = 0;
            const auto [end, error] = std::from_chars(digits, written.ptr, single);
            if (error != std::errc() || !std::isfinite(single)) {
                throw bad(key + " is outside the range of the file's numbers");
            }
            numberOf(worksheet, *field) = single;
        } else {
            if (!value.is_string()) throw bad(key + " must be a text");
            WorksheetText text = worksheetText(value.get<std::string>());
            // Refused as new and set refuse such an entry.
            if (!text.refusal.empty()) throw bad(key + " " + text.refusal, kCliBadUsage);
            textOf(worksheet, *field) = std::move(text.text);
        }
    }
    return worksheet;
}

// The apostrophe is added before the test for quoting, so it ends up inside the quotes: =1,2
// becomes "'=1,2". Negative numbers get it as well, since the test looks at the first character
// only.
std::string csvField(std::string_view text) {
    // A spreadsheet would take a cell that starts so for a formula and run it.
    std::string cell;
    if (!text.empty() &&
        std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        cell = "'";
    }
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        // A quote inside a quoted cell is doubled, as CSV readers expect: 5" pipe becomes "5""
        // pipe".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Gives the fewest digits that read back as the same float, without an exponent: 6.25 gives "6.25"
// and 290000 gives "290000". The buffer has room for the largest float, which takes 39 digits, and
// for the zeros after the point of the smallest.
std::string shortestNumberText(float value) {
    char digits[64];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, written.ptr);
}

}  // namespace closewrite
