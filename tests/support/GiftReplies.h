// The daily gifts' and the sign-in's replies as the tests, smoke rows and
// benchmarks write them: a gift list (11008) of kinds and gifts, a received
// frame handed straight to a handler, and the item manager's sign-in data
// (11002 sign-in entries and signed days, 10140 reward days).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "QX_ItemMgr.h"
#include "QX_MsgBuffer.h"
#include "SocketResponse.h"
#include "kite/base/Object.h"

namespace qxtest {

struct GiftSpec {
    unsigned int need = 0;
    bool taken = false;
    std::vector<std::pair<unsigned short, unsigned int>> items;
    std::vector<std::pair<unsigned short, unsigned int>> pets;
};
struct GiftKind {
    unsigned char type = 0;
    unsigned int now = 0;
    std::vector<GiftSpec> gifts;
};

inline GiftSpec giftOf(unsigned int need, bool taken = false,
                       std::vector<std::pair<unsigned short, unsigned int>> items = {},
                       std::vector<std::pair<unsigned short, unsigned int>> pets = {}) {
    GiftSpec g;
    g.need = need;
    g.taken = taken;
    g.items = std::move(items);
    g.pets = std::move(pets);
    return g;
}

inline void writeBundle(QX_MsgBuffer& b, const std::vector<std::pair<unsigned short, unsigned int>>& items,
                        const std::vector<std::pair<unsigned short, unsigned int>>& pets) {
    b.writeU16(static_cast<unsigned short>(items.size()));
    for (const auto& e : items) {
        b.writeU16(e.first);
        b.writeU32(e.second);
    }
    b.writeU16(static_cast<unsigned short>(pets.size()));
    for (const auto& e : pets) {
        b.writeU16(e.first);
        b.writeU32(e.second);
    }
}

inline void writeGiftKind(QX_MsgBuffer& b, const GiftKind& kind) {
    b.writeU8(kind.type);
    b.writeU32(kind.now);
    b.writeU16(static_cast<unsigned short>(kind.gifts.size()));
    for (const GiftSpec& g : kind.gifts) {
        b.writeU32(g.need);
        b.writeU8(g.taken ? 1 : 0);
        writeBundle(b, g.items, g.pets);
    }
}

inline void writeGiftList(QX_MsgBuffer& b, const std::vector<GiftKind>& kinds) {
    b.writeU16(static_cast<unsigned short>(kinds.size()));
    for (const GiftKind& k : kinds) writeGiftKind(b, k);
}

// Online 300 and 600 s (at 300 s), levels 1 and 5 (at level 1), login days 1 and 2 (at day 1): the
// first gift of each kind claimable; one item 20001 x 2 each, the first gift of each kind also a pet 1001.
inline std::vector<GiftKind> standardGifts() {
    auto gift = [](unsigned int need, bool pet) {
        GiftSpec g;
        g.need = need;
        g.items = {{20001, 2}};
        if (pet) g.pets = {{1001, 1}};
        return g;
    };
    return {{1, 300, {gift(300, true), gift(600, false)}},
            {2, 1, {gift(1, true), gift(5, false)}},
            {3, 1, {gift(1, true), gift(2, false)}}};
}

// A payload alone, its cursor at 0 (what a record's read gets).
inline QX_MsgBuffer payload(const std::function<void(QX_MsgBuffer&)>& fields) {
    QX_MsgBuffer b;
    fields(b);
    b.setReadPos(0);
    return b;
}

// A received frame of a reply, as a registered handler reads it.
inline kite::RefPtr<SocketResponse> replyFrame(unsigned short id, const std::function<void(QX_MsgBuffer&)>& fields) {
    auto r = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
    QX_MsgBuffer* b = r->getMsgBuffer();
    b->WriteBegin();
    b->writeU8(0);
    b->writeU16(id);
    fields(*b);
    b->WriteEnd();
    r->setFilled(true);
    return r;
}

// The item manager's sign-in entry {2, due, taken} with the signed days, and `days` reward days
// (day d: item 20001 x d; every third day also pet 1001).
inline void signInData(unsigned char due, unsigned char taken, const std::vector<unsigned char>& signedDays,
                       unsigned int days) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    items->onMsgRecv(nullptr, replyFrame(11002, [&](QX_MsgBuffer& b) {
                                  b.writeU16(1);
                                  b.writeU8(2);
                                  b.writeU8(due);
                                  b.writeU8(taken);
                                  b.writeU16(static_cast<unsigned short>(signedDays.size()));
                                  for (unsigned char d : signedDays) b.writeU8(d);
                              }).get());
    items->onMsgRecv(nullptr, replyFrame(10140, [&](QX_MsgBuffer& b) {
                                  b.writeU16(static_cast<unsigned short>(days));
                                  for (unsigned int d = 1; d <= days; ++d) {
                                      std::vector<std::pair<unsigned short, unsigned int>> pets;
                                      if (d % 3 == 0) pets.push_back({1001, 1});
                                      writeBundle(b, {{20001, d}}, pets);
                                  }
                              }).get());
}

}  // namespace qxtest
