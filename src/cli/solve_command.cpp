/*
 * Finds the sale price that meets a goal for one saved worksheet and words the outcome.
 * solvedPrice opens the file, has solveSalePrice search it, and either throws a CliError naming
 * the nearest price or saves the solved worksheet, when an output is named, and returns the
 * solution. solvedText and solvedJson work from that returned solution, so the figures printed and
 * the file saved come from the same solved worksheet.
 */
#include "cli/solve_command.hpp"

#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/summary_output.hpp"
#include "cli/worksheet_commands.hpp"
#include "model/cents.hpp"

namespace closewrite {

namespace {

constexpr std::size_t kLabelWidth = 26;
constexpr std::size_t kNumberWidth = 12;

// Dollars and cents with thousands separators, without the dollar sign: "812,344.10".
std::string amountText(Cents cents) {
    std::string text = dollarsText(cents);
    // The text must hold a dollar sign: without one find gives npos and erase throws
    // std::out_of_range.
    text.erase(text.find('$'), 1);
    return text;
}

struct GoalWords {
    const char* label;    // before the amount in the output
    const char* refusal;  // "no sale price gives ..."
    const char* nearest;  // "; the most is" or "; the least is"
};

GoalWords wordsOf(PriceGoal goal) {
    switch (goal) {
        case PriceGoal::netProceeds:
            return {"Net proceeds at least", "net proceeds of ", "the most"};
        case PriceGoal::cashAtClosing:
            return {"Cash at closing at most", "cash at closing of at most ", "the least"};
        case PriceGoal::monthlyPayment:
            break;
    }
    return {"Monthly payment at most", "a monthly payment of at most ", "the least"};
}

// The label may not be longer than kLabelWidth, as the unsigned subtraction would wrap. A number
// of 9 characters gets 3 blanks in front; one wider than kNumberWidth is kept whole.
std::string line(const std::string& label, Cents cents) {
    std::string number = centsText(cents);
    if (number.size() < kNumberWidth) number.insert(0, kNumberWidth - number.size(), ' ');
    return label + std::string(kLabelWidth - label.size(), ' ') + number + "\n";
}

// The price a goal no price meets comes nearest at; at the lowest or the highest price asked it
// says so, as the figure would only get better beyond it.
std::string nearestPriceText(const CliArguments& line, const PriceSolution& solution) {
    std::string text = amountText(solution.price);
    const bool lowest = solution.price == solution.lowest;
    if (!lowest && solution.price != solution.highest) return text;
    // A price that is both the lowest and the highest is called the lowest.
    text += lowest ? " (the lowest " : " (the highest ";
    if (line.roundCents) return text + "multiple of " + amountText(*line.roundCents) + ")";
    return text + "sale price)";
}

}  // namespace

PriceSolution solvedPrice(const CliArguments& line, const TitleRateTable& rates) {
    const std::string& file = line.files.front();
    // Done before the worksheet is opened, so a refused output name costs no search.
    if (!line.output.empty()) refuseOutputOverInput(line.output, file);
    const Worksheet opened = openSavedWorksheet(file, rates);
    PriceSolution solution;
    try {
        // Without a round amount the step is 1, so every whole cent is a multiple of it.
        solution =
            solveSalePrice(opened, rates, line.goal, line.goalCents, line.roundCents.value_or(1));
    } catch (const Failure& failure) {
        throw CliError(kCliBadFile, file + ": " + failure.what());
    }
    if (!solution.reached) {
        const GoalWords words = wordsOf(line.goal);
        // Unless the solution is proven the message says "found is", claiming no more than the
        // search showed.
        throw CliError(kCliBadFile, std::string("no sale price gives ") + words.refusal +
                                        amountText(line.goalCents) + "; " + words.nearest +
                                        (solution.proven ? " is " : " found is ") +
                                        amountText(solution.figure) + " at " +
                                        nearestPriceText(line, solution));
    }
    // Comes after the goal check, so a goal that no price meets leaves the output file unwritten.
    if (!line.output.empty()) {
        writeWorksheetFile(line.output, worksheetToSave(solution.worksheet, rates), line.force);
    }
    return solution;
}

std::string solvedText(const CliArguments& line, const PriceSolution& solution) {
    // The parameter named line hides the function of that name, so the calls here must be
    // qualified.
    std::string text = ::closewrite::line("Sale price to ask", solution.price);
    if (line.roundCents) text += ::closewrite::line("In multiples of", *line.roundCents);
    return text + ::closewrite::line(wordsOf(line.goal).label, line.goalCents) + "\n" +
           summaryText(solution.worksheet.reopened);
}

nlohmann::ordered_json solvedJson(const PriceSolution& solution) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["salePrice"] = static_cast<double>(solution.price) / 100;
    object["summary"] = summaryJson(solution.worksheet.reopened);
    return object;
}

}  // namespace closewrite
