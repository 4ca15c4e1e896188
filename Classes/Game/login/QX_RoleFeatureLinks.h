// The two features the player record reaches through the feature registry:
// the recharge shop (function type 104) and the rule fight (type 405).
//
// This is the one place the record finds them. Until the feature registry
// exists nothing installs a link, so both lookups answer "no such feature":
// the record then hands no rule-fight values on, reads 0 rule-fight
// purchases and opens no shop. The registry installs the links when it lands
// (and the links go back to "no such feature" with resetLinks, also the
// singleton reset of tests).
#pragma once

#include <functional>

class QX_RoleFeatureLinks {
public:
    // What the record stores into and reads of the rule-fight feature.
    class RuleFight {
    public:
        virtual ~RuleFight() = default;
        virtual void setRuleTimes(unsigned char times) = 0;
        virtual void setRuleBuyTimes(unsigned short times) = 0;
        virtual void setNextRuleTime(unsigned int serverTime) = 0;
        virtual unsigned short getRuleBuyTimes() const = 0;
    };

    // The feature of type 405, or null when there is none.
    typedef std::function<RuleFight*()> RuleFightLookup;
    // Runs the entry click of the feature of type 104; false when there is none.
    typedef std::function<bool()> RechargeOpener;

    static void setRuleFightLookup(RuleFightLookup lookup);
    static void setRechargeOpener(RechargeOpener opener);
    static void resetLinks();

    static RuleFight* ruleFight();
    static bool openRecharge();
};
