#include "QX_NotificationMgr.h"

#include "OCandCppHelper.h"
#include "QX_ServerZone.h"
#include "kite/base/Singletons.h"
#include "kite/services/SettingsStore.h"

bool QX_NotificationMgr::setLocalTips(const std::string& text, int seconds, const std::string& name, int type) {
    for (const auto& t : tips_)
        if (t->getMessageName() == name) return false;
    tips_.push_back(kite::RefPtr<QX_NotificationData>(
        QX_NotificationData::create(text, seconds, name, type, static_cast<int>(getServerNow()))));
    return true;
}

void QX_NotificationMgr::removeTipsByName(const std::string& name) {
    for (auto it = tips_.begin(); it != tips_.end(); ++it) {
        if ((*it)->getMessageName() == name) {
            tips_.erase(it);
            return;
        }
    }
}

void QX_NotificationMgr::loadTips() {
    int64_t now = getServerNow();
    bool adventure = kite::SettingsStore::getInstance()->boolForKey("adventure", false);
    std::vector<kite::RefPtr<QX_NotificationData>> kept;
    for (const auto& t : tips_) {
        int64_t remaining = static_cast<int64_t>(t->getTime()) + t->getRecordTime() - now;
        if (remaining <= 0) continue;
        kept.push_back(t);
        if (t->getType() == 0 && adventure)
            OCandCppHelper::setLocalTips(t->getMessage(), static_cast<int>(remaining), t->getMessageName());
    }
    tips_.swap(kept);
}

void QX_NotificationMgr::removeTips() {
    std::vector<kite::RefPtr<QX_NotificationData>> old;
    old.swap(tips_);
    for (const auto& t : old) OCandCppHelper::cancelLocalTips(t->getMessageName());
}
