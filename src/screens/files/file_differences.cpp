/*
 * Tells the user in one screen line how two contents of a net-sheet file differ. Both texts are
 * parsed into worksheets of their own and compared field by field, so a change in layout alone
 * gives no difference. The list is then fitted to the width, giving up the second field before the
 * first is shortened.
 */
#include "screens/files/file_differences.hpp"

#include "base/number_text.hpp"
#include "model/net_sheet_format.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

namespace {

// The comparison runs on this text, so two numbers that print alike count as equal.
std::string storedValue(const Worksheet& w, const WorksheetField& field) {
    if (field.kind == FieldKind::number) return numberText(numberOf(w, field));
    return "\"" + textOf(w, field) + "\"";
}

std::string differenceText(const FieldDifference& difference) {
    return std::string(difference.name) + ": " + difference.before + " -> " + difference.after;
}

// A text cut to `width` columns, "..." in place of what does not fit.
std::string cutTo(std::string text, std::size_t width) {
    if (text.size() <= width) return text;
    // Three columns would hold nothing but the dots, and below three the subtraction would wrap
    // round.
    if (width <= 3) return text.substr(0, width);
    return text.substr(0, width - 3) + "...";
}

}  // namespace

std::vector<FieldDifference> netSheetDifferences(const std::string& before,
                                                 const std::string& after) {
    Worksheet was;
    Worksheet is;
    readNetSheetText(before, was);
    readNetSheetText(after, is);
    std::vector<FieldDifference> differences;
    for (const WorksheetField& field : kWorksheetFields) {
        if (!field.inFile() || field.writtenEmpty) continue;
        std::string then = storedValue(was, field);
        std::string now = storedValue(is, field);
        if (then != now) differences.push_back({field.name, std::move(then), std::move(now)});
    }
    return differences;
}

std::string differencesLine(const std::string& before, const std::string& after,
                            std::size_t width) {
    if (netSheetCutShort(after)) return cutTo("The file on disk now ends early", width);
    const std::vector<FieldDifference> differences = netSheetDifferences(before, after);
    if (differences.empty()) return cutTo("No field changed, only the way it is written", width);
    const auto more = [&](std::size_t shown) {
        const std::size_t left = differences.size() - shown;
        return left == 0 ? std::string() : " and " + std::to_string(left) + " more";
    };
    const std::string first = differenceText(differences[0]);
    if (differences.size() >= 2) {
        std::string two = first + ", " + differenceText(differences[1]) + more(2);
        if (two.size() <= width) return two;
    }
    // With five differences and no room for two, the tail is " and 4 more", 11 characters: at a
    // width of 69 the first field is cut to 58, and the count stays readable.
    const std::string tail = more(1);
    if (tail.size() >= width) return cutTo(first, width);
    return cutTo(first, width - tail.size()) + tail;
}

}  // namespace closewrite
