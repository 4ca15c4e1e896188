/*
 * Holds two replaceable callbacks in one shared Links object and runs them on request. The setters
 * store a callback, useFeatureRegistry installs both through QX_FunctionMgr, and ruleFight and
 * openRecharge call whatever is installed. resetLinks overwrites the object with an empty one, so
 * the links can be installed again afterwards.
 */
#include "QX_RoleFeatureLinks.h"

#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "kite/base/Singletons.h"

namespace {

struct Links {
    QX_RoleFeatureLinks::RuleFightLookup ruleFight;
    QX_RoleFeatureLinks::RechargeOpener recharge;
};

Links& links() {
    // The initializer runs once, on the first access, so the reset is registered a single time
    // however often the links are replaced.
    static Links* l = [] {
        kite::Singletons::registerReset("QX_RoleFeatureLinks", [] { QX_RoleFeatureLinks::resetLinks(); });
        return new Links();
    }();
    return *l;
}

}  // namespace

void QX_RoleFeatureLinks::setRuleFightLookup(RuleFightLookup lookup) { links().ruleFight = std::move(lookup); }
void QX_RoleFeatureLinks::setRechargeOpener(RechargeOpener opener) { links().recharge = std::move(opener); }
void QX_RoleFeatureLinks::resetLinks() { links() = Links(); }

QX_RuleFightCounts* QX_RoleFeatureLinks::ruleFight() {
    // Calling an empty std::function throws, so the link is tested first.
    return links().ruleFight ? links().ruleFight() : nullptr;
}

bool QX_RoleFeatureLinks::openRecharge() { return links().recharge ? links().recharge() : false; }

void QX_RoleFeatureLinks::useFeatureRegistry() {
    setRuleFightLookup([]() -> QX_RuleFightCounts* {
        NSGameFunction::CCFunctionInterface* function = nullptr;
        if (!QX_FunctionMgr::getInstance()->queryFunctionByType(QX_RuleFightCounts::kFunctionType, &function))
            return nullptr;
        return dynamic_cast<QX_RuleFightCounts*>(function);
    });
    // goFunction holds the interface (and the registry) while the click runs.
    setRechargeOpener([] { return QX_FunctionMgr::getInstance()->goFunction(kRechargeFunctionType, nullptr); });
}
