// One floor of the crystal tower ("Chapter" under "budokan|Chapters" of
// config/Budokan_dungeon.xml): its id, the pet template of its boss (whose
// card the tower window shows) and four shown rewards with their counts. Every
// attribute is a 16-bit number; a missing one reads 0.
#pragma once

#include "QX_ClientData.h"

class QX_BudokanChapterData : public QX_ClientData {
public:
    static constexpr int kRewardCount = 4;

    static QX_BudokanChapterData* create(QX_XmlNode* node) {
        return kite::createAutoreleased<QX_BudokanChapterData>(node);
    }
    // False only for a null node.
    bool init(QX_XmlNode* node) override;
    virtual unsigned short getID() const { return id_; }
    virtual unsigned short getBoosID() const { return bossId_; }
    // Reward i (0 to 3) and its count; 0 out of range.
    virtual unsigned short getRewardID(int index) const;
    virtual unsigned short getRewardNum(int index) const;

private:
    unsigned short id_ = 0;
    unsigned short bossId_ = 0;
    unsigned short rewards_[kRewardCount] = {};
    unsigned short counts_[kRewardCount] = {};
};
