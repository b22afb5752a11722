#pragma once

#include <string_view>

#include "model/worksheet.hpp"

namespace closewrite {

// The loan a worksheet is for. The file and the screen keep the loan type as it was typed
// (loanType); the calculations and the reports ask this.
enum class LoanType { conventional, fha, va, unknown };

// "1" conventional, "2" FHA, "3" VA, exactly so; any other text (empty, " 2", "2.0", "4"), as one
// may be typed and stored, is unknown.
constexpr LoanType loanTypeOf(std::string_view code) {
    if (code == "1") return LoanType::conventional;
    if (code == "2") return LoanType::fha;
    if (code == "3") return LoanType::va;
    return LoanType::unknown;
}

inline LoanType loanTypeOf(const Worksheet& worksheet) {
    return loanTypeOf(worksheet.loanType);
}

inline bool isFhaLoan(const Worksheet& worksheet) {
    return loanTypeOf(worksheet) == LoanType::fha;
}

}  // namespace closewrite
