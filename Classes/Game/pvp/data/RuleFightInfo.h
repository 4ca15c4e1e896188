// The rule fight's histories, as the replay of a stored fight looks them up.
// Nothing fills the list yet: every lookup finds nothing.
#pragma once

#include <vector>

#include "Hist.h"
#include "kite/base/Object.h"

class RuleFightInfo : public kite::Object {
public:
    typedef std::vector<kite::RefPtr<Hist>> Histories;

    // The first history of that uid, or null.
    Hist* queryRuleFighterByUID(unsigned long long uid) const;
    void addHist(Hist* hist);
    const Histories& getHistList() const { return hist_; }

private:
    Histories hist_;
};
