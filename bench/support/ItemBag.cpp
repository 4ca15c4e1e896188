/*
 * Puts a reproducible bag of items into the QX_ItemMgr singleton by writing replies into message
 * buffers and handing them to its receive calls. loadItemBag first runs the one-time setup, which
 * adds the templates whose ids the bag records carry, then cuts the count into payloads of at most
 * 3 000 records. Each payload's generator is seeded with its first uid, so equal arguments give
 * equal bytes. The resource root is a function-local static, so its folder stays until the program
 * exits normally and is removed then.
 */
#include "ItemBag.h"

#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "BenchItemBag.h"
#include "BenchRoot.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace qxbench {
namespace {

constexpr int kTemplates = 60;
constexpr int kBagReply = 3000;  // records of a bag reply: 20 bytes each, within a frame

unsigned short templateOf(int i) { return itemTemplateOf(i); }

// Names, icons, texts and attributes the windows draw.
void describe(QX_ItemTemplate* t, int i) {
    t->setItemName(("物品" + std::to_string(i)).c_str());
    t->setItemIcon("icon.png");
    t->setItemDesc("说明");
    t->setAttribute(1, 100 + i);
    t->setAttribute(2, 50 + i);
    t->setAttribute(13, 1250);
    t->setAttribute(16, 9);
}

int drawTemplate(std::mt19937& random, BagMix mix) {
    const int i = static_cast<int>(random() % kTemplates);
    if (mix == BagMix::Mixed) return i;
    // Rounds down to a multiple of 15: a draw of 37 gives 30. Both mixes use up one draw, so the
    // other fields of a record are the same for either mix.
    return i - i % 15;  // the type-1 templates: 0, 15, 30, 45
}

// Bag records {u64, u16, u8, u8, u16, u32, u16} of uids from `first`.
QX_MsgBuffer bagPayload(unsigned long long first, int count, BagMix mix) {
    std::mt19937 random(static_cast<unsigned int>(first));
    QX_MsgBuffer b;
    b.writeU16(static_cast<unsigned short>(count));
    for (int i = 0; i < count; ++i) {
        b.WriteUINT64(first + static_cast<unsigned long long>(i));
        b.writeU16(templateOf(drawTemplate(random, mix)));
        b.writeU8(static_cast<unsigned char>(random() % 40));
        b.writeU8(static_cast<unsigned char>(random() % 11));
        b.writeU16(static_cast<unsigned short>(1 + random() % 99));
        b.writeU32(0);
        b.writeU16(0);
    }
    return b;
}

// An empty resource root for the run: only what the benchmark makes, whatever the working folder holds.
struct EmptyRoot {
    std::string base;
    EmptyRoot() {
        char tmpl[] = "/tmp/qx_bench_items_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
    }
    ~EmptyRoot() { kite::FileSystem::removeDirectory(base); }
};

}  // namespace

void startItemBench() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    static EmptyRoot root;
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    addItemTemplates(describe);
}

void loadItemBag(int count, BagMix mix) {
    startItemBench();
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    const int first = count < kBagReply ? count : kBagReply;
    QX_MsgBuffer bag = bagPayload(1, first, mix);
    mgr->recvitem_bag(&bag);
    // For a count of 7 000 the bag reply takes uids 1 to 3 000, then two more replies take 100 000
    // to 102 999 and 103 000 to 103 999. The ranges cannot meet, as the first ends at 3 000 at the
    // latest.
    for (int done = first; done < count;) {
        const int n = count - done < kBagReply ? count - done : kBagReply;
        QX_MsgBuffer more = bagPayload(100000 + static_cast<unsigned long long>(done - first), n, mix);
        mgr->recvitem_more(&more);
        done += n;
    }
    // A reply of zero records ends every load, even when the bag reply held all the items.
    QX_MsgBuffer empty;
    empty.writeU16(0);
    mgr->recvitem_more(&empty);
    kite::AutoreleasePool::drain();
}

std::vector<unsigned short> itemTemplateIds() {
    std::vector<unsigned short> ids;
    for (int i = 0; i < kTemplates; ++i) ids.push_back(templateOf(i));
    return ids;
}

}  // namespace qxbench
