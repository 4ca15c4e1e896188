// The item benchmarks' bag: 60 item templates (equipment, treasures, pieces,
// boxes, exp cards and other items, stars 1 to 5) and bag records as the
// server sends them.
#pragma once

#include <random>

#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_MsgBuffer.h"

namespace qxbench {

inline unsigned short itemTemplateOf(int i) { return static_cast<unsigned short>(10000 + i % 60); }

// Adds the 60 templates to the item manager; `more` (when given) fills further fields of template i.
inline void addItemTemplates(void (*more)(QX_ItemTemplate* t, int i) = nullptr) {
    static const unsigned char kTypes[] = {1, 2, 3, 33, 34, 35, 36, 20, 21, 11, 19, 24, 38, 39, 37};
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    for (int i = 0; i < 60; ++i) {
        QX_ItemTemplate* t = new QX_ItemTemplate(itemTemplateOf(i), kTypes[i % 15]);
        t->setItemStar(static_cast<unsigned char>(1 + i % 5));
        t->setComposeNum(30);
        if (more != nullptr) more(t, i);
        mgr->addItemTemplate(t);
        t->release();
    }
}

// Bag records {u64, u16, u8, u8, u16, u32, u16} of uids from `first`.
inline QX_MsgBuffer itemBagPayload(unsigned long long first, int count) {
    std::mt19937 random(static_cast<unsigned int>(first));
    QX_MsgBuffer b;
    b.writeU16(static_cast<unsigned short>(count));
    for (int i = 0; i < count; ++i) {
        b.WriteUINT64(first + static_cast<unsigned long long>(i));
        b.writeU16(itemTemplateOf(static_cast<int>(random() % 60)));
        b.writeU8(static_cast<unsigned char>(random() % 40));
        b.writeU8(static_cast<unsigned char>(random() % 11));
        b.writeU16(static_cast<unsigned short>(1 + random() % 99));
        b.writeU32(0);
        b.writeU16(0);
    }
    return b;
}

}  // namespace qxbench
