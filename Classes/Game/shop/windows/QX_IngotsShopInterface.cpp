/*
 * Sends two requests and, in onMsgDeliver, tells their replies apart by id. The information reply
 * fills the drawn flag and the gift bundle; the claim reply changes only the flag. The getters
 * hand both to whoever shows them.
 */
#include "QX_IngotsShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_IngotsShopEntry.h"
#include "QX_Log.h"
#include "QX_MailReward.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"
#include "QX_ShopIngots.h"

QX_IngotsShopInterface::QX_IngotsShopInterface() : gift_(kite::RefPtr<QX_MailReward>::adopt(new QX_MailReward())) {
    replies_.start();
}

QX_IngotsShopInterface::~QX_IngotsShopInterface() = default;

void QX_IngotsShopInterface::onLoadingScene() { QX_Request::send(kIngotsShopInfo); }

bool QX_IngotsShopInterface::send_daily_vip_draw() { return QX_Request::send(kVipDraw); }

void QX_IngotsShopInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    if (messageId == kIngotsShopInfo.replyId) {
        unsigned char drawn = 0;
        if (!buffer->readU8(&drawn)) {
            QX_LOG("QX_IngotsShopInterface: the VIP daily gift (11014) is empty; kept as it was");
            return;
        }
        // The flag byte comes before the bundle and is stored first, so it holds even when the
        // bundle turns out short.
        drawn_ = drawn;
        if (!gift_->read(buffer)) QX_LOG("QX_IngotsShopInterface: the VIP daily gift (11014) is cut short; the entries read whole are kept");
    } else if (messageId == kVipDraw.replyId) {
        unsigned char result = 0;
        if (!buffer->readU8(&result)) {
            QX_LOG("QX_IngotsShopInterface: the VIP daily gift claim (11016) has no result; drawn kept");
            return;
        }
        // The sense differs from the other reply, whose byte is stored as it is: here a result of
        // 0 becomes 1, and a result of 2 becomes 0.
        drawn_ = result == 0 ? 1 : 0;
    }
}

NSGameFunction::CCFunctionWnd* QX_IngotsShopInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_IngotsShopEntry>(this, kFunctionType);
}

QX_ResWindow* QX_IngotsShopInterface::createFunctionDialog() { return QX_ShopIngots::create(); }
