/*
 * Adds up the ten cost items counted as FHA allowable, once for the buyer column and once for the
 * seller column; an item added to one sum normally belongs in the other too.
 */
#include "worksheet/fha_screen_costs.hpp"

#include "base/single.hpp"

namespace closewrite {

float fhaAllowableBuyerCosts(const Worksheet& w) {
    // The cast on the first term carries every addition out in long double, so nothing is rounded
    // to float between terms before toSingle.
    return toSingle(static_cast<long double>(w.surveyBuyer) + w.loanOrigBuyer +
                    w.titleInsuranceBuyer + w.creditReportBuyer + w.recordingFeeBuyer +
                    w.deedStampBuyer + w.noteStampBuyer + w.appraisalBuyer + w.attorneyFeeBuyer +
                    w.intangibleTaxBuyer);
}

float fhaAllowableSellerCosts(const Worksheet& w) {
    return toSingle(static_cast<long double>(w.surveySeller) + w.loanOrigSeller +
                    w.titleInsuranceSeller + w.creditReportSeller + w.recordingFeeSeller +
                    w.deedStampSeller + w.noteStampSeller + w.appraisalSeller +
                    w.attorneyFeeSeller + w.intangibleTaxSeller);
}

}  // namespace closewrite
