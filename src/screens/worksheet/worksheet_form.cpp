#include "screens/worksheet/worksheet_form.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "screens/desk.hpp"
#include "screens/files/worksheet_changes.hpp"

namespace closewrite {

namespace {

struct Label {
    int row;
    int col;
    const char* text;  // UTF-8
};

constexpr Label kLabels[] = {
    {2, 1, "1►BUYER "},
    {2, 40, "2►SELLER"},
    {3, 1, "3►PROPERTY"},
    {4, 1, "5►SALES PRICE:"},
    {4, 29, "6►DOWN PAYMENT"},
    {4, 56, "7►LOAN AMOUNT"},
    {5, 1, "8►RATE %"},
    {5, 18, "8►TERM  "},
    {3, 46, "4►Loan Type: _ 1►Conv  2►FHA  3►VA"},
    {5, 37, "9►PMI/MIP/VA FEE FINANCED (Y/N)  _  %    "},
    {6, 4, "SALES COST"},
    {6, 22, "SELLER"},
    {6, 34, "BUYER"},
    {6, 45, "SALES COST"},
    {6, 62, "SELLER"},
    {6, 74, "BUYER"},
    {7, 1, "10►BROKERAGE %"},
    {8, 1, "11►LEGAL FEE'S...."},
    {9, 1, "12►SURVEY* ......."},
    {10, 1, "13►DIS-POINTS"},
    {11, 1, "14►LOAN ORIG*%    "},
    {12, 1, "15►LOAN BALANCE..."},
    {13, 1, "16►PMI/MIP ESCROW "},
    {14, 1, "17►INSPECTIONS    "},
    {15, 1, "18►TAX ESCROW....."},
    {16, 1, "19►TITLE INS.*    "},
    {7, 42, "20►HZD Ins. ESCROW"},
    {8, 42, "21►TRANSFER FEE..."},
    {9, 42, "22►OTHER ESCROW..."},
    {10, 42, "23►OTHER.........."},
    {11, 42, "24►OTHER.........."},
    {12, 42, "25►CREDIT REPORT* "},
    {13, 42, "26►RECORDING FEE* "},
    {14, 42, "27►PMI/MIP/VA     "},
    {15, 42, "28►APPRAISAL* ...."},
    {16, 42, "29►WARRANTY......."},
    {18, 1, "31►LESS CREDITS         $"},
    {18, 42, "30►LESS: EARNEST MONEY   $"},
    {21, 1, "32►Fee* "},
};

// Left of the title, which starts at column 29: the mark cell, then the worksheet's file name.
constexpr int kMarkCol = 2;
constexpr int kFileNameCol = 4;
constexpr std::size_t kFileNameWidth = 24;

// The mark of the worksheet's state and the name of its file, over the title bar's blanks.
void drawWorksheetMark(Desk& desk) {
    std::string name = worksheetFileName(desk).substr(0, kFileNameWidth);
    name.resize(kFileNameWidth, ' ');
    desk.console.printAt(1, kMarkCol, std::string(1, worksheetMark(desk)));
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
    for (const Label& label : kLabels) {
        console.locate(label.row, label.col);
        console.printLine(cp437(label.text));
    }
}

}  // namespace closewrite
