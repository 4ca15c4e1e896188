// The rule fight's daily counts that the player record hands on: the fights
// left today, the purchases made today and the time of the next recovery (from
// role info and the purchase reply). The rule-fight feature (function type
// 405) keeps them; the record finds the keeper through QX_RoleFeatureLinks and
// never names the feature's interface.
#pragma once

class QX_RuleFightCounts {
public:
    // The function type of the feature that keeps the counts.
    static constexpr int kFunctionType = 405;

    virtual ~QX_RuleFightCounts() = default;

    virtual void setRuleTimes(unsigned char times) = 0;
    virtual unsigned char getRuleTimes() const = 0;
    virtual void setRuleBuyTimes(unsigned short times) = 0;
    virtual unsigned short getRuleBuyTimes() const = 0;
    virtual void setNextRuleTime(unsigned int time) = 0;
    virtual unsigned int getNextRuleTime() const = 0;
};
