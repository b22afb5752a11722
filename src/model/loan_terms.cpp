/*
 * Settles the loan amount, the financed fee, the down payment of an FHA loan and the loan-type
 * marks from the typed codes and percents. deriveLoanTerms picks one helper by loan type and by
 * whether the fee is financed. The FHA helpers leave the loan itself to fhaRecalculate, while the
 * others start from financedPart.
 */
#include "model/loan_terms.hpp"

#include "base/single.hpp"
#include "model/codes.hpp"
#include "model/fha.hpp"
#include "model/loan_type.hpp"
#include "model/percent.hpp"

namespace closewrite {

void setLoanTypeMarks(Worksheet& w, const char* conventional, const char* fha, const char* va) {
    w.conventionalMark = conventional;
    w.fhaMark = fha;
    w.vaMark = va;
}

namespace {

// Built from the price and the down payment rather than from loanAmount, so that running the
// derivation again does not finance a fee on top of a fee.
long double financedPart(const Worksheet& w) {
    return static_cast<long double>(w.salePrice) - w.downPayment;
}

void fhaFinanced(Worksheet& w, const TitleRateTable& rates) {
    fhaRecalculate(w, rates);
    // Comes after fhaRecalculate so that it uses the minimum down payment as that call leaves it.
    w.downPayment = toSingle(static_cast<long double>(w.fhaMinimumDown) + w.additionalDown);
    w.pmiMipVaPercentBuyer = 0;
    w.pmiMipVaBuyer = 0;
    w.pmiMipVaPercentSeller = 0;
    w.pmiMipVaSeller = 0;
    setLoanTypeMarks(w, "", "X", "");
}

void fhaNotFinanced(Worksheet& w, const TitleRateTable& rates) {
    fhaRecalculate(w, rates);
    w.downPayment = toSingle(static_cast<long double>(w.fhaMinimumDown) + w.additionalDown);
    // A seller percent above 0 takes precedence: the seller pays, and the buyer's percent and
    // amount are cleared.
    if (w.pmiMipVaPercentSeller > 0) {
        w.pmiMipVaSeller = percentOf(w.loanAmount, w.pmiMipVaPercentSeller);
        w.financedFee = 0;
        w.pmiMipVaPercentBuyer = 0;
        w.pmiMipVaBuyer = 0;
    } else {
        // The up-front MIP, paid in cash.
        w.pmiMipVaPercentBuyer = w.fhaMipPercent;
        // Takes the fee as it stands after fhaRecalculate.
        w.pmiMipVaBuyer = w.financedFee;
    }
    setLoanTypeMarks(w, "", "X", "");
}

void vaFinanced(Worksheet& w) {
    // The fee comes first because the loan includes it: 100000 at 2 % gives a fee of 2000 and a
    // loan of 102000. The percent is kept, so a second run gives the same figures.
    w.financedFee = percentOf(financedPart(w), w.pmiMipVaPercentBuyer);
    w.loanAmount = toSingle(financedPart(w) + w.financedFee);
    w.pmiMipVaBuyer = 0;
    w.pmiMipVaSeller = 0;
    setLoanTypeMarks(w, "", "", "X");
}

void vaNotFinanced(Worksheet& w) {
    // The loan is set before the buyer amount, which is a percent of it and is paid outside the
    // loan.
    w.loanAmount = toSingle(financedPart(w));
    w.pmiMipVaBuyer = percentOf(w.loanAmount, w.pmiMipVaPercentBuyer);
    w.financedFee = 0;
    setLoanTypeMarks(w, "", "", "X");
}

void conventionalFinanced(Worksheet& w) {
    if (w.pmiMipVaPercentBuyer > 0) {
        w.financedFee = percentOf(financedPart(w), w.pmiMipVaPercentBuyer);
        w.loanAmount = toSingle(financedPart(w) + w.financedFee);
        w.pmiMipVaBuyer = 0;
        w.pmiMipVaSeller = 0;
        setLoanTypeMarks(w, "X", "", "");
    } else {
        // Nothing to finance: the marks and the item-27 amounts stay as they are.
        w.pmiMipVaPercentBuyer = 0;
        w.financedFee = 0;
        w.loanAmount = toSingle(financedPart(w));
    }
}

void conventionalNotFinanced(Worksheet& w) {
    // This helper also takes the codes that match no other case, so it writes the answer it acts
    // on.
    w.feeFinanced = "N";
    setLoanTypeMarks(w, "X", "", "");
    // Both percents below are taken on this new loan amount, so it has to be stored first.
    w.loanAmount = toSingle(financedPart(w));
    if (w.pmiMipVaPercentSeller > 0) {
        // The buyer amount stays as it is.
        w.pmiMipVaSeller = percentOf(w.loanAmount, w.pmiMipVaPercentSeller);
        w.financedFee = 0;
    } else if (w.pmiMipVaPercentBuyer > 0) {
        // Reached only without a seller percent above 0: when both are typed, the seller's is
        // used.
        w.pmiMipVaBuyer = percentOf(w.loanAmount, w.pmiMipVaPercentBuyer);
        w.financedFee = 0;
    } else {
        w.pmiMipVaSeller = 0;
        w.pmiMipVaBuyer = 0;
        w.financedFee = 0;
    }
}

}  // namespace

// The last branch takes all that the others do not: an unknown loan type even with "Y", and an FHA
// or VA loan whose feeFinanced is neither "Y" nor "N". loanType itself is not changed.
void deriveLoanTerms(Worksheet& w, const TitleRateTable& rates) {
    const bool financed = codeIs(w.feeFinanced, "Y");
    const bool notFinanced = codeIs(w.feeFinanced, "N");
    const LoanType type = loanTypeOf(w);
    if (financed && type == LoanType::fha) {
        fhaFinanced(w, rates);
    } else if (notFinanced && type == LoanType::fha) {
        fhaNotFinanced(w, rates);
    } else if (financed && type == LoanType::va) {
        vaFinanced(w);
    } else if (notFinanced && type == LoanType::va) {
        vaNotFinanced(w);
    } else if (financed && type == LoanType::conventional) {
        conventionalFinanced(w);
    } else {
        conventionalNotFinanced(w);
    }
}

}  // namespace closewrite
