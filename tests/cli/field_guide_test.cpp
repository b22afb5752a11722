// closewrite fields: every field an entry may name, each with the item and screen that really
// enter it and the label that screen shows; the rest of the record apart.
#include "cli/field_guide.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"
#include "cli/cli_fixture.hpp"
#include "model/apply_entry.hpp"
#include "model/worksheet_fields.hpp"
#include "screens/worksheet/command_loop.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;

TEST(FieldGuide, ListsEveryFieldAnEntryMayNameOnce) {
    std::vector<std::string_view> listed;
    for (const FieldPlace& place : fieldPlaces()) listed.push_back(place.field);
    std::vector<std::string_view> enterable = enterableFields();
    std::sort(listed.begin(), listed.end());
    std::sort(enterable.begin(), enterable.end());
    EXPECT_EQ(listed, enterable);
}

// The whole screen as text, each row after the other.
std::string shownText(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= 25; ++row) text += toUtf8(screen.rowText(row)) + "\n";
    return text;
}

// Each screen of the guide opened from the worksheet by its item (or command word): its title
// is there, and every label the guide names on it, up to the guide's own remark in brackets.
TEST(FieldGuide, EachLabelIsOnTheScreenItsItemOpens) {
    std::set<std::pair<std::string_view, std::string_view>> screens;
    for (const FieldPlace& place : fieldPlaces()) screens.insert({place.item, place.screen});
    for (const auto& [item, screen] : screens) {
        CliScenario s;
        if (screen != "worksheet") s.type(std::string(item) + "\r");
        EXPECT_THROW(worksheetCommandLoop(s.program), ScriptExhausted) << item;
        const std::string shown = shownText(s.screen());
        if (screen != "worksheet") {
            EXPECT_NE(shown.find(std::string(screen)), std::string::npos) << item << shown;
        }
        for (const FieldPlace& place : fieldPlaces()) {
            if (place.item != item || place.screen != screen) continue;
            const std::string label(place.label.substr(0, place.label.find(" (")));
            EXPECT_NE(shown.find(label), std::string::npos) << place.field << ": " << shown;
        }
    }
}

TEST(FieldGuide, TheJsonListsTheSameAndTheFiguresTheProgramWorksOut) {
    CliScenario s;
    const testing::CliRun run = s.cli({"fields", "--json"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const nlohmann::json list = nlohmann::json::parse(run.out);
    ASSERT_EQ(list.size(), kWorksheetFieldCount);
    std::size_t i = 0;
    for (const FieldPlace& place : fieldPlaces()) {
        const nlohmann::json& entry = list[i++];
        EXPECT_EQ(entry["name"], place.field);
        EXPECT_EQ(entry["entered"], true);
        EXPECT_EQ(entry["item"], place.item);
        EXPECT_EQ(entry["screen"], place.screen);
        EXPECT_EQ(entry["label"], place.label);
        EXPECT_EQ(entry["type"],
                  findField(place.field)->kind == FieldKind::number ? "number" : "text");
    }
    // The rest are refused by set, each for the reason the list gives.
    for (; i < list.size(); ++i) {
        const std::string name = list[i]["name"];
        EXPECT_EQ(list[i]["entered"], false) << name;
        Worksheet w;
        const EntryOutcome outcome = applyEntry(w, {s.program.titleRates}, name, "1");
        EXPECT_FALSE(outcome.applied()) << name;
        EXPECT_EQ(list[i]["why"] == "worked out by the program", !name.starts_with("spare"))
            << name;
    }
}

}  // namespace
}  // namespace closewrite
