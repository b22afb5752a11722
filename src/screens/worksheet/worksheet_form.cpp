#include "screens/worksheet/worksheet_form.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/files/worksheet_changes.hpp"
#include "screens/files/worksheet_hold.hpp"

namespace closewrite {

namespace {

struct Label {
    int row;
    int col;
    const char* text;  // UTF-8
};

// The column headings; the items' labels come from the table of items.
constexpr Label kHeadings[] = {
    {6, 4, "SALES COST"},  {6, 22, "SELLER"}, {6, 34, "BUYER"},
    {6, 45, "SALES COST"}, {6, 62, "SELLER"}, {6, 74, "BUYER"},
};

// Left of the title, which starts at column 29: the read-only mark, the changed mark, then the
// worksheet's file name.
constexpr int kReadOnlyMarkCol = 1;
constexpr int kChangedMarkCol = 2;
constexpr int kFileNameCol = 4;
constexpr std::size_t kFileNameWidth = 24;

// The marks of the worksheet's state and the name of its file, over the title bar's blanks: a
// read-only worksheet that has changed shows both marks.
void drawWorksheetMark(Desk& desk) {
    std::string name = worksheetFileName(desk).substr(0, kFileNameWidth);
    name.resize(kFileNameWidth, ' ');
    desk.console.printAt(1, kReadOnlyMarkCol, std::string(1, holdMark(desk)));
    desk.console.printAt(1, kChangedMarkCol, std::string(1, worksheetMark(desk)));
    desk.console.printAt(1, kFileNameCol, name);
}

}  // namespace

void drawWorksheetForm(Desk& desk) {
    Console& console = desk.console;
    desk.fieldColors();
    console.locate(1, 1);
    console.printLine(
        "                            SALES / PURCHASE WORKSHEET                          ");
    drawWorksheetMark(desk);
    console.locate(1, 63);
    console.printLine("DATE:  " + dateText());
    desk.normalColors();
    for (const Label& label : kHeadings) {
        console.locate(label.row, label.col);
        console.printLine(cp437(label.text));
    }
    for (const WorksheetItem& item : worksheetItems()) {
        for (const FormLabel& label : item.labels) {
            if (label.row == 0) continue;
            console.locate(label.row, label.col);
            console.printLine(cp437(label.text));
        }
    }
}

}  // namespace closewrite
