/*
 * Ties the role header's buttons to the popup's lifetime: the constructor switches them off under
 * kName and the destructor on again under the same name. A popup whose init fails therefore gives
 * them back too, when create releases it.
 */
#include "QX_LayerRewardMore.h"

#include "QX_LayerRoleInfoHeader.h"

QX_LayerRewardMore::QX_LayerRewardMore() { QX_LayerRoleInfoHeader::setMenuEnable(false, kName); }

QX_LayerRewardMore::~QX_LayerRewardMore() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

QX_LayerRewardMore* QX_LayerRewardMore::create(kite::ObjectArray* rewards) {
    QX_LayerRewardMore* window = new QX_LayerRewardMore();
    if (!window->init(rewards)) {
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool QX_LayerRewardMore::init(kite::ObjectArray* rewards) {
    if (!QX_ResWindow::init()) return false;
    setShowRoleInfoPanel(true);
    // A list of its own, so adding to or removing from the caller's array later does not change
    // the popup; a null argument leaves it empty.
    rewards_ = kite::ObjectArray::create();
    if (rewards != nullptr)
        for (unsigned int i = 0; i < rewards->count(); ++i) rewards_->addObject(rewards->objectAtIndex(i));
    return true;
}
