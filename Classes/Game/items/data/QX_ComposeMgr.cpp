/*
 * Two sections of one XML file are folded into a single price map when the manager is made, and
 * the price lookup builds the same key again from star and kind. Sending a request and turning a
 * result code into text are static and use neither map.
 */
#include "QX_ComposeMgr.h"

#include "QX_ComposeTemplate.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"

QX_ComposeMgr::QX_ComposeMgr() {
    // The replies are registered before the table is read. A failed read is only logged: the
    // manager stays usable and each price then reads as 0.
    replies_.start();
    if (!init()) QX_LOG("[Error]:failed to init compose manapet!");
}

QX_ComposeMgr::~QX_ComposeMgr() = default;

bool QX_ComposeMgr::init() {
    prices_.clear();
    QX_XmlFile* file = QX_XmlFile::create(kCombineFile);
    if (file == nullptr) return false;
    readSection(file, "RandomCombine|Monster|Combine", 1000);
    readSection(file, "RandomCombine|Item|Combine", 2000);
    return true;
}

void QX_ComposeMgr::readSection(QX_XmlFile* file, const char* path, int base) {
    kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
    // When the query answers false this section adds no prices, yet init() still answers true.
    if (!file->queryNodesByName(path, list.get())) return;
    for (kite::Object* o : list->items()) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(o);
        if (node == nullptr) break;
        const int star = node->queryAttributeByName("star")->intValue();
        const int cost = node->queryAttributeByName("cost")->intValue();
        // Star 3 of the equipment section gives 2003, the key getRandomCombine(3, 2) builds as 3 +
        // 2 * 1000.
        const unsigned short key = static_cast<unsigned short>(base + star);
        prices_[key] = static_cast<unsigned long long>(static_cast<long long>(cost));
    }
}

unsigned long long QX_ComposeMgr::getRandomCombine(int star, int kind) const {
    auto it = prices_.find(static_cast<unsigned short>(star + kind * 1000));
    return it == prices_.end() ? 0 : it->second;
}

QX_ComposeTemplate* QX_ComposeMgr::getComposeTemplateByID(unsigned short id) const {
    auto it = formulas_.find(id);
    return it == formulas_.end() ? nullptr : it->second.get();
}

bool QX_ComposeMgr::sendcombine_do(unsigned char kind, unsigned short composeId, unsigned char type,
                                   const unsigned long long* uids, unsigned short count) {
    // A null list is sent with a count of 0, so the count always matches the uids written after
    // it.
    if (uids == nullptr) count = 0;
    return QX_Request::send(kCombine, [&](QX_MsgBuffer& b) {
        b.writeU8(kind);
        b.writeU16(composeId);
        b.writeU8(type);
        b.writeU16(count);
        for (unsigned short i = 0; i < count; ++i) b.WriteUINT64(uids[i]);
    });
}

const char* QX_ComposeMgr::resultText(int code) {
    static const char* const kTexts[] = {
        "合成成功",
        "合成失败, 错误的配方ID",
        "合成失败, 材料不足",
        "合成失败, 合成的材料组合与配方不一致",
        "合成失败, 缺少配方道具",
        "合成失败, 金币不足",
        "合成失败, 合成所需的材料数量不对",
        "合成失败, 参与合成的材料星等不一致",
        "合成失败, 参与合成的材料超过最大星级限制",
        "合成失败, 经验卡牌不能参与合成",
        "合成失败, 炼金工厂守护神不能参与合成",
    };
    // The bound belongs to the eleven texts above; adding a text means raising it too.
    return code >= 0 && code <= 10 ? kTexts[code] : nullptr;
}

void QX_ComposeMgr::onMsgRecv(kite::Object*, SocketResponse*) {}
