#include "cli/worksheet_commands.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "cli/nearest_names.hpp"
#include "model/apply_entry.hpp"
#include "model/entry_effects.hpp"
#include "model/loan_type.hpp"
#include "model/net_sheet_format.hpp"
#include "model/worksheet_fields.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

namespace {

[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message);
}

bool inTheFile(const WorksheetField& field) {
    return field.inFile();
}

constexpr const char* kImportedFields = "export prints the fields import takes";

std::string refusalWithSuggestion(const std::string& refusal, const std::string& field,
                                  bool (*among)(const WorksheetField&) = nullptr) {
    if (among == nullptr && findField(field) != nullptr) return refusal;
    return withSuggestions(refusal, nearestFieldNames(field, among));
}

// A number of the strict reading, or nullopt.
std::optional<long double> strictNumber(std::string_view text) {
    if (!readsStrictly(text)) return std::nullopt;
    long double value = 0;
    const std::string digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The words people use for fields, and the fields an entry of each means.
struct FieldWord {
    std::string_view word;
    std::array<std::string_view, 2> fields;
};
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
};

}  // namespace

std::optional<std::string> cp437Exactly(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                                : (lead >> 3) == 30   ? 4
                                                                      : 0;
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        const auto byte = unicodeToCp437(code);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += length;
    }
    return out;
}

FieldEntry parseFieldEntry(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        badUsage("expected FIELD=VALUE, not '" + argument + "'");
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::vector<std::string_view> nearestFieldNames(std::string_view name,
                                                bool (*among)(const WorksheetField&)) {
    constexpr std::size_t kMostEdits = 3;
    constexpr std::size_t kMostNames = 3;
    std::vector<std::string_view> names;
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

void applyFieldEntries(Worksheet& worksheet, const TitleRateTable& rates,
                       const std::vector<FieldEntry>& entries) {
    const EntryContext context{rates, NumberReading::strict};
    for (const FieldEntry& entry : entries) {
        const EntryOutcome outcome = applyEntry(worksheet, context, entry.field, entry.value);
        if (!outcome.applied()) badUsage(refusalWithSuggestion(outcome.refusal, entry.field));
        if (!outcome.failures.empty()) {
            const bool overflow = outcome.failures.front() == FailureKind::overflow;
            badUsage(entry.field + "=" + entry.value + ": a figure cannot be worked out (" +
                     (overflow ? "a number too large" : "a step failed") + ")");
        }
    }
}

Worksheet newWorksheetWith(const TitleRateTable& rates, const std::vector<FieldEntry>& entries) {
    Worksheet worksheet;
    newWorksheet(worksheet);
    std::string failed;
    afterCommand(worksheet, rates, true, [&](const Failure& failure) {
        if (failed.empty()) failed = failure.what();
    });
    if (!failed.empty()) badUsage("a figure cannot be worked out (" + failed + ")");
    applyFieldEntries(worksheet, rates, entries);
    return worksheet;
}

void writeWorksheetFile(const std::string& fileName, const Worksheet& worksheet,
                        bool mayReplace) {
    std::error_code error;
    if (!mayReplace && std::filesystem::symlink_status(fileName, error).type() !=
                           std::filesystem::file_type::not_found) {
        throw CliError(kCliBadFile, fileName + ": is there already (--force replaces it)");
    }
    try {
        replaceFile(fileName, netSheetText(worksheet));
    } catch (const Failure& failure) {
        throw CliError(kCliNotWritten, fileName + ": cannot be written (" + failure.what() + ")");
    }
}

nlohmann::ordered_json exportedFields(const Worksheet& worksheet) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const WorksheetField& field : kWorksheetFields) {
        if (!field.inFile()) continue;
        const std::string key(field.name);
        if (field.kind == FieldKind::number) {
            double value = 0;
            const std::string text = shortestNumberText(numberOf(worksheet, field));
            std::from_chars(text.data(), text.data() + text.size(), value);
            object[key] = value;
        } else {
            object[key] = toUtf8(textOf(worksheet, field));
        }
    }
    return object;
}

Worksheet importedWorksheet(const std::string& fileName, const std::string& jsonText) {
    const auto bad = [&](const std::string& why) -> CliError {
        return CliError(kCliBadFile, fileName + ": " + why);
    };
    const nlohmann::json object = nlohmann::json::parse(jsonText, nullptr, false);
    if (object.is_discarded()) throw bad("is not JSON");
    if (!object.is_object()) throw bad("is not a JSON object of worksheet fields");
    Worksheet worksheet;
    newWorksheet(worksheet);
    for (const auto& [key, value] : object.items()) {
        const WorksheetField* field = findField(key);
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
            const auto written =
                std::to_chars(digits, digits + sizeof digits, value.get<double>());
            float single = 0;
            const auto [end, error] = std::from_chars(digits, written.ptr, single);
            if (error != std::errc() || !std::isfinite(single)) {
                throw bad(key + " is outside the range of the file's numbers");
            }
            numberOf(worksheet, *field) = single;
        } else {
            if (!value.is_string()) throw bad(key + " must be a text");
            const auto text = cp437Exactly(value.get<std::string>());
            if (!text) throw bad(key + " holds a character the worksheet cannot hold");
            textOf(worksheet, *field) = *text;
        }
    }
    return worksheet;
}

SweepRange parseSweepRange(const std::string& argument) {
    const FieldEntry entry = parseFieldEntry(argument);
    const std::size_t first = entry.value.find(':');
    const std::size_t second =
        first == std::string::npos ? std::string::npos : entry.value.find(':', first + 1);
    if (second == std::string::npos) {
        badUsage("sweep needs FIELD=FROM:TO:STEP, not '" + argument + "'");
    }
    const auto from = strictNumber(entry.value.substr(0, first));
    const auto to = strictNumber(entry.value.substr(first + 1, second - first - 1));
    const auto step = strictNumber(entry.value.substr(second + 1));
    if (!from || !to || !step) {
        badUsage("sweep needs numbers in FIELD=FROM:TO:STEP, not '" + argument + "'");
    }
    if (*step == 0 || (*to - *from) * *step < 0) {
        badUsage("the step of " + entry.field + " must lead from " +
                 entry.value.substr(0, first) + " to " +
                 entry.value.substr(first + 1, second - first - 1));
    }
    // A step that leads to TO within rounding still reaches it.
    const long double count = std::floor((*to - *from) / *step * (1 + 1e-12L)) + 1;
    if (count > static_cast<long double>(kMostSweepRows)) {
        badUsage("sweep gives at most " + std::to_string(kMostSweepRows) + " rows");
    }
    SweepRange range{entry.field, {}};
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const long double value = *from + static_cast<long double>(i) * *step;
        range.values.push_back(shortestNumberText(static_cast<float>(value)));
    }
    return range;
}

SweepTable sweepTable(const Worksheet& worksheet, const TitleRateTable& rates,
                      const SweepRange& range) {
    const WorksheetField* swept = findField(range.field);
    if (swept == nullptr) {
        badUsage(refusalWithSuggestion("no field is named " + range.field, range.field));
    }
    if (swept->kind != FieldKind::number) {
        badUsage("sweep takes a number field, and " + range.field + " is a text");
    }
    std::vector<Worksheet> swepts;
    swepts.reserve(range.values.size());
    for (const std::string& value : range.values) {
        swepts.push_back(worksheet);
        applyFieldEntries(swepts.back(), rates, {{range.field, value}});
    }
    std::vector<float Worksheet::*> figures = {
        &Worksheet::loanAmount,          &Worksheet::totalSellersCost,
        &Worksheet::sellersNetProceeds,  &Worksheet::totalBuyersCost,
        &Worksheet::buyersCostAtClosing, &Worksheet::totalMonthlyPayment};
    // An entry can make the loan FHA (additionalDown, fhaAppraisedValue), so the rows decide.
    const bool fha = isFhaLoan(worksheet) || std::any_of(swepts.begin(), swepts.end(), isFhaLoan);
    if (fha) {
        figures.push_back(&Worksheet::fhaMaximumMortgage);
        figures.push_back(&Worksheet::fhaMinimumDown);
    }
    SweepTable table;
    table.columns.push_back(range.field);
    for (const auto member : figures) {
        const std::string name(fieldName(member));
        if (name != range.field) table.columns.push_back(name);
    }
    for (const Worksheet& row : swepts) {
        std::vector<float> numbers;
        numbers.push_back(numberOf(row, *swept));
        for (const auto member : figures) {
            if (fieldName(member) != range.field) numbers.push_back(row.*member);
        }
        table.rows.push_back(std::move(numbers));
    }
    return table;
}

std::string sweepText(const SweepTable& table) {
    constexpr std::size_t kWidth = 20;
    const auto padded = [&](const std::string& text) {
        return std::string(text.size() < kWidth ? kWidth - text.size() : 1, ' ') + text;
    };
    std::string text;
    for (const std::string& column : table.columns) text += padded(column);
    text += "\n";
    for (const auto& row : table.rows) {
        for (const float number : row) text += padded(shortestNumberText(number));
        text += "\n";
    }
    return text;
}

nlohmann::ordered_json sweepJson(const SweepTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : table.rows) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < row.size(); ++i) {
            double value = 0;
            const std::string text = shortestNumberText(row[i]);
            std::from_chars(text.data(), text.data() + text.size(), value);
            object[table.columns[i]] = value;
        }
        rows.push_back(std::move(object));
    }
    return rows;
}

std::string sweepCsv(const SweepTable& table) {
    std::string csv;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        csv += (i > 0 ? "," : "") + csvField(table.columns[i]);
    }
    csv += "\r\n";
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            csv += (i > 0 ? "," : "") + shortestNumberText(row[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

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
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string shortestNumberText(float value) {
    char digits[64];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, written.ptr);
}

}  // namespace closewrite
