/*
 * Decodes counted lists of fixed-size reward entries from a reply and picks the popup by how many
 * entries were read. All reading moves the caller's buffer forward, so the skip, the count and the
 * entries must be taken in that order.
 */
#include "QX_RewardView.h"

#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardOne.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_ParsingReward.h"
#include "QX_ResWindow.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

bool QX_RewardView::readRewardTemplateValue(RewardTempleteValue* value, QX_MsgBuffer* buffer) {
    // The size is checked before the first read, so a cut entry moves nothing and the two reads
    // below cannot fail halfway.
    if (value == nullptr || buffer == nullptr || buffer->remaining() < kEntrySize) return false;
    unsigned char kind = 0;
    unsigned int raw = 0;
    buffer->readU8(&kind);
    buffer->readU32(&raw);
    // An unknown kind still returns true: its five bytes are consumed, so the next entry starts at
    // the right place.
    if (!QX_ParsingReward::decodeEntry(kind, raw, value)) QX_LOG("unkown reward type:%d", static_cast<int>(kind));
    return true;
}

void QX_RewardView::skipRepeatedSerbuffer(QX_MsgBuffer* buffer) {
    unsigned short n = 0;
    if (buffer == nullptr || !buffer->readU16(&n)) return;
    // A count of 3 wants 15 bytes; with only 12 left the position moves by 12, to the end of the
    // buffer.
    const unsigned long long want = static_cast<unsigned long long>(n) * kEntrySize;
    const unsigned long long left = buffer->remaining();
    buffer->setReadPos(buffer->getReadPos() + static_cast<unsigned int>(want < left ? want : left));
}

void QX_RewardView::showRewardMoreWithSerbuffer(QX_MsgBuffer* buffer, QX_ResWindow* window) {
    if (buffer == nullptr) return;
    if (window == nullptr) skipRepeatedSerbuffer(buffer);  // without a window the reply's first list is not shown
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return;
    kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
    for (unsigned int i = 0; i < n; ++i) {
        RewardTempleteValue* reward = RewardTempleteValue::create();
        if (!readRewardTemplateValue(reward, buffer)) {
            QX_LOG("QX_RewardView: the list ends after %u of %u entries", i, static_cast<unsigned int>(n));
            // The entries read so far are kept and still shown.
            break;
        }
        list->addObject(reward);
    }
    // Decided by the entries read, not by the announced count: a list of 3 cut after its first
    // entry opens the single popup.
    if (list->count() == 1) {
        RewardTempleteValue* r = static_cast<RewardTempleteValue*>(list->objectAtIndex(0));
        kite::Scene* scene = kite::Director::getInstance()->runningScene();
        QX_LayerRewardOne* one = QX_LayerRewardOne::create(r->getType(), r->getValueID(), r->getNumber(), 0);
        if (one == nullptr || scene == nullptr) {
            QX_LOG("QX_RewardView: no reward window or no running scene");
            return;
        }
        scene->addChild(one, kRewardOneZ);
    } else if (list->count() >= 2) {
        if (window == nullptr) {
            QX_LOG("QX_RewardView: %u rewards and no window to show them in", list->count());
            return;
        }
        QX_LayerRewardMore* more = QX_LayerRewardMore::create(list.get());
        if (more != nullptr) window->pushWindow(more, false);
    }
}
