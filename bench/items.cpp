// A 5 000-item bag as the server sends it (10602 with 3 000 records, 10627
// with 2 000, an empty 10627 that sorts and regroups) read into the item
// manager, against copying the same bytes; and the manager's exchange sort of
// 5 000 records against std::stable_sort with the same order. The deletes
// push (10619) of a tenth of the bag, at 5 000 items against 500.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "BenchItemBag.h"
#include "BenchRatio.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_MsgBuffer.h"
#include "QX_SortArray.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"

namespace {

constexpr int kBag = 3000;
constexpr int kMore = 2000;

void addTemplates() {
    kite::setLogSilenced(true);
    qxbench::addItemTemplates();
}

QX_MsgBuffer bagPayload(unsigned long long first, int count) { return qxbench::itemBagPayload(first, count); }

struct Bag {
    QX_MsgBuffer first = bagPayload(1, kBag);
    QX_MsgBuffer more = bagPayload(100000, kMore);
    QX_MsgBuffer empty;
    Bag() { empty.writeU16(0); }
    size_t bytes() const { return first.size() + more.size() + empty.size(); }
};

void BM_ReadSortRegroupBag(benchmark::State& state) {
    addTemplates();
    Bag bag;
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    for (auto _ : state) {
        for (QX_MsgBuffer* b : {&bag.first, &bag.more, &bag.empty}) b->setReadPos(0);
        mgr->recvitem_bag(&bag.first);
        mgr->recvitem_more(&bag.more);
        mgr->recvitem_more(&bag.empty);
        benchmark::DoNotOptimize(mgr->getEquipArray()->count());
    }
    if (mgr->getItemArray()->count() != kBag + kMore) state.SkipWithError("the bag was not read whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bag.bytes()));
    kite::Singletons::resetAll();
}
BENCHMARK(BM_ReadSortRegroupBag)->Unit(benchmark::kMillisecond);

void BM_CopyBagBytes(benchmark::State& state) {
    Bag bag;
    std::vector<unsigned char> out(bag.bytes());
    for (auto _ : state) {
        unsigned char* at = out.data();
        for (const QX_MsgBuffer* b : {&bag.first, &bag.more, &bag.empty}) {
            std::memcpy(at, b->data(), b->size());
            at += b->size();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bag.bytes()));
}
BENCHMARK(BM_CopyBagBytes)->Unit(benchmark::kMillisecond);

// 5 000 records in the order the server sent them.
std::vector<kite::RefPtr<QX_ItemData>> records() {
    addTemplates();
    QX_MsgBuffer payload = bagPayload(1, kBag + kMore);
    unsigned short n = 0;
    payload.readU16(&n);
    std::vector<kite::RefPtr<QX_ItemData>> out;
    for (int i = 0; i < n; ++i) {
        auto item = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData());
        item->read(&payload);
        if (i % 7 == 0) item->setItemPetID(1);
        out.push_back(item);
    }
    return out;
}

// The manager's sort of its all-items list: the exchange sort over the records' keys.
void BM_ExchangeSort(benchmark::State& state) {
    std::vector<kite::RefPtr<QX_ItemData>> sent = records();
    kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
    for (auto _ : state) {
        state.PauseTiming();
        list->removeAllObjects();
        for (const auto& item : sent) list->addObject(item.get());
        state.ResumeTiming();
        sortArrayByKey<QX_ItemData, QX_ItemMgr::SortKey>(
            list.get(), &QX_ItemMgr::SortKey::of,
            [](const QX_ItemMgr::SortKey& a, const QX_ItemMgr::SortKey& b) {
                return QX_ItemMgr::SortKey::mustComeBefore(b, a);
            });
        benchmark::DoNotOptimize(list->objectAtIndex(0));
    }
    kite::Singletons::resetAll();
}
BENCHMARK(BM_ExchangeSort)->Unit(benchmark::kMillisecond);

// std::stable_sort of the same records with the same comparator over the same keys.
void BM_StableSort(benchmark::State& state) {
    std::vector<kite::RefPtr<QX_ItemData>> sent = records();
    typedef std::pair<QX_ItemMgr::SortKey, QX_ItemData*> Keyed;
    std::vector<Keyed> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
        for (const auto& item : sent) list.emplace_back(QX_ItemMgr::SortKey::of(item.get()), item.get());
        std::stable_sort(list.begin(), list.end(), [](const Keyed& a, const Keyed& b) {
            return QX_ItemMgr::SortKey::mustComeBefore(a.first, b.first);
        });
        benchmark::DoNotOptimize(list.front().second);
    }
    kite::Singletons::resetAll();
}
BENCHMARK(BM_StableSort)->Unit(benchmark::kMillisecond);

// A bag of n items (uids 1 to n) read, sorted and regrouped, then a tenth of
// it (every tenth uid, in a shuffled order) deleted by one 10619.
void BM_ItemDeletes(benchmark::State& state) {
    addTemplates();
    const int n = static_cast<int>(state.range(0));
    QX_ItemMgr* mgr = QX_ItemMgr::getInstance();
    // The bag as the server would send it in the manager's order (its set-up sorts nothing).
    QX_MsgBuffer bag;
    {
        QX_MsgBuffer sent = bagPayload(1, n);
        mgr->recvitem_bag(&sent);
        bag.writeU16(static_cast<unsigned short>(n));
        kite::ObjectArray* list = mgr->getItemArray();
        for (unsigned int i = 0; i < list->count(); ++i) {
            auto* item = static_cast<QX_ItemData*>(list->objectAtIndex(i));
            bag.WriteUINT64(item->getItemUID());
            bag.writeU16(item->getItemID());
            bag.writeU8(item->getItemLevel());
            bag.writeU8(item->getItemRank());
            bag.writeU16(item->getItemNumber());
            bag.writeU32(0);
            bag.writeU16(0);
        }
    }
    std::vector<unsigned long long> uids;
    for (unsigned long long uid = 1; uid <= static_cast<unsigned long long>(n); uid += 10) uids.push_back(uid);
    std::shuffle(uids.begin(), uids.end(), std::mt19937(23));
    QX_MsgBuffer deletes;
    deletes.writeU16(static_cast<unsigned short>(uids.size()));
    for (unsigned long long uid : uids) deletes.WriteUINT64(uid);
    unsigned int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bag.setReadPos(0);
        mgr->recvitem_bag(&bag);
        deletes.setReadPos(0);
        std::free(std::malloc(64 * 1024));  // the set-up's frees merged now, not at the deletion's first allocation
        state.ResumeTiming();
        mgr->recvitem_delete(&deletes);
        left = mgr->getItemArray()->count();
    }
    if (left != static_cast<unsigned int>(n) - uids.size()) state.SkipWithError("not a tenth deleted");
    state.counters["items"] = n;
    kite::Singletons::resetAll();
}
BENCHMARK(BM_ItemDeletes)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("5 000-item bag read, sorted, regrouped / memcpy of its bytes", "BM_ReadSortRegroupBag",
               "BM_CopyBagBytes", 0);
QX_BENCH_RATIO("exchange sort of 5 000 records / std::stable_sort, same order", "BM_ExchangeSort", "BM_StableSort", 0);
QX_BENCH_GROWTH("10619 deleting a tenth, 5 000 / 500 items", "BM_ItemDeletes/5000", "BM_ItemDeletes/500", 10.0, 1.05);
QX_BENCH_RATIO("10619 deleting a tenth, 5 000 / 500 items (ratio)", "BM_ItemDeletes/5000", "BM_ItemDeletes/500", 11.0);
