/*
 * Draws an entrance icon whose badge and attention effect follow one count. A reply's content is
 * not looked at: it only calls dirty(), and onResetWnd asks the shop manager for the count afresh.
 */
#include "QX_IngotsShopEntry.h"

#include "NSGameHelperNodes.h"
#include "QX_IngotsShopInterface.h"
#include "QX_RoleData.h"
#include "QX_ShopMgr.h"

QX_IngotsShopEntry::QX_IngotsShopEntry() {
    QX_ShopMgr::getInstance();  // the manager and the player record read the replies first
    QX_RoleData::getInstance();
    replies_.start();
}

QX_IngotsShopEntry::~QX_IngotsShopEntry() = default;

bool QX_IngotsShopEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // The cast yields null for a null source too, so neither that nor another interface reaches
    // the base.
    if (dynamic_cast<QX_IngotsShopInterface*>(dataSource) == nullptr) return false;
    return QX_NodeHoverEntry::setDataSource(dataSource);
}

void QX_IngotsShopEntry::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }

void QX_IngotsShopEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    const int count = QX_ShopMgr::getInstance()->getShopCanBuyCount(kGiftShopRow);
    if (count >= 1) {
        setAttention(true);
        showBadge(count);
    } else {
        setAttention(false);
        NSGameHelper::setShown(m_pNodeFlag2.get(), false);
    }
}
