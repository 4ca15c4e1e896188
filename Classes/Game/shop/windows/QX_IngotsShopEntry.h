// The hover icon of function type 103, bound only to its interface: a badge
// with the number of gift-shop goods that can still be bought (row 4 of
// "shop_ID.xml") and the attention effect while there is one; redrawn on
// every purchase reply (10705) and VIP level push (10113), after the shop
// manager and the player record have read them.
#pragma once

#include "QX_NodeHoverEntry.h"
#include "QX_ReplyRegistration.h"

class QX_IngotsShopEntry : public QX_NodeHoverEntry {
public:
    static constexpr int kGiftShopRow = 4;

    QX_IngotsShopEntry();
    ~QX_IngotsShopEntry() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_IngotsShopEntry::onMsgRecv, {10705, 10113}};
};
