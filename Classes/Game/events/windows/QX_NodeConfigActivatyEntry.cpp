/*
 * Shows one configured activity as a button in the hub and opens it on a click. Both init and the
 * click look the record up by activityId_ instead of keeping a pointer, so a click works with the
 * manager's current data.
 */
#include "QX_NodeConfigActivatyEntry.h"

#include "FunctionEntryBuild.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ActivatyMgr.h"
#include "QX_ActivityHub.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_Message.h"
#include "QX_MoneyEevntMgr.h"
#include "kite/render/SpriteFrameCache.h"

QX_NodeConfigActivatyEntry* QX_NodeConfigActivatyEntry::create(QX_ConfigActivatyInterface* function,
                                                               unsigned short activityId) {
    return NSGameFunction::buildEntry<QX_NodeConfigActivatyEntry>(function, activityId);
}

bool QX_NodeConfigActivatyEntry::init() {
    if (!QX_NodeSubActivatyEntry::init()) return false;
    QX_MoneyEevntData* record = QX_MoneyEevntMgr::getInstance()->getEventDataByActivityID(activityId_);
    // A missing record is no failure: the button is created without its own icon and title.
    if (record == nullptr) return true;
    kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kSheet);
    // The sheet has to be loaded first, or the check would miss its frames; an icon name not found
    // there leaves the sprite unchanged.
    if (frames->hasFrame(record->getIcon())) NSGameHelper::setSpriteFrameWithFrameCache(m_pIcon.get(), record->getIcon().c_str());
    NSGameHelper::setText(m_pName, record->getTitle());
    return true;
}

void QX_NodeConfigActivatyEntry::onEntranceClicked(kite::Object*) {
    QX_ConfigActivatyInterface* function = dynamic_cast<QX_ConfigActivatyInterface*>(getDataSource());
    if (function == nullptr) return;
    // Holds the interface for the whole click, as the calls below may replace windows.
    kite::RefPtr<QX_ConfigActivatyInterface> hold(function);
    QX_MoneyEevntMgr* events = QX_MoneyEevntMgr::getInstance();
    if (QX_MoneyEevntData* record = events->getEventDataByActivityID(activityId_)) {
        kite::WeakInterface<QX_ActivityHub>::Call hub = hubCall();
        if (hub) hub->movetoShow(activityId_);
        // A null or empty unit list means the details have not arrived, so they are requested and
        // no window is opened.
        if (record->getUnitList() != nullptr && record->getUnitList()->count() > 0) {
            QX_Message::sharedQX_Message()->removeALLMessage();
            QX_ResWindow* window = function->createFunctionDialog(activityId_);
            if (hub && window != nullptr) hub->setCurActivaty(window);
        } else {
            events->sendactivity_info(activityId_);
        }
    }
    QX_ActivatyMgr::getInstance()->lockEntry(this);
}
