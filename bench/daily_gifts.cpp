// The daily gifts and the sign-in calendar.
//
// The list: an 11008 of three kinds of 500 gifts (two items and a pet each)
// read and merged into the gifts interface twice (the second merges into the
// kept kinds), against the same bytes read twice into plain structs.
// The page: the level page of 1 500 gifts sorted and reloaded (its first rows
// filled again), against std::stable_sort of 1 500 key pairs and a
// hand-written table of the same 1 500 rows reloaded.
// The calendar: a 31-day month drawn, against its 31 day cells' layouts read.
// Declared-layout mode: every layout is built from its window's declaration.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_FunctionMgr.h"
#include "QX_GiftLevelDataSource.h"
#include "QX_GiftsInterface.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerCalender.h"
#include "QX_LayerMainGift.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeCalenderUnit.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"

namespace {

constexpr int kKinds = 3;
constexpr int kGiftsPerKind = 500;
constexpr int kPageGifts = 1500;

struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_daily_gifts_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
        // The ids registered here, 20001 and 30007 for items and 1001 for the pet, are the ones
        // writeGift() puts in every gift, so the gifts refer to templates that exist.
        QX_ItemTemplate* item = new QX_ItemTemplate(20001, 20);
        item->setItemName("碎片");
        QX_ItemMgr::getInstance()->addItemTemplate(item);
        // The manager keeps its own reference; this gives back the one that came with new. The
        // other templates follow the same pattern.
        item->release();
        QX_ItemTemplate* coins = new QX_ItemTemplate(30007, 10);
        coins->setItemName("金币");
        QX_ItemMgr::getInstance()->addItemTemplate(coins);
        coins->release();
        QX_PetTemplate* pet = new QX_PetTemplate();
        pet->setPetTypeID(1001);
        pet->setPetName("龙");
        QX_PetMgr::getInstance()->addPetTemplate(pet);
        pet->release();
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

// The static makes repeated calls free of effect, so each benchmark can call this first without
// caring which one runs before it.
void root() { static Root r; }

// A gift is 27 bytes: need, taken flag, a count of two with two {u16 id, u32 count} entries, then
// a count of one with one entry. The counts are written by hand and must change together with the
// entries below them.
void writeGift(QX_MsgBuffer& b, unsigned int need, bool taken) {
    b.writeU32(need);
    b.writeU8(taken ? 1 : 0);
    b.writeU16(2);
    b.writeU16(20001);
    b.writeU32(2);
    b.writeU16(30007);
    b.writeU32(100);
    b.writeU16(1);
    b.writeU16(1001);
    b.writeU32(1);
}

// u16 kinds, each {u8 type, u32 now, u16 n, n gifts}.
QX_MsgBuffer giftList(int kinds, int perKind) {
    QX_MsgBuffer b;
    b.writeU16(static_cast<unsigned short>(kinds));
    for (int k = 1; k <= kinds; ++k) {
        b.writeU8(static_cast<unsigned char>(k));
        b.writeU32(10);
        b.writeU16(static_cast<unsigned short>(perKind));
        // 997 is prime, so within a kind of 500 all needs differ and arrive out of order: 0, 940,
        // 883 and so on. Every fifth gift is marked taken, 100 per kind. The whole body comes to 2
        // + 3 x (7 + 500 x 27) = 40 523 bytes.
        for (int i = 0; i < perKind; ++i) writeGift(b, static_cast<unsigned int>((i * 7919) % 997), i % 5 == 0);
    }
    return b;
}

// ---- The list

void BM_GiftListMergedTwice(benchmark::State& state) {
    root();
    QX_MsgBuffer body = giftList(kKinds, kGiftsPerKind);
    size_t gifts = 0;
    for (auto _ : state) {
        // A new interface each pass, so that the first read always meets an empty one and the
        // second always meets the kinds just stored.
        kite::RefPtr<QX_GiftsInterface> interface = kite::RefPtr<QX_GiftsInterface>::adopt(new QX_GiftsInterface());
        for (int pass = 0; pass < 2; ++pass) {
            // The first read leaves the position at the end of the body; without the rewind the
            // second would find nothing to read.
            body.setReadPos(0);
            interface->sc_daily_reward_list(&body);
        }
        gifts = interface->getInfoByType(kGiftTypeSecond)->getInfo()->count();
        // Tearing down three kinds of 500 gifts is kept out of the measured time.
        state.PauseTiming();
        interface = nullptr;
        kite::AutoreleasePool::drain();
        state.ResumeTiming();
    }
    state.counters["gifts"] = static_cast<double>(gifts);
}
BENCHMARK(BM_GiftListMergedTwice)->Unit(benchmark::kMicrosecond);

struct PlainEntry {
    unsigned short id;
    unsigned int count;
};
struct PlainGift {
    unsigned int need;
    bool taken;
    std::vector<PlainEntry> items, pets;
};
struct PlainKind {
    unsigned char type;
    unsigned int now;
    std::vector<PlainGift> gifts;
};

// Serves items and pets alike, as both lists have the same layout. On a short buffer it returns
// false and out keeps the entries read up to then; if the count itself is missing, out is left
// untouched.
bool readEntries(QX_MsgBuffer& b, std::vector<PlainEntry>& out) {
    unsigned short n = 0;
    if (!b.readU16(&n)) return false;
    out.clear();
    for (unsigned int i = 0; i < n; ++i) {
        PlainEntry e{};
        if (!b.readU16(&e.id) || !b.readU32(&e.count)) return false;
        out.push_back(e);
    }
    return true;
}

void BM_GiftListPlainStructsTwice(benchmark::State& state) {
    root();
    QX_MsgBuffer body = giftList(kKinds, kGiftsPerKind);
    size_t gifts = 0;
    for (auto _ : state) {
        // Starts empty each pass, so the first read appends three kinds and the second finds each
        // of them by type and replaces its contents.
        std::vector<PlainKind> kept;
        for (int pass = 0; pass < 2; ++pass) {
            body.setReadPos(0);
            unsigned short n = 0;
            body.readU16(&n);
            for (unsigned int k = 0; k < n; ++k) {
                PlainKind fresh{};
                unsigned short count = 0;
                body.readU8(&fresh.type);
                body.readU32(&fresh.now);
                body.readU16(&count);
                for (unsigned int g = 0; g < count; ++g) {
                    PlainGift gift{};
                    unsigned char taken = 0;
                    body.readU32(&gift.need);
                    body.readU8(&taken);
                    gift.taken = taken != 0;
                    readEntries(body, gift.items);
                    readEntries(body, gift.pets);
                    fresh.gifts.push_back(std::move(gift));
                }
                // A linear search is enough for three kinds. It runs before fresh is moved from,
                // since the comparison reads fresh.type.
                auto same = std::find_if(kept.begin(), kept.end(), [&](const PlainKind& p) { return p.type == fresh.type; });
                if (same == kept.end()) {
                    kept.push_back(std::move(fresh));
                } else {
                    same->now = fresh.now;
                    same->gifts = std::move(fresh.gifts);
                }
            }
        }
        // Kinds arrive in the order 1, 2, 3, so index 1 is the kind of type 2.
        gifts = kept.size() > 1 ? kept[1].gifts.size() : 0;
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["gifts"] = static_cast<double>(gifts);
}
BENCHMARK(BM_GiftListPlainStructsTwice)->Unit(benchmark::kMicrosecond);

// ---- The page

// The registry's gifts interface holding a level kind of 1 500 gifts, and its window on the level page.
struct Page {
    kite::RefPtr<QX_LayerMainGift> window;
    Page() {
        root();
        // Called only for its effect, the result being unused: the registry has to exist before
        // current() is asked for its gifts interface.
        QX_FunctionMgr::getInstance();
        QX_GiftsInterface* gifts = QX_GiftsInterface::current();
        // Leaves window null, as does a failed cast at the end; both page benchmarks test for that
        // and skip with an error.
        if (gifts == nullptr) return;
        QX_MsgBuffer b;
        b.writeU16(1);
        b.writeU8(2);
        b.writeU32(700);
        b.writeU16(kPageGifts);
        // With 1 500 gifts the needs start over after 997, so 503 of them repeat an earlier value
        // and the sort meets ties.
        for (int i = 0; i < kPageGifts; ++i) writeGift(b, static_cast<unsigned int>((i * 7919) % 997), i % 5 == 0);
        b.setReadPos(0);
        gifts->sc_daily_reward_list(&b);
        window = dynamic_cast<QX_LayerMainGift*>(gifts->createFunctionDialog());
    }
};

Page& page() {
    static Page p;
    return p;
}

// Shuffles the level list back out of order (untimed), so each sort has work.
void unsort(kite::ObjectArray* list) {
    // These handles keep the gifts alive while the array is emptied; the array's references may be
    // the last ones.
    std::vector<kite::RefPtr<kite::Object>> rows;
    for (kite::Object* o : list->items()) rows.emplace_back(o);
    // The order is exactly reversed, not random: a list just sorted comes back last row first.
    std::reverse(rows.begin(), rows.end());
    list->removeAllObjects();
    for (const auto& r : rows) list->addObject(r.get());
}

void BM_GiftPageSortedAndReloaded(benchmark::State& state) {
    Page& p = page();
    if (!p.window || p.window->getTable() == nullptr || p.window->getPage() != 2) {
        state.SkipWithError("no level page");
        return;
    }
    // Taken once and changed in place on each pass, so onResetWnd() must go on sorting this same
    // array for the timing to mean anything.
    kite::ObjectArray* list = p.window->getPageSource()->getGifts();
    for (auto _ : state) {
        state.PauseTiming();
        unsort(list);
        state.ResumeTiming();
        p.window->onResetWnd();
    }
    state.counters["rows"] = static_cast<double>(p.window->getTable()->cellCount());
}
BENCHMARK(BM_GiftPageSortedAndReloaded)->Unit(benchmark::kMicrosecond);

void BM_StableSortAndHandTable(benchmark::State& state) {
    Page& p = page();
    if (!p.window || p.window->getTable() == nullptr) {
        state.SkipWithError("no level page");
        return;
    }
    // The hand-written table of the page's rows: the first row's cell as the window shows it, 1 500 times.
    kite::RefPtr<qxbench::HandTable> hand = kite::RefPtr<qxbench::HandTable>::adopt(new qxbench::HandTable());
    hand->size = p.window->getPageSource()->cellSizeForTable(p.window->getTable());
    std::vector<qxbench::CodeNode> rows;
    for (kite::TableViewCell* cell : p.window->getTable()->cells()) rows.push_back(qxbench::capture(cell));
    hand->setRows(rows);
    hand->count = kPageGifts;
    kite::RefPtr<kite::TableView> table(kite::TableView::create(hand.get(), p.window->getTable()->viewSize()));
    table->setDirection(kite::ScrollDirection::Vertical);
    table->setVerticalFillOrder(kite::TableFillOrder::TopDown);
    // Pairs compare the flag first and false sorts before true, so the 1 200 gifts not taken come
    // first by rising need, then the 300 taken ones.
    std::vector<std::pair<bool, unsigned int>> keys(kPageGifts);
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled on each pass because the sort leaves the keys in order. Counting down from 1
        // 500 gives a start such as {true, 242}, {false, 299}.
        for (int i = 0; i < kPageGifts; ++i) keys[i] = {i % 5 == 0, static_cast<unsigned int>(((kPageGifts - i) * 7919) % 997)};
        state.ResumeTiming();
        std::stable_sort(keys.begin(), keys.end());
        table->reloadData();
    }
    state.counters["rows"] = static_cast<double>(table->cellCount());
}
BENCHMARK(BM_StableSortAndHandTable)->Unit(benchmark::kMicrosecond);

// ---- The calendar

void BM_CalendarDrawn(benchmark::State& state) {
    root();
    kite::RefPtr<QX_LayerCalender> grid(QX_LayerCalender::create());
    tm month{};
    // tm counts months from 0, so 11 is December, whose 31 days match the 31 cells of the
    // baseline. Weekdays count from Sunday as 0: the 3rd is a Tuesday, which puts the 1st on a
    // Sunday.
    month.tm_year = 124;
    month.tm_mon = 11;
    month.tm_mday = 3;
    month.tm_wday = 2;
    // The same grid is redrawn each time, so clearing the previous month is part of the cost after
    // the first pass.
    for (auto _ : state) grid->drawMonth(month);
    state.counters["cells"] = static_cast<double>(grid->children().size());
}
BENCHMARK(BM_CalendarDrawn)->Unit(benchmark::kMicrosecond);

void BM_DayCellLayoutsRead(benchmark::State& state) {
    root();
    kite::RefPtr<kite::Node> holder(kite::Node::create());
    for (auto _ : state) {
        // Emptied at the start and not at the end, so the holder never has more than 31 cells and
        // the last 31 are still there to be counted after the loop.
        holder->removeAllChildren();
        for (int d = 0; d < 31; ++d) holder->addChild(QX_NodeCalenderUnit::create());
    }
    state.counters["cells"] = static_cast<double>(holder->children().size());
}
BENCHMARK(BM_DayCellLayoutsRead)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("11008 of 3 x 500 gifts merged twice / plain structs", "BM_GiftListMergedTwice",
               "BM_GiftListPlainStructsTwice", 3.0);
QX_BENCH_RATIO("1 500-gift page sorted and reloaded / stable_sort and a hand table", "BM_GiftPageSortedAndReloaded",
               "BM_StableSortAndHandTable", 3.0);
QX_BENCH_RATIO("31-day calendar drawn / its 31 cells' layouts read", "BM_CalendarDrawn", "BM_DayCellLayoutsRead", 1.5);
