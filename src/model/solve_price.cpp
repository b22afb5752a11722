#include "model/solve_price.hpp"

// How the search finds the true lowest (or highest) price, not merely a crossing.
//
// The prices asked are those the saved worksheet holds as they are (priceHeldAsShown), so the
// sale price the figures are worked on is known exactly at every one of them. The saved file
// keeps seven significant digits of each number and the summary recalculates from those. Apart
// from a few comparisons (the "selectors": the FHA minimum down payment's 50,000, the title
// premium's band edges and its 10,000,000 limit, and a loan above 0 for the payment), every
// figure is made of sums and of products of the price or the loan with the worksheet's fixed
// percents, each rounded. So on a run of prices where the selectors stay the same, each amount
// is a straight line in the price plus its roundings, and each rounding of a single is at most
// 2^-24 of the value rounded. What the search knows of a figure on such a run, both ways:
//
// - The figure is the one rounding of the sum of its terms (the seller's credits less the
//   seller's costs plus the price, for one), and that rounding and the cents it is shown to
//   only ever keep the order of what they round. So what bounds the sum bounds the figure.
// - The sum strays from the straight line through its values at the run's ends by at most twice
//   the roundings it can hold, worked out from the magnitudes at the ends. That bounds it on a
//   long run.
// - The column total is worked out by the totals themselves (model/totals), on each amount at
//   the least and at the most it can be within the run, as adding keeps order too: an amount
//   that does not follow the price is known exactly, the brokerage that follows the price as
//   item 5 works it out keeps order with the price, and an amount the recalculation works out
//   from the loan strays from its own line by its few roundings only. That bounds a figure whose
//   total sits at a large amount, whose roundings a straight line would have to allow for.
// - At one price inside a run, the brokerage is worked out exactly, as item 5 and the file give
//   it, and each other amount from its line at that price; the total then by the totals. That
//   tells almost every price of a short run from the goal without working the worksheet out,
//   even where the figure barely follows the price and the brokerage's seven digits make it
//   step about.
//
// The search cuts the range in halves, lowest half first for the net proceeds (highest first
// for the others). A run is passed over whole only when (1) no selector's edge lies within the
// roundings of the values its quantity (the sale price, the loan) takes at the two ends, and (2)
// the bounds show that no price in it meets the goal. Every other run is cut again, down to runs
// of a few dozen prices, whose prices are looked at one by one: each is worked out unless its
// bound shows it cannot meet the goal. A price is only ever passed over by such a proof, so the
// first one found in the search's order that meets the goal is the answer. For a goal no price
// meets, the same cutting with the bounds finds the best figure (passing over runs whose bound
// cannot beat the best found so far), and a second search finds the lowest price that gives it.
//
// A price at which a figure cannot be worked out (a number beyond the float range) is no answer.
// On a run without selectors the quantities that grow too large grow with the distance from a
// price, so the prices that can be worked out lie together: a run whose ends and middle all fail
// is taken to fail throughout, and one with a failing end is cut until its edge is found.
//
// What the search assumes of the arithmetic (which terms make each figure, which amounts stay as
// they are, that the totals are the totals of the item table's amounts, the brokerage as item 5
// works it out) is checked at every price it works out; a price that disagrees ends the search
// with a failure rather than an answer the arithmetic does not bear out.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "model/apply_entry.hpp"
#include "model/codes.hpp"
#include "model/net_sheet_format.hpp"
#include "model/payment.hpp"
#include "model/recalculate.hpp"
#include "model/totals.hpp"
#include "model/worksheet_fields.hpp"
#include "model/worksheet_items.hpp"

namespace closewrite {

namespace {

using W = Worksheet;

constexpr long double kSingleRounding = 0x1p-24L;  // of a value, at most
// The roundings are bounded from the magnitudes at a run's ends; those inside it are no larger but
// for the roundings themselves, which this margin (and the long double arithmetic) takes up.
constexpr long double kSafety = 1.05L;
// The digits the file keeps of a number (numberText).
constexpr int kStoredDigits = 7;
// The loan's chain of operations from the price: the FHA minimum down payment, the base loan,
// the fee and the loan, each rounded once.
constexpr long double kLoanRoundings = 6;
// The totals add the amounts in pairs, the pairs in groups and the groups in turn, rounding each.
constexpr long double kAdditionLevels = 3;
// The most work a search does, in the time a price's bound takes: a price worked out costs
// kPriceWork. A worksheet whose numbers are so large that its figures move in steps of millions
// (a ten-trillion amount along the loan) can need more than this; every worksheet of amounts as
// the pictures show them needs but a small part of it.
constexpr long kMostWork = 1'500'000;
constexpr long kPriceWork = 12;
// A run of at most this many prices is looked at price by price; one of up to kFlatRun when the
// figure moves across it less than it can stray, so that halving it would tell nothing.
constexpr Cents kTriedRun = 16;
constexpr Cents kFlatRun = 256;

constexpr float kPremiumEdges[] = {100000.0f, 500000.0f, 1000000.0f, 10000000.0f};
constexpr float kTableLimit = 10000000.0f;
constexpr float kFhaDownEdge = 50000.0f;

long double magnitude(long double value) {
    return std::fabs(value);
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
bool same(float a, float b) {
    return bitsOf(a) == bitsOf(b);
}

// The single the price's text reads as, as item 5 reads it: the float nearest to the decimal
// price. The long double quotient rounds to that float, unless it falls right on the midpoint of
// two floats, where reading the text itself decides.
float typedPrice(Cents price) {
    const long double quotient = static_cast<long double>(price) / 100;
    const float single = static_cast<float>(quotient);
    if (static_cast<long double>(single) == quotient) return single;
    const float beside =
        std::nextafter(single, quotient > single ? std::numeric_limits<float>::infinity()
                                                 : -std::numeric_limits<float>::infinity());
    if ((static_cast<long double>(single) + beside) / 2 == quotient) {
        return parseNumber(centsText(price));
    }
    return single;
}

// The cents one step of the file's digits spans at a price: every cent below 100,000, a tenth
// below 1,000,000, a dollar below 10,000,000, ten dollars above.
Cents storedStep(Cents price) {
    Cents step = 1;
    Cents digits = 1;
    for (Cents rest = price / 10; rest > 0; rest /= 10) ++digits;
    for (Cents d = digits; d > kStoredDigits; --d) step *= 10;
    return step;
}

// The single a price reads as, when the worksheet holds the price as it is (priceHeldAsShown).
// A single less than half a cent from the price shows as the price, one more than half a cent
// from it as another; the pictures' own rounding decides the halves.
std::optional<float> heldSingle(Cents price) {
    if (price < 1 || price % storedStep(price) != 0) return std::nullopt;
    const float single = typedPrice(price);
    const long double off =
        magnitude(static_cast<long double>(single) * 100 - static_cast<long double>(price));
    if (off < 0.5L || (off == 0.5L && shownCents(single) == price)) return single;
    return std::nullopt;
}

// Half a step of the file's seven digits at a value: what keeping them can move it by.
long double storedRounding(long double value) {
    const long double size = magnitude(value);
    if (size == 0 || !std::isfinite(size)) return size;
    int power = static_cast<int>(std::floor(std::log10(size)));
    if (std::pow(10.0L, power + 1) <= size) ++power;
    return std::pow(10.0L, power - (kStoredDigits - 1)) / 2;
}

// A single from a bound, keeping order: beyond the float range it is the largest float, which a
// figure that can be worked out never passes.
float boundSingle(long double value) {
    constexpr long double kMost = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMost, kMost));
}

// ---------------------------------------------------------------------------------------------
// The prices asked: held as shown, and multiples of the amount asked to round to.

class AskedPrices {
  public:
    explicit AskedPrices(Cents multiple) : multiple_(multiple) {}

    bool asked(Cents price) const {
        if (price < kLowestPrice || price > kHighestPrice || price % multiple_ != 0) return false;
        const auto single = heldSingle(price);
        if (single) last_ = {price, *single};
        return single.has_value();
    }
    // The single a price asked reads as.
    float singleOf(Cents price) const {
        return last_.first == price ? last_.second : typedPrice(price);
    }
    // The first price asked above `price`, and the last below it.
    std::optional<Cents> after(Cents price) const {
        Cents at = price + 1;
        while (at <= kHighestPrice) {
            const Cents step = stepAt(at);
            const Cents rounded = (at + step - 1) / step * step;
            if (stepAt(rounded) != step) {
                at = rounded;
                continue;
            }
            if (rounded > kHighestPrice) break;
            if (asked(rounded)) return rounded;
            at = rounded + 1;
        }
        return std::nullopt;
    }
    std::optional<Cents> before(Cents price) const {
        for (Cents at = price - 1; at >= kLowestPrice;) {
            const Cents rounded = at / stepAt(at) * stepAt(at);
            if (rounded < kLowestPrice) break;
            if (asked(rounded)) return rounded;
            at = rounded - 1;
        }
        return std::nullopt;
    }
    // A price asked strictly between two, near the middle; none when there is none.
    std::optional<Cents> between(Cents low, Cents high) const {
        const Cents middle = low + (high - low) / 2;
        if (const auto above = after(middle - 1); above && *above<high&& * above> low) {
            return above;
        }
        if (const auto below = before(middle + 1); below && *below > low && *below < high) {
            return below;
        }
        return std::nullopt;
    }
    // At most how many prices asked lie strictly between two.
    Cents mostBetween(Cents low, Cents high) const { return (high - low) / stepAt(low); }

  private:
    Cents stepAt(Cents price) const { return std::lcm(multiple_, storedStep(price)); }

    Cents multiple_;
    mutable std::pair<Cents, float> last_{0, 0.0f};  // the last price found asked, and its single
};

// ---------------------------------------------------------------------------------------------
// What a figure is made of.

enum class TermKind {
    constant,   // stays as it is at every price
    price,      // the sale price
    column,     // the column's total of the cost items
    loanChain,  // worked out along the loan's chain (an FHA loan's down payment)
    ofLoan,     // a product of the loan (the principal and interest)
};
struct Term {
    float W::*field;
    long double weight;
    TermKind kind;
};
struct FigureTerms {
    float W::*figure;
    std::vector<Term> terms;  // in the order the figure adds them
    int column;               // the cost column whose total is a term, -1 for none
};

FigureTerms termsOf(PriceGoal goal) {
    switch (goal) {
        case PriceGoal::netProceeds:
            return {&W::sellersNetProceeds,
                    {{&W::sellerCredits, 1, TermKind::constant},
                     {&W::totalSellersCost, -1, TermKind::column},
                     {&W::salePrice, 1, TermKind::price}},
                    0};
        case PriceGoal::cashAtClosing:
            return {&W::buyersCostAtClosing,
                    {{&W::downPayment, 1, TermKind::loanChain},
                     {&W::earnestMoney, -1, TermKind::constant},
                     {&W::totalBuyersCost, 1, TermKind::column}},
                    1};
        case PriceGoal::monthlyPayment:
            break;
    }
    return {&W::totalMonthlyPayment,
            {{&W::monthlyPrincipalInterest, 1, TermKind::ofLoan},
             {&W::monthlyTaxes, 1, TermKind::constant},
             {&W::monthlyInsurance, 1, TermKind::constant},
             {&W::mipEscrowBuyer, 0.5L, TermKind::constant},
             {&W::associationFee, 1, TermKind::constant},
             {&W::maintenanceFee, 1, TermKind::constant},
             {&W::otherMonthlyFee, 1, TermKind::constant}},
            -1};
}

// How a cost amount follows the price.
enum class AmountKind {
    constant,   // not worked out again: the same at every price
    entered,    // worked out from the price as item 5 enters it, then kept by the file
    workedOut,  // worked out by the recalculation from the loan (a percent of it or of the price)
    premium,    // an FHA loan's title premium from the rate table, on the loan
};

// A cost amount of the figure's column, with the parts the item table lists for it.
struct Amount {
    float W::*field = nullptr;
    AmountKind kind = AmountKind::constant;
    std::vector<float W::*> workedParts;  // its parts that the recalculation works out
    bool sum = false;                     // the amount adds several parts, rounding once
    Effect enteredBy = nullptr;           // for an entered amount, item 5's effect
};

// How the loan follows the price, at most: the price itself and a fee financed on it.
constexpr float W::*kFinancedPercents[] = {&W::fhaMipPercent, &W::pmiMipVaPercentBuyer,
                                           &W::pmiMipVaPercentSeller};
constexpr float W::*kTitlePremiums[] = {&W::titleInsuranceSeller, &W::titleInsuranceBuyer};

long double highestRate(const TitleRateTable& r) {
    long double highest = 0;
    for (const float rate :
         {r.titleRateBuyer1, r.titleRateBuyer2, r.titleRateBuyer3, r.titleRateBuyer4,
          r.titleRateOwner1, r.titleRateOwner2, r.titleRateOwner3, r.titleRateOwner4}) {
        highest = std::max(highest, magnitude(rate));
    }
    return highest;
}

// The cost amounts and their parts that the recalculation works out when a worksheet is opened:
// those it writes over when they hold a mark of the search's own, twice with two marks.
std::vector<float W::*> workedOutFields(const Worksheet& at, const TitleRateTable& rates) {
    std::vector<float W::*> fields;
    for (const WorksheetItem* item : costItems()) {
        for (std::size_t column = 0; column < 2; ++column) {
            fields.push_back(item->cost.amounts[column]);
            for (const CostReportLine& line : item->cost.lines) {
                if (line.amounts[column] != nullptr) fields.push_back(line.amounts[column]);
            }
        }
    }
    std::vector<float W::*> worked;
    for (const float mark : {-123456.7f, 7654321.0f}) {
        Worksheet marked = at;
        for (const auto field : fields) marked.*field = mark;
        recalculateWorksheet(marked, rates, [](const Failure&) {});
        for (const auto field : fields) {
            if (!same(marked.*field, mark) &&
                std::find(worked.begin(), worked.end(), field) == worked.end()) {
                worked.push_back(field);
            }
        }
    }
    return worked;
}

// Whether the recalculation works out a field of the worksheet: whether it writes over the field
// holding a mark of the search's own, with either of two marks.
bool workedOut(const Worksheet& at, const TitleRateTable& rates, float W::*field) {
    for (const float mark : {-123456.7f, 7654321.0f}) {
        Worksheet marked = at;
        marked.*field = mark;
        recalculateWorksheet(marked, rates, [](const Failure&) {});
        if (!same(marked.*field, mark)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The worksheet at one price, as the search keeps it.

struct Probe {
    Cents price = 0;
    bool worked = false;
    Cents value = 0;            // the goal's figure in shown cents, signed so that more is better
    long double x = 0;          // the sale price the worksheet holds
    long double sum = 0;        // the figure's terms added as the figure adds them, before rounding
    long double noise = 0;      // how far that sum can stray from a straight line in the price
    long double entered = 0;    // what the entered amounts add to the sum
    long double restNoise = 0;  // and how far the rest of it can stray
    bool stale = false;         // a payment not worked out at this price (no loan to pay)
    float loan = 0;
    long double baseError = 0;  // how far the loan (less its fee) can stray from its line
    std::vector<float> terms;
    std::vector<long double> termNoise;
    std::vector<float> amounts;  // the column's cost amounts
    std::vector<long double> amountNoise;
    std::vector<long double> amountSteps;  // a premium's step between whole hundreds of loan
};

enum class Order { up, down };

[[noreturn]] void arithmeticMoved(const std::string& what) {
    throw Failure(FailureKind::other,
                  "solve does not follow the worksheet's arithmetic here (" + what + ")");
}

class Search {
  public:
    Search(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
           const AskedPrices& prices)
        : opened_(opened),
          rates_(rates),
          goal_(goal),
          sign_(goal == PriceGoal::netProceeds ? 1 : -1),
          figure_(termsOf(goal)),
          prices_(prices),
          fha_(codeIs(opened.loanType, "2")),
          premiumRate_(highestRate(rates) / 1000),
          scratch_(opened) {}

    int sign() const { return sign_; }

    // The best figure among the prices worked out so far, at the lowest price that gave it.
    const std::optional<Probe>& nearest() const { return nearest_; }
    void note(const Probe& p) {
        if (!p.worked) return;
        if (!nearest_ || p.value > nearest_->value ||
            (p.value == nearest_->value && p.price < nearest_->price)) {
            nearest_ = p;
        }
    }

    Probe probe(Cents price) {
        spend(kPriceWork);
        Probe p;
        p.price = price;
        PricedWorksheet priced;
        try {
            priced = worksheetAtPrice(opened_, rates_, price);
        } catch (const Failure&) {
            return p;
        }
        measure(priced.reopened, p);
        return p;
    }

    // The first price in the order within [low, high], both asked and looked at, whose signed
    // figure is at least the target.
    std::optional<Cents> first(const Probe& low, const Probe& high, Cents target, Order order) {
        const Probe& front = order == Order::up ? low : high;
        const Probe& back = order == Order::up ? high : low;
        if (meets(front, target)) return front.price;
        const auto atBack = [&]() -> std::optional<Cents> {
            if (meets(back, target)) return back.price;
            return std::nullopt;
        };
        const auto middle = prices_.between(low.price, high.price);
        if (!middle) return atBack();
        if (!low.worked && !high.worked) {
            const Probe center = probe(*middle);
            if (!center.worked) return std::nullopt;
            return firstOfHalves(low, center, high, target, order);
        }
        if (cannotReach(low, high, nullptr, target)) return atBack();
        if (tryWhole(low, high)) {
            for (auto at = next(front.price, order); at && *at != back.price;
                 at = next(*at, order)) {
                const float x = prices_.singleOf(*at);
                if (cannotReach(low, high, &x, target)) continue;
                if (meets(probe(*at), target)) return at;
            }
            return atBack();
        }
        return firstOfHalves(low, probe(*middle), high, target, order);
    }

    // The best signed figure within [low, high], at least the one given; none while no price
    // there can be worked out.
    std::optional<Cents> best(const Probe& low, const Probe& high, std::optional<Cents> sofar) {
        for (const Probe* end : {&low, &high}) {
            if (end->worked) sofar = std::max(sofar.value_or(end->value), end->value);
            note(*end);
        }
        const auto middle = prices_.between(low.price, high.price);
        if (!middle) return sofar;
        if (!low.worked && !high.worked) {
            const Probe center = probe(*middle);
            if (!center.worked) return sofar;
            return best(center, high, best(low, center, sofar));
        }
        const auto beaten = [&](const float* at) {
            return sofar && cannotReach(low, high, at, *sofar + 1);
        };
        if (beaten(nullptr)) return sofar;
        if (tryWhole(low, high)) {
            for (auto at = prices_.after(low.price); at && *at < high.price;
                 at = prices_.after(*at)) {
                const float x = prices_.singleOf(*at);
                if (beaten(&x)) continue;
                const Probe p = probe(*at);
                if (p.worked) sofar = std::max(sofar.value_or(p.value), p.value);
                note(p);
            }
            return sofar;
        }
        const Probe center = probe(*middle);
        // The half with the better end first, so that the best found soon passes over the rest.
        const auto endValue = [](const Probe& p) {
            return p.worked ? p.value : std::numeric_limits<Cents>::min();
        };
        if (std::max(endValue(low), endValue(center)) >= endValue(high)) {
            return best(center, high, best(low, center, sofar));
        }
        return best(low, center, best(center, high, sofar));
    }

    // What a search that ran out of work throws; renew gives it its work again.
    struct OutOfWork {};
    void renew() { work_ = 0; }

  private:
    void spend(long work) {
        work_ += work;
        if (work_ > kMostWork) throw OutOfWork{};
    }

    bool meets(const Probe& p, Cents target) const { return p.worked && p.value >= target; }

    // Whether to look at a run's prices one by one rather than halve it.
    bool tryWhole(const Probe& low, const Probe& high) const {
        const Cents count = prices_.mostBetween(low.price, high.price);
        if (count <= kTriedRun) return true;
        if (count > kFlatRun || !low.worked || !high.worked) return false;
        return magnitude(high.sum - low.sum) <= 4 * kSafety * std::max(low.noise, high.noise);
    }

    std::optional<Cents> next(Cents price, Order order) const {
        return order == Order::up ? prices_.after(price) : prices_.before(price);
    }

    std::optional<Cents> firstOfHalves(const Probe& low, const Probe& center, const Probe& high,
                                       Cents target, Order order) {
        if (order == Order::up) {
            if (const auto found = first(low, center, target, order)) return found;
            return first(center, high, target, order);
        }
        if (const auto found = first(center, high, target, order)) return found;
        return first(low, center, target, order);
    }

    // ----- what is known of the arithmetic, once for the search

    void learn(const Worksheet& w) {
        if (learned_) return;
        learned_ = true;
        reference_ = w;
        // A down payment the recalculation does not work out (the one typed, of a loan that is
        // not FHA) stays as it is.
        for (Term& term : figure_.terms) {
            if (term.kind == TermKind::loanChain && !workedOut(w, rates_, term.field)) {
                term.kind = TermKind::constant;
            }
        }
        const std::vector<float W::*> worked = workedOutFields(w, rates_);
        const auto isWorked = [&](float W::*field) {
            return std::find(worked.begin(), worked.end(), field) != worked.end();
        };
        if (figure_.column < 0) return;
        const auto column = static_cast<std::size_t>(figure_.column);
        const WorksheetItem* salePriceItem = worksheetItem(5);
        for (const WorksheetItem* item : costItems()) {
            Amount amount;
            amount.field = item->cost.amounts[column];
            for (const ShownAmount& follow : salePriceItem->follows) {
                if (follow.amount == amount.field) {
                    amount.kind = AmountKind::entered;
                    amount.enteredBy = follow.effect;
                }
            }
            std::size_t parts = 0;
            for (const CostReportLine& line : item->cost.lines) {
                const auto part = line.amounts[column];
                if (part == nullptr) continue;
                ++parts;
                if (isWorked(part)) amount.workedParts.push_back(part);
            }
            amount.sum = parts > 1;
            if (amount.kind != AmountKind::entered && isWorked(amount.field)) {
                const bool premium = std::find(std::begin(kTitlePremiums), std::end(kTitlePremiums),
                                               amount.field) != std::end(kTitlePremiums);
                amount.kind = premium ? AmountKind::premium : AmountKind::workedOut;
                if (amount.workedParts.empty()) amount.workedParts.push_back(amount.field);
            }
            if (amount.kind == AmountKind::premium) premiumFollows_ = true;
            amounts_.push_back(std::move(amount));
        }
        enteredNow_.assign(amounts_.size(), 0.0f);
    }

    // ----- one price

    void measure(const Worksheet& w, Probe& p) {
        learn(w);
        if (!same(w.salePrice, typedPrice(p.price))) {
            arithmeticMoved("the sale price is not the one typed");
        }
        p.worked = true;
        p.x = w.salePrice;
        p.loan = w.loanAmount;
        const float figure = w.*figure_.figure;
        p.value = sign_ * shownCents(figure);

        // How far the loan and the base of its percents can stray from their lines: the
        // roundings of the price's side of the chain, which a fee financed on it carries into
        // the loan, and those of the fee and the loan themselves.
        long double priceSide = magnitude(w.salePrice);
        for (const float value : {w.downPayment, w.fhaMinimumDown, w.additionalDown}) {
            priceSide = std::max(priceSide, magnitude(value));
        }
        long double loanShare = 1;
        for (const auto percent : kFinancedPercents) loanShare += magnitude(w.*percent) / 100;
        const long double chain =
            std::max({priceSide * loanShare, magnitude(w.loanAmount), magnitude(w.financedFee)});
        const long double chainError = kLoanRoundings * kSingleRounding * chain;
        p.baseError = 2 * chainError;
        // A part the recalculation works out is a percent of the price, of the loan or of the
        // loan less its fee. The price is known exactly; of the other two the smaller bounds
        // the percent from the part, as the part over it.
        const long double base =
            std::min(magnitude(w.loanAmount),
                     magnitude(static_cast<long double>(w.loanAmount) - w.financedFee));
        const auto ofBase = [&](long double part, long double over) -> long double {
            if (part == 0) return 0;
            if (over == 0) return std::numeric_limits<long double>::infinity();
            return part / over * (1 + 0x1p-20L) * p.baseError;
        };

        // The column's amounts.
        long double columnNoise = 0;
        long double columnSize = 0;
        long double enteredSum = 0;
        long double enteredNoise = 0;
        for (const Amount& amount : amounts_) {
            const float value = w.*amount.field;
            long double noise = 0;
            long double step = 0;
            switch (amount.kind) {
                case AmountKind::constant:
                    if (!same(value, reference_.*amount.field)) {
                        arithmeticMoved("a cost that stays as it is changed with the price");
                    }
                    break;
                case AmountKind::entered:
                    if (!same(value, enteredAt(amount, w.salePrice).value_or(-value))) {
                        arithmeticMoved("the brokerage is not as item 5 and the file give it");
                    }
                    noise = storedRounding(value) + kSingleRounding * magnitude(value);
                    enteredSum += value;
                    enteredNoise += noise;
                    break;
                case AmountKind::workedOut:
                    noise = amount.sum ? kSingleRounding * magnitude(value) : 0;
                    for (const auto part : amount.workedParts) {
                        noise +=
                            kSingleRounding * magnitude(w.*part) + ofBase(magnitude(w.*part), base);
                    }
                    break;
                case AmountKind::premium:
                    noise = kSingleRounding * magnitude(value) + premiumRate_ * p.baseError;
                    step = premiumRate_ * 50 + kSingleRounding * magnitude(value);
                    break;
            }
            p.amounts.push_back(value);
            p.amountNoise.push_back(noise);
            p.amountSteps.push_back(step);
            columnNoise += noise + step;
            columnSize += magnitude(value);
        }
        if (figure_.column >= 0) {
            columnNoise += kAdditionLevels * kSingleRounding * columnSize;
            if (!same(totalOf(p.amounts),
                      figure_.column == 0 ? w.totalSellersCost : w.totalBuyersCost)) {
                arithmeticMoved("a total is not the total of its cost items");
            }
        }

        // The figure's terms.
        long double sum = 0;
        long double noise = 0;
        long double columnWeight = 0;
        for (const Term& term : figure_.terms) {
            const float value = w.*term.field;
            long double termNoise = 0;
            switch (term.kind) {
                case TermKind::constant:
                    if (!same(value, reference_.*term.field)) {
                        arithmeticMoved("a figure's part that stays as it is changed");
                    }
                    break;
                case TermKind::price:
                    break;
                case TermKind::column:
                    termNoise = columnNoise;
                    columnWeight = term.weight;
                    break;
                case TermKind::loanChain:
                    termNoise = chainError;
                    break;
                case TermKind::ofLoan:
                    termNoise = 2 * kSingleRounding * magnitude(value) +
                                ofBase(magnitude(value), magnitude(w.loanAmount));
                    break;
            }
            p.terms.push_back(value);
            p.termNoise.push_back(termNoise);
            sum += term.weight * value;
            noise += magnitude(term.weight) * termNoise;
        }
        if (goal_ == PriceGoal::monthlyPayment && !paysLoan(w)) {
            // Without a loan to pay the payment is not worked out: it is what the file holds.
            p.stale = true;
            p.sum = figure;
            p.noise = 0;
            return;
        }
        if (!same(static_cast<float>(sum), figure)) {
            arithmeticMoved("a figure is not the sum of its parts");
        }
        p.sum = sum;
        p.noise = noise;
        p.entered = columnWeight * enteredSum;
        p.restNoise = noise - magnitude(columnWeight) * enteredNoise;
    }

    // An entered amount at a price: item 5's effect on the price, then the file's seven digits.
    std::optional<float> enteredAt(const Amount& amount, float salePrice) {
        scratch_.salePrice = salePrice;
        try {
            amount.enteredBy(scratch_, rates_);
            return parseNumber(numberText(scratch_.*amount.field));
        } catch (const Failure&) {
            return std::nullopt;
        }
    }

    // The column's total of amounts as the totals add them; the largest float beyond the range.
    float totalOf(const std::vector<float>& values) {
        for (std::size_t i = 0; i < amounts_.size(); ++i) {
            scratch_.*amounts_[i].field = values[i];
        }
        computeTotals(scratch_);
        return figure_.column == 0 ? scratch_.totalSellersCost : scratch_.totalBuyersCost;
    }

    // ----- what a run holds

    // Whether no selector's edge lies between the ends of the run, with the rounding's margin.
    bool straight(const Probe& a, const Probe& b) const {
        if (!a.worked || !b.worked || a.stale != b.stale) return false;
        if (fha_ && (a.x < kFhaDownEdge) != (b.x < kFhaDownEdge)) return false;
        const long double margin = kSafety * std::max(a.baseError, b.baseError) + 0.01L;
        const auto clear = [](long double x, long double y, long double slack, float edge) {
            return std::max(x, y) + slack < edge || std::min(x, y) - slack > edge;
        };
        if (!clear(a.loan, b.loan, margin, 0.0f)) return false;
        if (!premiumFollows_) return true;
        for (const float edge : kPremiumEdges) {
            if (!clear(a.loan, b.loan, margin, edge)) return false;
        }
        // Beyond the rate table the premium on the sale price is kept.
        if (std::max<long double>(a.loan, b.loan) + margin >= kTableLimit) {
            for (const float edge : kPremiumEdges) {
                if (!clear(a.x, b.x, 0, edge)) return false;
            }
        }
        return true;
    }

    // Whether the premium is the same all along the run: the loan it is worked on rounds to the
    // same whole hundreds within the rate table, or beyond it the sale price does.
    bool premiumStays(const Probe& a, const Probe& b) const {
        const long double margin = kSafety * std::max(a.baseError, b.baseError) + 0.01L;
        const auto hundreds = [](long double value) { return std::floor(value / 100 + 0.5L); };
        const long double low = std::min<long double>(a.loan, b.loan) - margin;
        const long double high = std::max<long double>(a.loan, b.loan) + margin;
        if (high < kTableLimit) return hundreds(low) == hundreds(high);
        if (low < kTableLimit) return false;
        return std::max(a.x, b.x) >= kTableLimit || hundreds(a.x) == hundreds(b.x);
    }

    // Whether no price inside a run (or the one price asked inside it, whose sale price is `at`)
    // can show a signed figure of `bar` or more.
    bool cannotReach(const Probe& a, const Probe& b, const float* at, Cents bar) {
        if (at != nullptr) spend(1);
        if (!straight(a, b)) return false;
        if (a.stale)
            return same(static_cast<float>(a.sum), static_cast<float>(b.sum)) && below(a.sum, bar);
        const long double t = at != nullptr ? (*at - a.x) / (b.x - a.x) : 0;
        // The most a value that follows a straight line through its values at the ends can be in
        // the direction asked (up when `up`), with how far from the line it can stray and room
        // for the long double arithmetic of the line itself.
        const auto along = [&](long double first, long double last, long double noise, bool up) {
            const long double slack =
                2 * kSafety * noise + 0x1p-50L * (magnitude(first) + magnitude(last));
            const long double line = at != nullptr ? first + t * (last - first)
                                     : up          ? std::max(first, last)
                                                   : std::min(first, last);
            return up ? line + slack : line - slack;
        };
        const bool up = sign_ > 0;
        const long double line = along(a.sum, b.sum, std::max(a.noise, b.noise), up);
        if (std::isfinite(line) && below(line, bar)) return true;
        if (at != nullptr) {
            // At one price the entered amounts are known exactly: the line of the rest of the sum
            // with them added.
            long double entered = 0;
            for (std::size_t i = 0; i < amounts_.size(); ++i) {
                if (amounts_[i].kind != AmountKind::entered) continue;
                const auto exact = enteredAt(amounts_[i], *at);
                if (!exact) return false;
                enteredNow_[i] = *exact;
                entered += *exact;
            }
            const long double weight = columnWeight();
            const long double rest =
                along(a.sum - a.entered, b.sum - b.entered, std::max(a.restNoise, b.restNoise), up);
            if (std::isfinite(rest) && below(rest + weight * entered, bar)) return true;
        }

        // The sum again, each part at the most (or least) it can be, added as the figure adds
        // them: each step of the long double arithmetic keeps order, so the sum of the bounds
        // bounds the sum.
        long double sum = 0;
        for (std::size_t k = 0; k < figure_.terms.size(); ++k) {
            const Term& term = figure_.terms[k];
            const bool partUp = (term.weight > 0) == up;
            long double part = a.terms[k];
            switch (term.kind) {
                case TermKind::constant:
                    break;
                case TermKind::price:
                    part = at != nullptr ? *at : partUp ? std::max(a.x, b.x) : std::min(a.x, b.x);
                    break;
                case TermKind::loanChain:
                case TermKind::ofLoan:
                    part = along(a.terms[k], b.terms[k], std::max(a.termNoise[k], b.termNoise[k]),
                                 partUp);
                    break;
                case TermKind::column: {
                    const auto total = columnBound(a, b, at, t, partUp);
                    if (!total) return false;
                    part = *total;
                    break;
                }
            }
            sum += term.weight * part;
        }
        return std::isfinite(sum) && below(sum, bar);
    }

    // The weight of the column's total in the figure's sum; 0 for a figure without one.
    long double columnWeight() const {
        for (const Term& term : figure_.terms) {
            if (term.kind == TermKind::column) return term.weight;
        }
        return 0;
    }

    // Whether a value of the figure's sum shows a signed figure below `bar`. The figure shown
    // keeps the order of the sum, so this is a comparison with the edge where it reaches `bar`,
    // found once for each bar.
    bool below(long double sum, Cents bar) {
        if (!edge_ || edge_->bar != bar) edge_ = Edge{bar, edgeOf(bar)};
        const float value = boundSingle(sum);
        return sign_ > 0 ? value < edge_->value : value > edge_->value;
    }
    // The least float whose signed figure reaches the bar (the most, for a figure whose less is
    // better); an infinity beyond the float range.
    float edgeOf(Cents bar) const {
        const auto reaches = [&](std::int64_t key) {
            return sign_ * shownCents(fromKey(key)) >= bar;
        };
        std::int64_t low = keyOf(-std::numeric_limits<float>::max());
        std::int64_t high = keyOf(std::numeric_limits<float>::max());
        const float none = sign_ > 0 ? std::numeric_limits<float>::infinity()
                                     : -std::numeric_limits<float>::infinity();
        if (sign_ > 0) {
            if (!reaches(high)) return none;
            if (reaches(low)) return fromKey(low);
            while (high - low > 1) {
                const std::int64_t middle = low + (high - low) / 2;
                (reaches(middle) ? high : low) = middle;
            }
            return fromKey(high);
        }
        if (!reaches(low)) return none;
        if (reaches(high)) return fromKey(high);
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (reaches(middle) ? low : high) = middle;
        }
        return fromKey(low);
    }
    // Floats in their order as whole numbers.
    static std::int64_t keyOf(float value) {
        const auto bits = static_cast<std::int32_t>(bitsOf(value));
        return bits < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - bits : bits;
    }
    static float fromKey(std::int64_t key) {
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(
            key < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - key : key));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The most (or least) the column's total can be: the totals on each amount at its most (or
    // least).
    std::optional<float> columnBound(const Probe& a, const Probe& b, const float* at, long double t,
                                     bool up) {
        const bool stays = !premiumFollows_ || premiumStays(a, b);
        bounds_.resize(amounts_.size());
        for (std::size_t i = 0; i < amounts_.size(); ++i) {
            const long double first = a.amounts[i];
            const long double last = b.amounts[i];
            long double value = first;
            switch (amounts_[i].kind) {
                case AmountKind::constant:
                    break;
                case AmountKind::entered:
                    if (at != nullptr) {
                        value = enteredNow_[i];
                    } else {
                        value = up ? std::max(first, last) : std::min(first, last);
                    }
                    break;
                case AmountKind::workedOut:
                case AmountKind::premium: {
                    long double noise = std::max(a.amountNoise[i], b.amountNoise[i]);
                    if (!stays || amounts_[i].kind != AmountKind::premium) {
                        noise += std::max(a.amountSteps[i], b.amountSteps[i]);
                    }
                    const long double slack = 2 * kSafety * noise;
                    if (!std::isfinite(slack)) return std::nullopt;
                    const long double line = at != nullptr ? first + t * (last - first)
                                             : up          ? std::max(first, last)
                                                           : std::min(first, last);
                    value = up ? line + slack : line - slack;
                    break;
                }
            }
            // An amount is a float, so the float a bound rounds to bounds it still.
            bounds_[i] = boundSingle(value);
        }
        try {
            return totalOf(bounds_);
        } catch (const Failure&) {
            return std::nullopt;
        }
    }

    const Worksheet& opened_;
    const TitleRateTable& rates_;
    PriceGoal goal_;
    int sign_;
    FigureTerms figure_;
    const AskedPrices& prices_;
    bool fha_;
    long double premiumRate_;
    Worksheet scratch_;
    bool learned_ = false;
    Worksheet reference_;
    std::vector<Amount> amounts_;
    std::vector<float> bounds_;
    std::vector<float> enteredNow_;  // the entered amounts at the price looked at
    bool premiumFollows_ = false;
    struct Edge {
        Cents bar;
        float value;
    };
    std::optional<Edge> edge_;
    long work_ = 0;
    std::optional<Probe> nearest_;
};

float figureOf(const Worksheet& w, PriceGoal goal) {
    return w.*termsOf(goal).figure;
}

[[noreturn]] void notWorkedOut(Cents price) {
    throw Failure(FailureKind::overflow,
                  "a figure cannot be worked out at a sale price of " + centsText(price));
}

}  // namespace

bool priceHeldAsShown(Cents price) {
    return heldSingle(price).has_value();
}

PricedWorksheet worksheetAtPrice(const Worksheet& opened, const TitleRateTable& rates,
                                 Cents price) {
    PricedWorksheet priced{opened, {}};
    const EntryOutcome outcome =
        applyEntry(priced.entered, {rates, NumberReading::strict}, "salePrice", centsText(price));
    if (!outcome.applied() || !outcome.failures.empty()) notWorkedOut(price);
    if (!readNetSheetText(netSheetText(priced.entered), priced.reopened).empty()) {
        notWorkedOut(price);
    }
    bool failed = false;
    recalculateWorksheet(priced.reopened, rates, [&](const Failure&) { failed = true; });
    if (failed) notWorkedOut(price);
    return priced;
}

const Worksheet& worksheetToSave(const PricedWorksheet& priced, const TitleRateTable& rates) {
    Worksheet again;
    if (!readNetSheetText(netSheetText(priced.reopened), again).empty()) return priced.entered;
    bool failed = false;
    recalculateWorksheet(again, rates, [&](const Failure&) { failed = true; });
    if (failed) return priced.entered;
    for (const WorksheetField& field : kWorksheetFields) {
        if (!field.inFile()) continue;
        if (field.kind == FieldKind::number
                ? !same(numberOf(again, field), numberOf(priced.reopened, field))
                : textOf(again, field) != textOf(priced.reopened, field)) {
            return priced.entered;
        }
    }
    return priced.reopened;
}

Cents goalFigure(const Worksheet& worksheet, PriceGoal goal) {
    return shownCents(figureOf(worksheet, goal));
}

bool meetsGoal(PriceGoal goal, Cents figure, Cents amount) {
    return goal == PriceGoal::netProceeds ? figure >= amount : figure <= amount;
}

PriceSolution solveSalePrice(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
                             Cents amount, Cents multipleOf) {
    if (multipleOf < 1)
        throw Failure(FailureKind::other, "a price is a multiple of a cent at least");
    const AskedPrices prices(multipleOf);
    const auto lowest = prices.after(kLowestPrice - 1);
    const auto highest = prices.before(kHighestPrice + 1);
    if (!lowest || !highest) {
        throw Failure(FailureKind::other, "no sale price up to " + dollarsText(kHighestPrice) +
                                              " is a multiple of " + dollarsText(multipleOf) +
                                              " that the worksheet holds as it is");
    }
    Search search(opened, rates, goal, prices);
    const Probe low = search.probe(*lowest);
    const Probe high = *highest == *lowest ? low : search.probe(*highest);
    PriceSolution solution;
    solution.lowest = *lowest;
    solution.highest = *highest;
    const Cents target = search.sign() * amount;
    std::optional<Cents> price;
    try {
        price = search.first(low, high, target,
                             goal == PriceGoal::netProceeds ? Order::up : Order::down);
    } catch (const Search::OutOfWork&) {
        throw Failure(FailureKind::other,
                      "the figures of this worksheet are too large for the search to tell its "
                      "prices apart");
    }
    solution.reached = price.has_value();
    if (!price) {
        try {
            search.renew();
            const std::optional<Cents> most = search.best(low, high, std::nullopt);
            if (!most) {
                throw Failure(FailureKind::overflow,
                              "a figure cannot be worked out at any sale price");
            }
            search.renew();
            price = search.first(low, high, *most, Order::up);
            if (!price) arithmeticMoved("the best figure found is given by no price");
        } catch (const Search::OutOfWork&) {
            // The goal is out of reach all the same; the nearest figure is the best of the
            // prices the search got to, which it has not shown to be the best of all.
            if (!search.nearest()) {
                throw Failure(FailureKind::overflow,
                              "a figure cannot be worked out at any sale price");
            }
            price = search.nearest()->price;
            solution.proven = false;
        }
    }
    solution.price = *price;
    solution.worksheet = worksheetAtPrice(opened, rates, *price);
    solution.figure = goalFigure(solution.worksheet.reopened, goal);
    return solution;
}

}  // namespace closewrite
