/*
 * Keeps counted references to histories and searches them in the order added, so among equal uids
 * the earliest wins.
 */
#include "RuleFightInfo.h"

Hist* RuleFightInfo::queryRuleFighterByUID(unsigned long long uid) const {
    for (const kite::RefPtr<Hist>& h : hist_)
        if (h && h->getHistUID() == uid) return h.get();
    return nullptr;
}

void RuleFightInfo::addHist(Hist* hist) {
    if (hist != nullptr) hist_.emplace_back(hist);
}
