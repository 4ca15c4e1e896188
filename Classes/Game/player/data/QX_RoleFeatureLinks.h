// The two features the player record reaches through the feature registry:
// the recharge shop (function type 104) and the rule fight (type 405), which
// keeps the rule fight's daily counts (QX_RuleFightCounts).
//
// This is the one place the record finds them. Until a link is installed both
// lookups answer "no such feature": the record then hands no rule-fight
// values on, reads 0 rule-fight purchases and opens no shop. The game installs
// the registry's links (useFeatureRegistry, from QX_GameHooks::install); the
// links go back to "no such feature" with resetLinks, also the singleton reset
// of tests.
#pragma once

#include <functional>

#include "QX_RuleFightCounts.h"

class QX_RoleFeatureLinks {
public:
    // The function type of the recharge shop.
    static constexpr int kRechargeFunctionType = 104;

    // The rule fight's counts, or null when there is no rule-fight feature.
    typedef std::function<QX_RuleFightCounts*()> RuleFightLookup;
    // Runs the entry click of the recharge feature; false when there is none.
    typedef std::function<bool()> RechargeOpener;

    static void setRuleFightLookup(RuleFightLookup lookup);
    static void setRechargeOpener(RechargeOpener opener);
    static void resetLinks();
    // Both links through the feature registry (QX_FunctionMgr): the interface
    // stored under 405 when it keeps the rule fight's counts, and the entry
    // click of the interface stored under 104.
    static void useFeatureRegistry();

    static QX_RuleFightCounts* ruleFight();
    static bool openRecharge();
};
