// The two features the player record reaches through the feature registry:
// the recharge shop (function type 104) and the rule fight (type 405).
//
// This is the one place the record finds them. Until a link is installed both
// lookups answer "no such feature": the record then hands no rule-fight
// values on, reads 0 rule-fight purchases and opens no shop. The game installs
// the registry's links (useFeatureRegistry, from QX_GameHooks::install); the
// links go back to "no such feature" with resetLinks, also the singleton reset
// of tests.
#pragma once

#include <functional>

class QX_RuleFightInterface;

class QX_RoleFeatureLinks {
public:
    // The rule-fight feature, or null when there is none.
    typedef std::function<QX_RuleFightInterface*()> RuleFightLookup;
    // Runs the entry click of the recharge feature; false when there is none.
    typedef std::function<bool()> RechargeOpener;

    static void setRuleFightLookup(RuleFightLookup lookup);
    static void setRechargeOpener(RechargeOpener opener);
    static void resetLinks();
    // Both links through the feature registry (QX_FunctionMgr): the interface
    // stored under 405 when it is the rule fight's, and the entry click of the
    // interface stored under 104.
    static void useFeatureRegistry();

    static QX_RuleFightInterface* ruleFight();
    static bool openRecharge();
};
