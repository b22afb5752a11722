// The detail screens' steps as the screens and applyEntry walk them: each list belongs to an item
// that opens a screen, every field it reads is one applyEntry takes, and the pass ends with what
// it works out.
#include "model/detail_steps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/apply_entry.hpp"
#include "model/worksheet_fields.hpp"
#include "model/worksheet_items.hpp"

namespace closewrite {
namespace {

TEST(DetailSteps, EachScreenBelongsToAScreenItemAndReadsFieldsApplyEntryTakes) {
    const auto fields = enterableFields();
    ASSERT_EQ(detailScreens().size(), 9u);
    for (const DetailScreen& screen : detailScreens()) {
        SCOPED_TRACE("item " + std::to_string(screen.item));
        ASSERT_NE(worksheetItem(screen.item), nullptr);
        EXPECT_EQ(worksheetItem(screen.item)->form, ItemForm::screen);
        EXPECT_EQ(detailScreen(screen.item), &screen);
        ASSERT_FALSE(screen.steps.empty());
        EXPECT_EQ(screen.steps.back().kind, DetailStep::Kind::effect);
        for (const DetailStep& step : screen.steps) {
            if (step.kind == DetailStep::Kind::effect) {
                EXPECT_NE(step.effect, nullptr);
                continue;
            }
            EXPECT_GT(step.row, 0);
            const std::string_view name =
                step.number != nullptr ? fieldName(step.number) : fieldName(step.text);
            EXPECT_NE(std::find(fields.begin(), fields.end(), name), fields.end()) << name;
            // The screens work out a rate's amount as it is read, with the step's effect.
            EXPECT_EQ(step.kind == DetailStep::Kind::rate, step.effect != nullptr) << name;
        }
    }
    EXPECT_EQ(detailScreen(19), nullptr);
}

}  // namespace
}  // namespace closewrite
