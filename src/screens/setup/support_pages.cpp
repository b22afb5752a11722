/*
 * Shows a fixed set of information pages one after another, each on a cleared screen and held
 * until a key arrives. The text lives in a constant table and supportPages only walks through it,
 * so a page is added or changed in the table alone. There is no way back to an earlier page.
 */
#include "screens/setup/support_pages.hpp"

#include <initializer_list>

#include "screens/ui.hpp"

namespace closewrite {

namespace {

struct PageLine {
    // The screen row, with the text starting in column 1. Rows a page does not name stay blank;
    // row 23 is taken by the key prompt.
    int row;
    const char* text;
};
using Page = std::initializer_list<PageLine>;

// Pages appear in the order listed. The text repeats facts held elsewhere, such as the set-up
// menu's option numbers, the file names and the printer and colour codes, and has to change with
// them. It is printed without the cp437 conversion the menu uses, so keep it to plain ASCII.
const std::initializer_list<Page> kPages = {
    {
        {3, "                           ABOUT CLOSEWRITE  1.45"},
        {6, "   CLOSEWRITE estimates the figures of a home sale while it is negotiated:"},
        {8, "     - the seller's estimated net proceeds,"},
        {9, "     - the buyer's estimated costs and cash required at closing,"},
        {10, "     - the estimated monthly payment with taxes, insurance and fees,"},
        {11, "     - the FHA acquisition figures and mortgage insurance premium,"},
        {12, "     - title insurance from your own rate table,"},
        {13, "     - amortization schedules, on the screen or on paper."},
        {16, "   Every figure is an estimate: confirm it with the lender, the title"},
        {17, "   company and the closing agent before the sale closes."},
        {19, "   The command line does more: schedules, charts, sweeps and scripts,"},
        {20, "   reports and summaries of saved worksheets. closewrite --help tells how."},
    },
    {
        {3, "                              YOUR FILES"},
        {6, "   CLOSEWRITE keeps its files in the directory it was started from:"},
        {8, "     agent.ini    the display mode, the printer type and your name"},
        {9, "     PTITLE.DST   the title insurance rates of option 1"},
        {10, "     *.net        the worksheets you save with F on the worksheet"},
        {13, "   Keep a copy of these files: the worksheets hold your clients' figures."},
        {14, "   Option 2 lists the worksheets saved in the directory."},
    },
    {
        {3, "                           SUPPORT AND PRINTING"},
        {6, "   Printed estimates go to the printer destination you started the"},
        {7, "   program with; see the README for the printer settings."},
        {9, "   Option 4 chooses the printer's control codes: 0 Epson LQ-2500,"},
        {10, "   1 IBM Proprinter, 2 LaserJet. Any other number sends none."},
        {12, "   Option 3 chooses the colours: 1 for a monochrome screen, 0 for colour."},
        {15, "   Report a problem to your office's system administrator together with"},
        {16, "   the worksheet file (*.net) that shows it."},
    },
};

}  // namespace

void supportPages(Ui& ui) {
    Console& console = ui.console;
    for (const Page& page : kPages) {
        ui.normalColors();
        console.cls();
        for (const PageLine& line : page) console.printAt(line.row, 1, line.text);
        console.printAt(23, 1, "                              press ENTER to continue");
        // Polls without a pause until a key is waiting. The poll takes that key, so one key press
        // turns one page.
        while (!console.pollKey()) {
        }
    }
    // Leaves an empty screen behind; the set-up menu draws itself again on its next round.
    ui.normalColors();
    console.cls();
}

}  // namespace closewrite
