#include "QX_BattleInfo.h"

#include "QX_Log.h"
#include "QX_MsgBuffer.h"

bool QX_BattleInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    infos_.clear();
    if (!buffer->readU16(&chapterId_) || !buffer->readU8(&perfect_)) return false;
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return false;
    const unsigned int whole = buffer->remaining() / QX_DungeonInfo::kWireSize;
    const unsigned int count = n <= whole ? n : whole;
    infos_.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        auto info = kite::RefPtr<QX_DungeonInfo>::adopt(new QX_DungeonInfo());
        info->read(buffer);
        infos_.push_back(info);
    }
    if (count < n) {
        QX_LOG("QX_BattleInfo: the stage states end after %u of %u", count, static_cast<unsigned int>(n));
        return false;
    }
    return buffer->readU16(&totalDungeon_);
}

void QX_BattleInfo::updateInfo(QX_DungeonInfo* info) {
    if (info == nullptr) return;
    for (auto& held : infos_) {
        if (held->getDungeonID() != info->getDungeonID()) continue;
        held = info;
        return;
    }
    infos_.emplace_back(info);
}

void QX_BattleInfo::addDungeonInfo(QX_DungeonInfo* info) {
    if (info) infos_.emplace_back(info);
}

QX_DungeonInfo* QX_BattleInfo::queryDungeonInfoByDungeonId(unsigned short dungeonId) const {
    for (const auto& info : infos_)
        if (info->getDungeonID() == dungeonId) return info.get();
    return nullptr;
}

int QX_BattleInfo::getBattleStar() const {
    if (perfect_ != 0) return 3;
    if (infos_.empty()) return 1;
    unsigned int passed = 0, three = 0;
    for (const auto& info : infos_) {
        if (info->getBestScore() != 0) ++passed;
        if (info->getBestScore() == 3) ++three;
    }
    if (three == totalDungeon_) return 3;
    if (passed == totalDungeon_) return 2;
    return 1;
}
