/*
 * Draws the one-page loan and closing chart with cairo, as SVG, PDF or PNG bytes or straight into
 * a caller's context. Each route ends in drawPage, which works in points with y growing downward:
 * title, then a left panel (the loan's curves, or the proceeds steps for a seller's chart), then
 * the cost bars on the right. Panels measure their texts first and place the drawing in the room
 * left, so the type options and font size have to be set before measuring. Cairo keeps an error in
 * the context or surface once it occurs, so drawVector and drawPng check after the drawing instead
 * of after each call.
 */
#include "platform/chart/loan_chart.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.hpp"
#include "platform/drawing/cairo_type.hpp"
#include "platform/fonts/named_font.hpp"

namespace closewrite {

namespace {

// Components run from 0 to 1, as cairo_set_source_rgb takes them.
struct Color {
    double r, g, b;
};
constexpr Color kInk{0.1, 0.1, 0.1};
constexpr Color kGrid{0.85, 0.85, 0.85};
constexpr Color kBalance{0.12, 0.38, 0.70};
constexpr Color kInterest{0.85, 0.40, 0.05};
constexpr Color kSellerBar{0.35, 0.55, 0.35};
constexpr Color kBuyerBar{0.55, 0.40, 0.65};

constexpr double kMargin = 36;
constexpr double kTextSize = 9;
constexpr double kAxisTitleSize = 10;
constexpr double kTickGap = 4;  // between a tick label and its axis

// A rectangle on the page, in points.
struct Box {
    // As y grows downward, bottom has to be the larger number for height() to be positive.
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The chart's type, in its two weights.
struct ChartFaces {
    // The functions that call drawPage hold these for the whole drawing, since Page is handed only
    // the bare pointers.
    FontFace regular = namedFontFace(kChartFamily);
    FontFace bold = namedFontFace(kChartFamily, true);
};

// Drawing primitives over one cairo context. Color, line width and dashes are context state that
// stays set until changed, so what one call sets also applies to the next.
class Page : public TypeSetter {
  public:
    Page(cairo_t* cr, const ChartFaces& faces)
        : TypeSetter(cr, faces.regular.get(), faces.bold.get()) {
        cairo_set_font_face(cr, faces.regular.get());
    }

    void color(Color c) { cairo_set_source_rgb(context(), c.r, c.g, c.b); }

    // Moves the origin to (x, y) and turns by -90 degrees, so the text reads upward, centered on y
    // by the alignment 0.5. The save and restore keep the turned coordinates from reaching later
    // drawing.
    void verticalText(const std::string& text, double x, double y) {
        cairo_save(context());
        cairo_translate(context(), x, y);
        cairo_rotate(context(), -std::numbers::pi / 2);
        this->text(text, 0, 0, 0.5);
        cairo_restore(context());
    }

    void line(double x0, double y0, double x1, double y1, double width = 1) {
        cairo_set_line_width(context(), width);
        cairo_move_to(context(), x0, y0);
        cairo_line_to(context(), x1, y1);
        cairo_stroke(context());
    }

    void fill(const Box& box) {
        cairo_rectangle(context(), box.left, box.top, box.width(), box.height());
        cairo_fill(context());
    }

    void dashed(bool on) {
        // Dashes of 5 points with gaps of 3; a count of 0 makes cairo draw solid lines again.
        const double dashes[] = {5, 3};
        cairo_set_dash(context(), dashes, on ? 2 : 0, 0);
    }
};

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most `most` parts.
double tickStep(double range, int most) {
    // A range of 0 or less has no usable logarithm.
    if (range <= 0) return 1;
    // A range of 250000 in at most 6 parts gives rough 41666.7 and power 10000; 10000 and 20000
    // are too small, so the step is 50000 and makes 5 parts.
    const double rough = range / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) return factor * power;
    }
    // Catches rounding in log10 or pow that leaves 10 * power just short of rough.
    return 10 * power;
}

// Whole dollars with thousands separators: tick labels.
std::string tickText(double dollars) {
    // Rounds to whole dollars before turning them into cents, so the cut below removes only zeros.
    // The cut relies on dollarsText ending in a point and two digits.
    std::string text = dollarsText(static_cast<Cents>(std::llround(dollars)) * 100);
    text.erase(text.size() - 3);
    return text;
}

// The balance and the interest paid so far after each year of a schedule, from year 0; the
// last point is at the final payment.
struct YearPoint {
    // In years, with a fraction when the final payment falls within a year; the two amounts are in
    // dollars, not cents.
    double year;
    double balance;
    double interest;
};

std::vector<YearPoint> yearPoints(const std::vector<ScheduleRow>& rows, Cents amount) {
    // Year 0 holds the full amount and no interest. It is there even for an empty schedule, so
    // front() and back() on the result are valid.
    std::vector<YearPoint> points{{0, static_cast<double>(amount) / 100, 0}};
    Cents interest = 0;
    for (const ScheduleRow& row : rows) {
        interest += row.interest;
        // With rows numbered 1 to 30, points are added at 12, 24 and 30, that is years 1, 2 and
        // 2.5. A last row that also completes a year adds one point, not two. The address
        // comparison needs the loop to go by reference.
        if (row.number % 12 == 0 || &row == &rows.back()) {
            points.push_back({row.number / 12.0, static_cast<double>(row.balance) / 100,
                              static_cast<double>(interest) / 100});
        }
    }
    return points;
}

// One schedule's points; the dashes and the suffix tell the schedule with extra payments from the
// plain one in the plot and the legend.
struct Series {
    std::vector<YearPoint> points;
    bool dashed;
    std::string suffix;
};

// Draws one amount of the series, chosen by the member pointer, so balance and interest share this
// code. years and top are the values at the ends of the axes and must be above 0, as both are
// divided by.
void drawCurve(Page& page, const Series& series, const Box& plot, double years, double top,
               double YearPoint::*value, Color color) {
    cairo_t* cr = page.context();
    page.color(color);
    page.dashed(series.dashed);
    cairo_set_line_width(cr, 1.8);
    for (const YearPoint& point : series.points) {
        // Year 15 on a 30-year axis falls halfway across; a balance of 200000 on an axis to 250000
        // stands at 0.8 of the height, subtracted from the bottom because y grows downward.
        const double x = plot.left + point.year / years * plot.width();
        const double y = plot.bottom - point.*value / top * plot.height();
        if (&point == &series.points.front()) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
    // Otherwise the dashes would carry over to the next lines drawn.
    page.dashed(false);
}

// Takes two rows per series, each kTextSize + 4 high, with the first baseline at top.
// drawLoanPanel reserves legendHeight by the same sum, so the two have to change together.
void drawLegend(Page& page, const std::vector<Series>& series, double left, double top) {
    page.font(kTextSize);
    double y = top;
    for (const Series& s : series) {
        for (const auto& [name, color] :
             {std::pair{"Balance", kBalance}, std::pair{"Interest paid to date", kInterest}}) {
            page.color(color);
            page.dashed(s.dashed);
            // Three points above the baseline, the sample line runs beside the middle of the
            // letters.
            page.line(left, y - 3, left + 24, y - 3, 1.8);
            page.dashed(false);
            page.color(kInk);
            page.text(std::string(name) + s.suffix, left + 30, y);
            y += kTextSize + 4;
        }
    }
}

void drawLoanPanel(Page& page, const LoanChart& chart, const Box& panel) {
    page.color(kInk);
    page.font(12, true);
    page.text("The loan over its life", panel.left, panel.top + 12);
    // Without a schedule there is nothing to scale, so the panel keeps its heading and shows a
    // message in its middle.
    if (chart.schedule.empty()) {
        page.font(14);
        page.text("No loan", (panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2, 0.5);
        return;
    }

    std::vector<Series> series{{yearPoints(chart.schedule, chart.loanAmount), false, ""}};
    if (!chart.withExtra.empty()) {
        series.push_back({yearPoints(chart.withExtra, chart.loanAmount), true, " with extra"});
    }
    double highest = 0;
    // Starting at 1 gives a loan paid off within a year an axis of a full year.
    double years = 1;
    for (const Series& s : series) {
        // Both schedules and both amounts go into one maximum, so that all curves share the same
        // axes.
        for (const YearPoint& p : s.points) highest = std::max({highest, p.balance, p.interest});
        years = std::max(years, s.points.back().year);
    }
    // A highest amount of 230000 gives a step of 50000 and, rounded up to a whole step, a top of
    // 250000. Taking at least one step keeps top above 0 when all amounts are 0.
    const double yStep = tickStep(highest, 6);
    const double top = std::max(yStep, std::ceil(highest / yStep) * yStep);
    // Year labels are printed as whole numbers, so a step below 1 would repeat them. A loan of 2.5
    // years would get steps of 0.5; with the minimum of 1 the axis runs to 3.
    const double xStep = std::max(1.0, tickStep(years, 8));
    const double right = std::ceil(years / xStep) * xStep;

    const double legendHeight = static_cast<double>(series.size()) * 2 * (kTextSize + 4);
    // The axis title stands in a band of its own at the left; the tick labels, right-aligned
    // against the axis, start beyond it however wide the largest is.
    page.font(kTextSize);
    double labelWidth = 0;
    // The half step of slack keeps the top label when repeated addition lands slightly above top.
    // The grid loops below use the same bound, so the labels measured here are the ones drawn.
    for (double v = 0; v <= top + yStep / 2; v += yStep) {
        labelWidth = std::max(labelWidth, page.textWidth(tickText(v)));
    }
    const double titleBand = 8 + kAxisTitleSize * 0.25 + 2;  // its baseline, descent and a gap
    // The title band is 12.5 points wide, so the minimum of 62 holds labels up to 45.5 wide; wider
    // ones push the axis to the right.
    const double left = std::max(62.0, titleBand + labelWidth + kTickGap);
    // The insets leave 30 points above for the heading and 44 below for the year labels and axis
    // title, besides the legend.
    const Box plot{panel.left + left, panel.top + 30, panel.right - 8,
                   panel.bottom - 44 - legendHeight};

    // The grid goes first, so the axes and curves lie over it.
    for (double v = 0; v <= top + yStep / 2; v += yStep) {
        const double y = plot.bottom - v / top * plot.height();
        page.color(kGrid);
        page.line(plot.left, y, plot.right, y, 0.6);
        page.color(kInk);
        page.text(tickText(v), plot.left - kTickGap, y + 3, 1);
    }
    for (double v = 0; v <= right + xStep / 2; v += xStep) {
        const double x = plot.left + v / right * plot.width();
        page.color(kGrid);
        page.line(x, plot.top, x, plot.bottom, 0.6);
        page.color(kInk);
        page.text(std::to_string(static_cast<int>(std::lround(v))), x, plot.bottom + 12, 0.5);
    }
    page.color(kInk);
    page.line(plot.left, plot.bottom, plot.right, plot.bottom);
    page.line(plot.left, plot.top, plot.left, plot.bottom);
    page.font(kAxisTitleSize);
    page.text("Years", (plot.left + plot.right) / 2, plot.bottom + 28, 0.5);
    // The 8 here is the baseline that titleBand counts on.
    page.verticalText("Dollars", panel.left + 8, (plot.top + plot.bottom) / 2);

    for (const Series& s : series) {
        drawCurve(page, s, plot, right, top, &YearPoint::balance, kBalance);
        drawCurve(page, s, plot, right, top, &YearPoint::interest, kInterest);
    }
    drawLegend(page, series, plot.left, plot.bottom + 46);
}

// The costs to draw: none of 0, the largest first.
std::vector<ChartCost> barsOf(const std::vector<ChartCost>& costs) {
    std::vector<ChartCost> bars;
    std::copy_if(costs.begin(), costs.end(), std::back_inserter(bars),
                 [](const ChartCost& cost) { return cost.amount != 0; });
    // Stable, so equal amounts keep the order they came in. The comparison is signed, which puts
    // negative amounts last.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ChartCost& a, const ChartCost& b) { return a.amount > b.amount; });
    return bars;
}

// One party's block in the closing panel: heading, bars, and the result line below them.
struct BarGroup {
    std::string heading;
    std::vector<ChartCost> bars;
    std::string result;
    Color color;
};

// The parties' groups of bars the chart shows, the seller's first.
std::vector<BarGroup> closingGroups(const LoanChart& chart) {
    // A chart for one party leaves out the other's group; any other value of party gives both. The
    // result therefore has at least one group, which keeps the row count in drawClosingPanel above
    // 0.
    std::vector<BarGroup> groups;
    if (chart.party != ChartParty::buyer) {
        groups.push_back({"Seller's costs", barsOf(chart.sellerCosts),
                          "Seller's net proceeds: " + dollarsText(chart.sellersNetProceeds),
                          kSellerBar});
    }
    if (chart.party != ChartParty::seller) {
        groups.push_back({"Buyer's costs", barsOf(chart.buyerCosts),
                          "Buyer's cash at closing: " + dollarsText(chart.buyersCashAtClosing),
                          kBuyerBar});
    }
    return groups;
}

void drawClosingPanel(Page& page, const LoanChart& chart, const Box& panel) {
    page.color(kInk);
    page.font(12, true);
    page.text("The money at closing", panel.left, panel.top + 12);

    const std::vector<BarGroup> groups = closingGroups(chart);
    std::size_t lines = 0;
    // Five seller bars and ten buyer bars make 8 + 13 = 21 rows.
    for (const BarGroup& group : groups) lines += group.bars.size() + 3;  // heading, result, gap
    const double available = panel.height() - 28;
    // Rows are 15 points high until they no longer fit, then shrink to share the height. The type
    // follows once a row is below about 11.5 points: a row of 10 gives a size of 7.8.
    const double row = std::min(15.0, available / static_cast<double>(lines));
    const double size = std::min(kTextSize, row * 0.78);

    page.font(size);
    // Both groups are measured together, so their bars start at the same x and have the same room.
    double labelWidth = 0, amountWidth = 0;
    for (const BarGroup& group : groups) {
        for (const ChartCost& bar : group.bars) {
            labelWidth = std::max(labelWidth, page.textWidth(bar.label));
            amountWidth = std::max(amountWidth, page.textWidth(dollarsText(bar.amount)));
        }
    }
    const double barLeft = panel.left + labelWidth + 6;
    // Long labels could leave no room, or less than none; the bars keep a span of 20 points
    // regardless.
    const double barSpan = std::max(20.0, panel.right - barLeft - amountWidth - 6);

    double y = panel.top + 28;
    for (const BarGroup& group : groups) {
        page.color(kInk);
        page.font(size + 1, true);
        page.text(group.heading, panel.left, y + row * 0.75);
        y += row;
        page.font(size);
        // Each party's bars to its own scale: a seller's loan payoff would dwarf the buyer's fees.
        Cents largest = 1;
        // Lengths go by absolute value, so a negative amount also draws to the right and only its
        // text shows the sign. The starting value of 1 keeps the division below from being by 0.
        for (const ChartCost& bar : group.bars) largest = std::max(largest, std::abs(bar.amount));
        for (const ChartCost& bar : group.bars) {
            const double length =
                barSpan * static_cast<double>(std::abs(bar.amount)) / static_cast<double>(largest);
            page.color(group.color);
            // Bars fill the middle 76% of the row, leaving gaps between them, and are at least
            // half a point wide so a tiny cost still shows.
            page.fill({barLeft, y + row * 0.12, barLeft + std::max(length, 0.5), y + row * 0.88});
            page.color(kInk);
            page.text(bar.label, barLeft - 4, y + row * 0.72, 1);
            page.text(dollarsText(bar.amount), barLeft + length + 4, y + row * 0.72);
            y += row;
        }
        page.font(size + 1, true);
        page.text(group.result, panel.left, y + row * 0.8);
        // One row for the result and one as a gap, which with the heading makes the 3 counted
        // above.
        y += 2 * row;
    }
}

// The seller's way from the sale price to the net proceeds, as the seller's estimate adds it
// up: the price, less the seller's costs, plus the credits, each step a bar from where the last
// one ended, and the net proceeds from 0.
void drawProceedsPanel(Page& page, const LoanChart& chart, const Box& panel) {
    page.color(kInk);
    page.font(12, true);
    page.text("From the sale price to the net proceeds", panel.left, panel.top + 12);

    // Amounts stay in cents here, as the bars need only their ratios.
    const double price = static_cast<double>(chart.salePrice);
    const double afterCosts = price - static_cast<double>(chart.totalSellersCost);
    const double net = static_cast<double>(chart.sellersNetProceeds);
    struct Step {
        std::string label;
        std::string amount;
        double from, to;
        Color color;
    };
    // With a price of 200,000, costs of 15,000 and credits of 1,000, the bars run 0 to 200,000,
    // back to 185,000, then up to 186,000. The last bar takes the chart's own net proceeds instead
    // of the sum worked out here, so it ends level with the third only when the chart's figures
    // agree.
    const Step steps[] = {
        {"Contract sales price", dollarsText(chart.salePrice), 0, price, kBalance},
        {"Less: seller's costs", dollarsText(-chart.totalSellersCost), price, afterCosts,
         kInterest},
        {"Credits", dollarsText(chart.sellerCredits), afterCosts,
         afterCosts + static_cast<double>(chart.sellerCredits), kBalance},
        {"Estimated net proceeds", dollarsText(chart.sellersNetProceeds), 0, net, kSellerBar},
    };
    // Both start at 0, so 0 lies within the scale and the line marking it can be placed.
    double low = 0, high = 0;
    for (const Step& step : steps) low = std::min({low, step.from, step.to});
    for (const Step& step : steps) high = std::max({high, step.from, step.to});

    page.font(kAxisTitleSize);
    double labelWidth = 0, amountWidth = 0;
    for (const Step& step : steps) {
        labelWidth = std::max(labelWidth, page.textWidth(step.label));
        amountWidth = std::max(amountWidth, page.textWidth(step.amount));
    }
    // The amounts stand right of the bars, or left of a bar that goes below 0.
    const double left = panel.left + labelWidth + 8 + (low < 0 ? amountWidth + 4 : 0);
    const double span = std::max(20.0, panel.right - left - amountWidth - 8);
    // At least 1, so that xOf does not divide by 0 when every amount is 0.
    const double range = std::max(high - low, 1.0);
    const auto xOf = [&](double amount) { return left + (amount - low) / range * span; };
    constexpr double kStep = 44;
    double y = panel.top + 40;
    for (const Step& step : steps) {
        // A step that takes away has its end left of its start, so the edges are put in order
        // first.
        const double x0 = xOf(std::min(step.from, step.to));
        const double x1 = xOf(std::max(step.from, step.to));
        page.color(step.color);
        page.fill({x0, y, std::max(x1, x0 + 0.5), y + kStep * 0.55});
        page.color(kInk);
        const double baseline = y + kStep * 0.55 * 0.5 + kAxisTitleSize * 0.35;
        page.text(step.label, panel.left, baseline);
        // Left of the bar only when it falls and ends below 0; low is then negative too, so left
        // has already made room for the text.
        if (step.to < 0 && step.to < step.from) {
            page.text(step.amount, x0 - 4, baseline, 1);
        } else {
            page.text(step.amount, x1 + 4, baseline);
        }
        y += kStep;
    }
    // Where 0 stands, under the bars.
    page.color(kInk);
    // After the loop y is one step past the last bar's top; taking off 0.45 of a step, the gap
    // between bars, ends the line at that bar's lower edge.
    page.line(xOf(0), panel.top + 32, xOf(0), y - kStep * 0.45, 0.8);
}

// The same type on every surface, whatever fonts earlier drawings in the process left cached:
// unhinted outlines, metrics that scale linearly.
void useTypeOptions(cairo_t* cr) {
    std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Cairo copies the options, so releasing them on return does not affect the context.
    cairo_set_font_options(cr, options.get());
}

void drawPage(cairo_t* cr, const LoanChart& chart, const ChartFaces& faces) {
    // Has to come before any text is measured, since the panels lay themselves out from text
    // widths.
    useTypeOptions(cr);
    Page page(cr, faces);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    page.color(kInk);
    page.font(15, true);
    page.text(chart.title, kChartWidthPoints / 2, kMargin + 8, 0.5);
    if (!chart.subtitle.empty()) {
        page.font(10);
        page.text(chart.subtitle, kChartWidthPoints / 2, kMargin + 24, 0.5);
    }
    // The subtitle's room is kept even when there is none, so the panels stay in the same place.
    const double top = kMargin + 40;
    const double bottom = kChartHeightPoints - kMargin;
    // The left panel gets the larger share; 12 points on each side of the dividing line make a gap
    // of 24.
    const double middle = kChartWidthPoints * 0.54;
    const Box left{kMargin, top, middle - 12, bottom};
    if (chart.party == ChartParty::seller) {
        drawProceedsPanel(page, chart, left);
    } else {
        drawLoanPanel(page, chart, left);
    }
    drawClosingPanel(page, chart, {middle + 12, top, kChartWidthPoints - kMargin, bottom});
}

// Turns a cairo status into an exception and does not return, so callers need no path after it.
[[noreturn]] void cannotDraw(cairo_status_t status) {
    // Out of memory is the one failure the program reports the same wherever it happens.
    if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    throw Failure(FailureKind::other,
                  std::string("the chart cannot be drawn: ") + cairo_status_to_string(status));
}

// Pass a null cr once the context is gone, to check the surface alone. The context goes first
// because a drawing error is recorded there.
void check(cairo_surface_t* surface, cairo_t* cr) {
    if (cr != nullptr && cairo_status(cr) != CAIRO_STATUS_SUCCESS) cannotDraw(cairo_status(cr));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cannotDraw(cairo_surface_status(surface));
    }
}

std::string drawVector(const LoanChart& chart, ChartFormat format, const ChartFaces& faces) {
    // Declared before the surface so that it is destroyed after it: the surface holds its address
    // for as long as it can write.
    std::string bytes;
    CairoSurface surface(format == ChartFormat::svg
                             ? cairo_svg_surface_create_for_stream(
                                   appendToString, &bytes, kChartWidthPoints, kChartHeightPoints)
                             : cairo_pdf_surface_create_for_stream(
                                   appendToString, &bytes, kChartWidthPoints, kChartHeightPoints));
    if (format == ChartFormat::svg) {
        // Gives the SVG's size in points, the unit that PDF surfaces use already.
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
    }
    {
        // The inner scope releases the context before the surface is finished.
        CairoContext cr(cairo_create(surface.get()));
        drawPage(cr.get(), chart, faces);
        cairo_show_page(cr.get());
        check(surface.get(), cr.get());
    }
    // Finishing writes out what the surface still holds, such as the end of a PDF, so bytes is
    // complete only after it. A failure in that writing shows in the surface's status, hence the
    // second check.
    cairo_surface_finish(surface.get());
    check(surface.get(), nullptr);
    return bytes;
}

// The image as a PNG of 8-bit RGB. libpng's fast setting rather than cairo's own writer: the
// page's 2.1 million pixels take cairo's compression most of a tenth of a second.
std::string pngOf(cairo_surface_t* surface) {
    // Cairo requires a flush before the pixels are read directly, so that pending drawing reaches
    // them.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The cast comes first so that the whole product is worked out in std::size_t, not int.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may exceed four bytes per pixel times the width.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (std::ptrdiff_t x = 0; x < width; ++x) {
            std::uint32_t pixel;  // 0xXXRRGGBB in native order
            // Copying avoids assumptions about alignment, and shifting the value gives the same
            // channels in either byte order: 0x00D96614 becomes D9, 66, 14.
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            out[3 * x] = static_cast<unsigned char>(pixel >> 16);
            out[3 * x + 1] = static_cast<unsigned char>(pixel >> 8);
            out[3 * x + 2] = static_cast<unsigned char>(pixel);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The macro gives an upper bound for the encoded size, so the write has room; size then
    // returns the true length and the string is cut to it.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = bytes.size();
    // The stride of 0 tells libpng that the rows are packed, as rgb holds them.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        throw Failure(FailureKind::other,
                      std::string("the chart cannot be drawn: ") + image.message);
    }
    png_image_free(&image);
    bytes.resize(size);
    return bytes;
}

std::string drawPng(const LoanChart& chart, const ChartFaces& faces) {
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kChartPngWidth, kChartPngHeight));
    // If the surface could not be created, the context starts in an error state and drawing does
    // nothing; the check below reports it before pngOf reads any pixels.
    CairoContext cr(cairo_create(surface.get()));
    // Scales points to pixels, so drawPage uses the same coordinates as for SVG and PDF.
    cairo_scale(cr.get(), kChartPngWidth / kChartWidthPoints, kChartPngHeight / kChartHeightPoints);
    drawPage(cr.get(), chart, faces);
    check(surface.get(), cr.get());
    return pngOf(surface.get());
}

}  // namespace

std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    // Folds ASCII letters only, independent of the locale: "loan.PNG" gives png. A name without an
    // extension matches nothing below.
    for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ending == ".svg") return ChartFormat::svg;
    if (ending == ".png") return ChartFormat::png;
    if (ending == ".pdf") return ChartFormat::pdf;
    return std::nullopt;
}

void drawChartPage(cairo_t* cr, const LoanChart& chart) {
    const ChartFaces faces;
    // Draws in points under the caller's current transformation, then gives back the caller's
    // color, font and dash settings. Showing the page is left to the caller, and a cairo error
    // stays in cr.
    cairo_save(cr);
    drawPage(cr, chart, faces);
    cairo_restore(cr);
}

std::string drawChart(const LoanChart& chart, ChartFormat format) {
    const ChartFaces faces;
    // Both branches throw std::bad_alloc when cairo runs out of memory and Failure for its other
    // errors, so a returned string is a complete image.
    return format == ChartFormat::png ? drawPng(chart, faces) : drawVector(chart, format, faces);
}

}  // namespace closewrite
