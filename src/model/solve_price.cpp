#include "model/solve_price.hpp"

// How the search finds the true lowest (or highest) price, not merely a crossing.
//
// A price P is typed as its text, so everything that follows depends on P only through the
// single the text reads as; the saved file then keeps seven significant digits of each number
// and the summary recalculates from those. Apart from a few comparisons (the "selectors": the
// FHA minimum down payment's 50,000, the title premium's band edges and its 10,000,000 limit on
// the sale price and on the loan, and a loan above 0 for the payment), every figure is made of
// sums and of products of the price or the loan with the worksheet's fixed percents, each
// rounded. So on a run of prices whose selectors all stay the same a figure is
//     G(P) = a * P + b + e(P),   |e(P)| <= E,
// an exact straight line plus the rounding: of the price itself (its single and its seven
// digits), of the brokerage worked out from it, of the loan's chain of operations, of the sums,
// of the premium's whole hundreds (at most 50 dollars of loan at the band's rate) and of the
// cents the summary shows. E is bounded from the magnitudes of the figures at the run's ends
// (each rounding of a single is at most 2^-24 of its value, each seven-digit one 5e-7), with
// twice the count of roundings the figures go through. Then no price inside the run can be
// further than 2E above the higher of the two ends' figures, nor below the lower one.
//
// The search cuts the whole range in halves, lowest half first for the net proceeds (highest
// first for the others). A run is passed over whole only when (1) no selector's edge lies within
// E of the values the selector's quantity (the sale price, the loan) takes at the two ends, so
// that the straight-line bound holds, and (2) that bound shows that no price in it meets the
// goal. Every other run is cut again, down to runs of a few dozen distinct prices, which are
// tried one by one in order. A price is only ever passed over by such a proof, so the first one
// found in the search's order that meets the goal is the answer: all before it were tried or
// proved not to meet it. Near each edge and near the answer the runs stay short and are tried
// whole, which is where the figure steps back. For a goal no price meets, the same cutting with
// the bound finds the best figure (runs whose bound cannot beat the best found so far are passed
// over), and a second search finds the first price that gives it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "model/apply_entry.hpp"
#include "model/codes.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/title_mode.hpp"

namespace closewrite {

namespace {

using W = Worksheet;

constexpr long double kSingleRounding = 0x1p-24L;  // of a value, at most
constexpr long double kFileRounding = 5e-7L;       // seven significant digits
constexpr long double kLoanRoundings = 6;          // the loan's chain of operations
// The amounts a figure adds up, each rounded once where it is worked out, and the sums of its
// addition tree, whose nodes on each level add up to no more than the amounts themselves: the
// roundings of a figure's additions are at most this many times the rounding of the sum of the
// magnitudes of its amounts, inner sums and result.
constexpr long double kAdditionLevels = 4;
constexpr long double kSafety = 2;
constexpr long double kShownCents = 0.01L;    // the cent the figure is shown to, and a cent more
constexpr Cents kTriedRun = 4;                // distinct prices tried one by one
constexpr std::size_t kMostProbes = 1000000;  // a worksheet that would take longer is refused

// What one goal's figure is made of: the amounts added into it (the items of its column with
// the parts of the items that are sums, or the payment's parts), the percents by which it
// follows the price and the loan, and the brokerage worked out from the typed price.
struct FigureMakeup {
    std::vector<float W::*> amounts;
    std::vector<float W::*> ofPrice;  // percents of the price
    std::vector<float W::*> ofLoan;   // percents of the loan
    float W::*brokerage = nullptr;
    long double downShare = 0;  // how the down payment follows the price
    bool payment = false;
};

FigureMakeup makeupOf(PriceGoal goal) {
    if (goal == PriceGoal::monthlyPayment) {
        return {{&W::monthlyPrincipalInterest, &W::monthlyTaxes, &W::monthlyInsurance,
                 &W::mipEscrowBuyer, &W::associationFee, &W::maintenanceFee, &W::otherMonthlyFee,
                 &W::totalMonthlyPayment},
                {},
                {},
                nullptr,
                0,
                true};
    }
    if (goal == PriceGoal::netProceeds) {
        return {{&W::warrantySeller,       &W::recordingSeller,        &W::creditReportSeller,
                 &W::pmiMipVaSeller,       &W::otherCost2Seller,       &W::taxEscrowSeller,
                 &W::otherEscrowSeller,    &W::transferFeeSeller,      &W::hazardEscrowSeller,
                 &W::titleInsuranceSeller, &W::appraisalSeller,        &W::otherCost1Seller,
                 &W::inspectionsSeller,    &W::mipEscrowSeller,        &W::loanBalanceSeller,
                 &W::loanOrigSeller,       &W::discountSeller,         &W::surveySeller,
                 &W::legalFeesSeller,      &W::brokerageSeller,        &W::recordingFeeSeller,
                 &W::deedStampSeller,      &W::noteStampSeller,        &W::notaryFeeSeller,
                 &W::photoVideoFeeSeller,  &W::taxServiceSeller,       &W::attorneyFeeSeller,
                 &W::underwritingSeller,   &W::titleEndorsementSeller, &W::intangibleTaxSeller,
                 &W::assumptionFeeSeller,  &W::legalOtherSeller,       &W::documentPrepSeller,
                 &W::totalSellersCost,     &W::sellerCredits,          &W::salePrice,
                 &W::sellersNetProceeds},
                {&W::brokeragePercentSeller},
                {&W::discountPointsSeller, &W::loanOrigPercentSeller, &W::pmiMipVaPercentSeller,
                 &W::deedStampRateSeller, &W::noteStampRateSeller, &W::intangibleTaxRateSeller},
                &W::brokerageSeller,
                1,
                false};
    }
    return {{&W::warrantyBuyer,       &W::recordingBuyer,        &W::creditReportBuyer,
             &W::pmiMipVaBuyer,       &W::otherCost2Buyer,       &W::taxEscrowBuyer,
             &W::otherEscrowBuyer,    &W::transferFeeBuyer,      &W::hazardEscrowBuyer,
             &W::titleInsuranceBuyer, &W::appraisalBuyer,        &W::otherCost1Buyer,
             &W::inspectionsBuyer,    &W::mipEscrowBuyer,        &W::loanBalanceBuyer,
             &W::loanOrigBuyer,       &W::discountBuyer,         &W::surveyBuyer,
             &W::legalFeesBuyer,      &W::brokerageBuyer,        &W::recordingFeeBuyer,
             &W::deedStampBuyer,      &W::noteStampBuyer,        &W::notaryFeeBuyer,
             &W::photoVideoFeeBuyer,  &W::taxServiceBuyer,       &W::attorneyFeeBuyer,
             &W::underwritingBuyer,   &W::titleEndorsementBuyer, &W::intangibleTaxBuyer,
             &W::assumptionFeeBuyer,  &W::legalOtherBuyer,       &W::documentPrepBuyer,
             &W::totalBuyersCost,     &W::downPayment,           &W::earnestMoney,
             &W::buyersCostAtClosing},
            {&W::brokeragePercentBuyer},
            {&W::discountPointsBuyer, &W::loanOrigPercentBuyer, &W::pmiMipVaPercentBuyer,
             &W::fhaMipPercent, &W::deedStampRateBuyer, &W::noteStampRateBuyer,
             &W::intangibleTaxRateBuyer},
            &W::brokerageBuyer,
            0.05L,  // an FHA minimum down payment: 5 % of the price above 25,000, 3 % below
            false};
}

// How the loan follows the price, at most: the price itself and a fee financed on it.
constexpr float W::*kFinancedPercents[] = {&W::fhaMipPercent, &W::pmiMipVaPercentBuyer,
                                           &W::pmiMipVaPercentSeller};
// The loan's chain of operations works on these.
constexpr float W::*kLoanChain[] = {&W::loanAmount, &W::downPayment, &W::financedFee,
                                    &W::fhaMinimumDown, &W::additionalDown};

constexpr float kPremiumEdges[] = {100000.0f, 500000.0f, 1000000.0f, 10000000.0f};
constexpr float kFhaDownEdge = 50000.0f;

long double magnitude(float value) {
    return std::fabs(static_cast<long double>(value));
}

// The single the price's text reads as, as item 5 reads it.
float typedPrice(Cents price) {
    return parseNumber(centsText(price));
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

long double highestRate(const TitleRateTable& r) {
    long double highest = 0;
    for (const float rate :
         {r.titleRateBuyer1, r.titleRateBuyer2, r.titleRateBuyer3, r.titleRateBuyer4,
          r.titleRateOwner1, r.titleRateOwner2, r.titleRateOwner3, r.titleRateOwner4}) {
        highest = std::max(highest, magnitude(rate));
    }
    return highest;
}

bool premiumFollowsPrice(const Worksheet& w) {
    return codeIs(w.loanType, "2") && (titleMode(w.titleModeBuyer) == TitleMode::calculated ||
                                       titleMode(w.titleModeSeller) == TitleMode::calculated);
}

// What the search keeps of the worksheet at one price.
struct Probe {
    Cents value;        // the goal's figure, signed so that more is better
    long double span;   // the rounding the goal's figure at this price can hold, in dollars
    long double drift;  // and the sale price and the loan it is worked on
    float sale;
    float loan;
    std::vector<float> amounts;  // what the figure is made of
};

class Search {
  public:
    Search(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal)
        : opened_(opened),
          rates_(rates),
          goal_(goal),
          sign_(goal == PriceGoal::netProceeds ? 1 : -1),
          makeup_(makeupOf(goal)),
          fha_(codeIs(opened.loanType, "2")) {
        const long double rate = highestRate(rates);
        if (premiumFollowsPrice(opened)) {
            premiumShare_ = rate / 1000;
            if (!makeup_.payment) premiumRounding_ = rate * 50 / 1000 + kShownCents;
            salePremiumEdges_.assign(std::begin(kPremiumEdges), std::end(kPremiumEdges));
            loanEdges_.assign(std::begin(kPremiumEdges), std::end(kPremiumEdges));
        }
        if (fha_) saleEdges_.push_back(kFhaDownEdge);
        loanEdges_.push_back(0.0f);
    }

    // The first price in the search's order within [from, to] whose signed figure is at least
    // the target.
    std::optional<Cents> first(Cents from, Cents to, Cents target) {
        if (to - from <= runOfTries(to)) {
            return firstTried(from, to, target);
        }
        const Probe low = probe(from);
        const Probe high = probe(to);
        if (straight(low, high) &&
            std::max(low.value, high.value) + 2 * spread(low, high) < target) {
            return std::nullopt;
        }
        const Cents middle = from + (to - from) / 2;
        if (sign_ > 0) {
            if (const auto found = first(from, middle, target)) return found;
            return first(middle + 1, to, target);
        }
        if (const auto found = first(middle + 1, to, target)) return found;
        return first(from, middle, target);
    }

    // The best signed figure within [from, to], at least the one given.
    Cents best(Cents from, Cents to, Cents sofar) {
        if (to - from <= runOfTries(to)) {
            for (Cents price = from; price <= to; price = next(price, 1)) {
                sofar = std::max(sofar, probe(price).value);
            }
            return sofar;
        }
        const Probe low = probe(from);
        const Probe high = probe(to);
        sofar = std::max({sofar, low.value, high.value});
        if (straight(low, high) &&
            std::max(low.value, high.value) + 2 * spread(low, high) <= sofar) {
            return sofar;
        }
        // The half with the better end first, so that the best found soon passes over the rest.
        const Cents middle = from + (to - from) / 2;
        const bool lowerFirst = std::max(low.value, probe(middle).value) >=
                                std::max(probe(middle + 1).value, high.value);
        if (lowerFirst) return best(middle + 1, to, best(from, middle, sofar));
        return best(from, middle, best(middle + 1, to, sofar));
    }

    int sign() const { return sign_; }

  private:
    const Probe& probe(Cents price) {
        const std::uint32_t key = bitsOf(typedPrice(price));
        if (const auto found = probes_.find(key); found != probes_.end()) return found->second;
        if (probes_.size() >= kMostProbes) {
            throw Failure(FailureKind::other,
                          "the figures of this worksheet follow the price too loosely to search");
        }
        const PricedWorksheet priced = worksheetAtPrice(opened_, rates_, price);
        return probes_.emplace(key, measured(priced.reopened, price)).first->second;
    }

    Probe measured(const Worksheet& w, Cents price) const {
        const long double dollars = static_cast<long double>(price) / 100;
        // How far the price and the loan the figures are worked on can be from their exact
        // values: the single and the seven digits of the price, the loan's operations.
        long double chain = dollars;
        for (const auto member : kLoanChain) chain = std::max(chain, magnitude(w.*member));
        const long double priceError =
            (kFileRounding + kSingleRounding) * dollars + kLoanRoundings * kSingleRounding * chain;
        // How much of that reaches the figure.
        long double loanShare = 1;
        for (const auto percent : kFinancedPercents) loanShare += magnitude(w.*percent) / 100;
        long double share = fha_ ? makeup_.downShare : 0;
        for (const auto percent : makeup_.ofPrice) share += magnitude(w.*percent) / 100;
        long double ofLoan = makeup_.payment ? 0 : premiumShare_;
        for (const auto percent : makeup_.ofLoan) ofLoan += magnitude(w.*percent) / 100;
        if (makeup_.payment && w.loanAmount > 0) {
            // The payment is not worked out for a loan of 0 or less: it stays as it was.
            ofLoan = magnitude(w.monthlyPrincipalInterest) / magnitude(w.loanAmount);
        }
        share += loanShare * ofLoan;
        long double amounts = 0;
        for (const auto member : makeup_.amounts) amounts += magnitude(w.*member);
        const long double brokerage =
            makeup_.brokerage == nullptr
                ? 0
                : (kFileRounding + 2 * kSingleRounding) * magnitude(w.*makeup_.brokerage);
        const long double span =
            share * priceError + brokerage + kAdditionLevels * kSingleRounding * amounts;
        std::vector<float> made;
        made.reserve(makeup_.amounts.size());
        for (const auto member : makeup_.amounts) made.push_back(w.*member);
        return {sign_ * goalFigure(w, goal_),
                span,
                loanShare * priceError,
                w.salePrice,
                w.loanAmount,
                std::move(made)};
    }

    // The most a figure inside the run can stray from the straight line through its ends, in
    // dollars, and in whole cents.
    long double reach(const Probe& a, const Probe& b) const {
        // Each amount follows the price one way along a straight run: one that is the same at
        // both ends is the same all along, and a figure made of such amounts too.
        if (a.amounts == b.amounts) return 0;
        const long double premium = sameHundreds(a, b) ? 0 : premiumRounding_;
        return kShownCents + premium + kSafety * std::max(a.span, b.span);
    }

    // Whether the loan the premium is worked on rounds to the same whole hundreds all along the
    // run, within the rate table: the premium is then the same all along.
    bool sameHundreds(const Probe& a, const Probe& b) const {
        const long double margin = kShownCents + kSafety * std::max(a.drift, b.drift);
        const long double low = std::min<long double>(a.loan, b.loan) - margin;
        const long double high = std::max<long double>(a.loan, b.loan) + margin;
        return high < kPremiumEdges[3] &&
               std::floor(low / 100 + 0.5L) == std::floor(high / 100 + 0.5L);
    }
    Cents spread(const Probe& a, const Probe& b) const {
        return static_cast<Cents>(std::ceil(reach(a, b) * 100));
    }

    // Whether no selector's edge lies between the ends of the run, with the rounding's margin.
    bool straight(const Probe& a, const Probe& b) const {
        const long double margin = kShownCents + kSafety * std::max(a.drift, b.drift);
        const auto clear = [&](float x, float y, const std::vector<float>& edges) {
            const long double low = std::min<long double>(x, y) - margin;
            const long double high = std::max<long double>(x, y) + margin;
            return std::none_of(edges.begin(), edges.end(),
                                [&](float edge) { return low <= edge && edge <= high; });
        };
        // The premium on the sale price is only kept where the loan is beyond the rate table;
        // elsewhere the premium on the loan replaces it.
        const bool beyondTable = std::max<long double>(a.loan, b.loan) + margin >= kPremiumEdges[3];
        return clear(a.sale, b.sale, saleEdges_) &&
               (!beyondTable || clear(a.sale, b.sale, salePremiumEdges_)) &&
               clear(a.loan, b.loan, loanEdges_);
    }

    // A run short enough to try whole: a few dozen distinct singles.
    static Cents runOfTries(Cents to) {
        const float at = typedPrice(to);
        const float above = std::nextafter(at, std::numeric_limits<float>::infinity());
        const auto centsApart =
            static_cast<Cents>(std::ceil((static_cast<long double>(above) - at) * 100));
        return kTriedRun * std::max<Cents>(1, centsApart);
    }

    // The next price in a direction whose text reads as another single.
    static Cents next(Cents price, int direction) {
        const float at = typedPrice(price);
        const float beside =
            std::nextafter(at, direction > 0 ? std::numeric_limits<float>::infinity()
                                             : -std::numeric_limits<float>::infinity());
        const long double halfway = (static_cast<long double>(at) + beside) / 2 * 100;
        Cents candidate = direction > 0
                              ? std::max(price + 1, static_cast<Cents>(std::ceil(halfway)) - 1)
                              : std::min(price - 1, static_cast<Cents>(std::floor(halfway)) + 1);
        while (candidate >= kLowestPrice - 1 && candidate <= kHighestPrice + 1 &&
               typedPrice(candidate) == at) {
            candidate += direction;
        }
        return candidate;
    }

    std::optional<Cents> firstTried(Cents from, Cents to, Cents target) {
        for (Cents price = sign_ > 0 ? from : to; price >= from && price <= to;
             price = next(price, sign_)) {
            if (probe(price).value >= target) return price;
        }
        return std::nullopt;
    }

    const Worksheet& opened_;
    const TitleRateTable& rates_;
    PriceGoal goal_;
    int sign_;
    FigureMakeup makeup_;
    bool fha_;
    long double premiumShare_ = 0;
    long double premiumRounding_ = 0;
    std::vector<float> saleEdges_;
    std::vector<float> salePremiumEdges_;
    std::vector<float> loanEdges_;
    std::unordered_map<std::uint32_t, Probe> probes_;
};

float figureOf(const Worksheet& w, PriceGoal goal) {
    switch (goal) {
        case PriceGoal::netProceeds:
            return w.sellersNetProceeds;
        case PriceGoal::cashAtClosing:
            return w.buyersCostAtClosing;
        case PriceGoal::monthlyPayment:
            break;
    }
    return w.totalMonthlyPayment;
}

[[noreturn]] void notWorkedOut(Cents price) {
    throw Failure(FailureKind::overflow,
                  "a figure cannot be worked out at a sale price of " + centsText(price));
}

}  // namespace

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

Cents goalFigure(const Worksheet& worksheet, PriceGoal goal) {
    // Half away from zero on the single's exact value, as the pictures show it.
    constexpr long double kMost = 1e17L;
    const long double cents = std::round(static_cast<long double>(figureOf(worksheet, goal)) * 100);
    return static_cast<Cents>(std::clamp(cents, -kMost, kMost));
}

bool meetsGoal(PriceGoal goal, Cents figure, Cents amount) {
    return goal == PriceGoal::netProceeds ? figure >= amount : figure <= amount;
}

PriceSolution solveSalePrice(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
                             Cents amount) {
    Search search(opened, rates, goal);
    PriceSolution solution;
    const Cents target = search.sign() * amount;
    std::optional<Cents> price = search.first(kLowestPrice, kHighestPrice, target);
    solution.reached = price.has_value();
    if (!price) {
        const Cents most =
            search.best(kLowestPrice, kHighestPrice, std::numeric_limits<Cents>::min());
        price = search.first(kLowestPrice, kHighestPrice, most);
    }
    solution.price = *price;
    solution.worksheet = worksheetAtPrice(opened, rates, *price);
    solution.figure = goalFigure(solution.worksheet.reopened, goal);
    return solution;
}

}  // namespace closewrite
