// What a stored fight's replay asks of the rule-fight feature (function type
// 405): the uid of the history it played last and the histories it holds. The
// mail manager finds the keeper through the function registry and never names
// the feature's interface.
#pragma once

class RuleFightInfo;

class QX_RuleFightReplay {
public:
    static constexpr int kFunctionType = 405;

    virtual ~QX_RuleFightReplay() = default;

    virtual unsigned long long getFightReplayUID() const = 0;
    virtual RuleFightInfo* getRuleInfo() = 0;
};
