/*
 * Fills one tower floor from its XML node and serves the reward pairs by index, with a bounds
 * check instead of an error.
 */
#include "QX_BudokanChapterData.h"

#include <cstdio>

#include "QX_ChapterTableText.h"

bool QX_BudokanChapterData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = QX_ChapterTableText::u16(node, "ID");
    bossId_ = QX_ChapterTableText::u16(node, "boosID");
    for (int i = 0; i < kRewardCount; ++i) {
        char reward[16], count[16];
        // Attribute names count from 1: slot 0 comes from "reward1" and "num1", slot 3 from
        // "reward4" and "num4".
        std::snprintf(reward, sizeof(reward), "reward%d", i + 1);
        std::snprintf(count, sizeof(count), "num%d", i + 1);
        rewards_[i] = QX_ChapterTableText::u16(node, reward);
        counts_[i] = QX_ChapterTableText::u16(node, count);
    }
    return true;
}

unsigned short QX_BudokanChapterData::getRewardID(int index) const {
    return index >= 0 && index < kRewardCount ? rewards_[index] : 0;
}

unsigned short QX_BudokanChapterData::getRewardNum(int index) const {
    return index >= 0 && index < kRewardCount ? counts_[index] : 0;
}
