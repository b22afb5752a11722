#pragma once

namespace closewrite {

// Title insurance rates per $1000 for the lender's policy (buyer) and the owner's policy in four
// bands of the amount insured, and the one commitment / binder fee, as PTITLE.DST holds them.
struct TitleRateTable {
    float titleRateBuyer1 = 3.0f;  // less than $100,000
    float titleRateBuyer2 = 2.5f;  // $100,000 - $500,000
    float titleRateBuyer3 = 2.5f;  // $500,000 - $1,000,000
    float titleRateBuyer4 = 1.5f;  // $1,000,000 - $10,000,000
    float titleBinderFee = 25.0f;
    float titleRateOwner1 = 4.0f;
    float titleRateOwner2 = 3.0f;
    float titleRateOwner3 = 2.0f;
    float titleRateOwner4 = 1.5f;
};

}  // namespace closewrite
