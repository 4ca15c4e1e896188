/*
 * Decodes the reply to a restore request into a code and a list of cards, and turns failure codes
 * into texts. A caller runs read first and, when the code is not 0, passes it to failureText.
 * Success is 0 here, unlike the sell, eat and rank-up replies of QX_PetMgr, where it is 1.
 */
#include "QX_PetRestoreReply.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetView.h"
#include "kite/base/ObjectArray.h"

bool QX_PetRestoreReply::read(QX_MsgBuffer* payload, unsigned char* code, kite::ObjectArray* cards) {
    unsigned char c = 0;
    if (payload == nullptr || !payload->readU8(&c)) {
        QX_LOG("QX_PetRestoreReply: the reply has no code");
        return false;
    }
    if (code != nullptr) *code = c;
    if (c != 0) return true;
    unsigned short n = 0;
    if (!payload->readU16(&n)) {
        QX_LOG("QX_PetRestoreReply: the reply has no card count");
        return true;
    }
    for (unsigned int i = 0; i < n; ++i) {
        // Checked before each card so that no partial record is read. With a count of 3 and 15
        // bytes left, two cards of 6 bytes are read and the last 3 bytes end the loop.
        if (payload->remaining() < kCardSize) {
            QX_LOG("QX_PetRestoreReply: card %u of %u is cut short; the cards before it stay", i, n);
            break;
        }
        QX_PetView* card = QX_PetView::create();
        card->read(payload);
        if (cards != nullptr) cards->addObject(card);
    }
    return true;
}

const char* QX_PetRestoreReply::failureText(unsigned char code) {
    switch (code) {
        case 1: return "卡牌不存在";
        case 2: return "经验卡牌不能退化";
        case 3: return "品阶为0, 无法退化";
        case 4: return "宝石不足";
        default: return nullptr;
    }
}
