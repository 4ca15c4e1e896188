/*
 * Keeps the server's day pay multiplier and builds the recharge shop's entrance and window. The
 * request sent from the loading scene is answered in onMsgDeliver(), which stores the byte that
 * the recharge page reads through getDayPayMul().
 */
#include "QX_PayShopInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerShopMain.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PayShopEntry.h"
#include "QX_Request.h"

QX_PayShopInterface::QX_PayShopInterface() { replies_.start(); }

QX_PayShopInterface::~QX_PayShopInterface() = default;

void QX_PayShopInterface::onLoadingScene() { QX_Request::send(kPayShopInfo); }

void QX_PayShopInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId != kPayShopInfo.replyId || buffer == nullptr) return;
    unsigned char mul = 0;
    // A reply too short to hold the byte keeps the last value, so the page goes on with the
    // earlier multiplier.
    if (!buffer->readU8(&mul)) {
        QX_LOG("QX_PayShopInterface: the day pay multiplier (11965) is missing; kept %u", static_cast<unsigned int>(dayPayMul_));
        return;
    }
    dayPayMul_ = mul;
}

NSGameFunction::CCFunctionWnd* QX_PayShopInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_PayShopEntry>(this, kFunctionType);
}

QX_ResWindow* QX_PayShopInterface::createFunctionDialog() { return QX_LayerShopMain::createPayShop(); }
