#pragma once

namespace closewrite {

// Title insurance rates per $1000 for the lender's policy (buyer) and the owner's policy in four
// bands of the amount insured (kTitleRateBands), and the one commitment / binder fee, as
// PTITLE.DST holds them.
struct TitleRateTable {
    float titleRateBuyer1 = 3.0f;
    float titleRateBuyer2 = 2.5f;
    float titleRateBuyer3 = 2.5f;
    float titleRateBuyer4 = 1.5f;
    float titleBinderFee = 25.0f;
    float titleRateOwner1 = 4.0f;
    float titleRateOwner2 = 3.0f;
    float titleRateOwner3 = 2.0f;
    float titleRateOwner4 = 1.5f;
};

// One band of the amount insured: from lower up to below upper, its caption in the rate editor
// and its rate in each column.
struct TitleRateBand {
    float lower;
    float upper;
    const char* caption;
    float TitleRateTable::*buyer;
    float TitleRateTable::*owner;
};

// The bands from the lowest up; no premium at or above the last upper limit.
inline constexpr TitleRateBand kTitleRateBands[] = {
    {0.0f, 100000.0f, "Less than $100,000", &TitleRateTable::titleRateBuyer1,
     &TitleRateTable::titleRateOwner1},
    {100000.0f, 500000.0f, "$100,000 - $500,000", &TitleRateTable::titleRateBuyer2,
     &TitleRateTable::titleRateOwner2},
    {500000.0f, 1000000.0f, "$500,000 - $1,000,000", &TitleRateTable::titleRateBuyer3,
     &TitleRateTable::titleRateOwner3},
    {1000000.0f, 10000000.0f, "$1,000,000 - $10,000,000", &TitleRateTable::titleRateBuyer4,
     &TitleRateTable::titleRateOwner4},
};

}  // namespace closewrite
