// The pet manager at its largest: a pet list reply at the frame limit (1 724
// records, all that a 16-bit frame length allows) read and applied against
// copying its bytes; sorting 10 000 pets (a full list reply and five more-pets
// replies) against std::stable_sort of 10 000 key structs; 10 000 lookups by
// pet id among 10 000 pets against an unordered_map. The pushes as the list
// grows: a deletion (10430) of a tenth of n pets, and one changed pet (10405,
// a level up of a pet of the list), each at 5 000 pets against 500.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

namespace {

constexpr unsigned int kFrameLimitRecords = (65535 - 5 - 2) / QX_PetMgr::kRecordSize;  // 1 724
constexpr unsigned int kPets = 10000;
constexpr unsigned short kTypes = 400;

// A resource root with a card table of 400 templates (stars 1 to 6).
struct Tables {
    std::string base;
    Tables() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_pets_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "res/config");
        std::ofstream card(base + "res/config/card.xml");
        card << "<root>\n";
        for (unsigned short t = 1; t <= kTypes; ++t)
            card << "  <general pettypeid=\"" << 1000 + t << "\" petname=\"宠物" << t << "\" gestar=\"" << t % 6 + 1
                 << "\" petAttack=\"" << 100 + t << "\" petHpMax=\"" << 1000 + t << "\"/>\n";
        card << "</root>\n";
        card.close();
        qxbench::useResourceRoot(base + "res/", base + "writable/");
    }
    ~Tables() {
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
        kite::FileSystem::removeDirectory(base);
    }
};

// A list payload of n records from `first` on: every fourth with hit points 0 (derived).
void writeList(QX_MsgBuffer& b, unsigned int n, unsigned long long first, std::mt19937& random) {
    b.writeU16(static_cast<unsigned short>(n));
    for (unsigned int i = 0; i < n; ++i) {
        b.WriteUINT64(first + i);
        b.writeU16(static_cast<unsigned short>(1001 + random() % kTypes));
        b.writeU16(static_cast<unsigned short>(random() % 21));
        b.writeU16(static_cast<unsigned short>(1 + random() % 240));
        b.writeU32(1000 + random() % 9000);
        b.writeU32(i % 4 == 0 ? 0 : 10000 + random() % 90000);
        b.WriteUINT64(random());
        b.WriteUINT64(random());
    }
}

// 10 000 pets: a full list reply of 1 724 and five more-pets replies.
void fillTenThousand(QX_PetMgr* mgr) {
    std::mt19937 random(7);
    QX_MsgBuffer first;
    writeList(first, kFrameLimitRecords, 1, random);
    mgr->recvpet_info(&first);
    unsigned long long next = 1 + kFrameLimitRecords;
    for (int reply = 0; reply < 5; ++reply) {
        unsigned int n = (kPets - kFrameLimitRecords) / 5 + (reply == 4 ? (kPets - kFrameLimitRecords) % 5 : 0);
        QX_MsgBuffer more;
        writeList(more, n, next, random);
        mgr->recvpet_ger_more(&more);
        next += n;
    }
}

void shuffleList(kite::ObjectArray* list, std::mt19937& random) {
    for (unsigned int i = list->count(); i > 1; --i) list->exchangeObjectAtIndex(i - 1, random() % i);
}

void BM_PetListAtFrameLimit(benchmark::State& state) {
    Tables tables;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    std::mt19937 random(1);
    QX_MsgBuffer payload;
    writeList(payload, kFrameLimitRecords, 1, random);
    for (auto _ : state) {
        payload.setReadPos(0);
        mgr->recvpet_info(&payload);
    }
    if (mgr->getPetDataArray()->count() != kFrameLimitRecords) state.SkipWithError("the list was not read");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_PetListAtFrameLimit);

void BM_CopyPetListBytes(benchmark::State& state) {
    std::mt19937 random(1);
    QX_MsgBuffer payload;
    writeList(payload, kFrameLimitRecords, 1, random);
    std::vector<unsigned char> out(payload.size());
    for (auto _ : state) {
        std::memcpy(out.data(), payload.data(), payload.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_CopyPetListBytes);

void BM_SortTenThousandPets(benchmark::State& state) {
    Tables tables;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    fillTenThousand(mgr);
    if (mgr->getPetDataArray()->count() != kPets) state.SkipWithError("not 10 000 pets");
    std::mt19937 random(3);
    for (auto _ : state) {
        state.PauseTiming();
        shuffleList(mgr->getPetDataArray(), random);
        state.ResumeTiming();
        mgr->sortPetDataArray();
    }
}
BENCHMARK(BM_SortTenThousandPets)->Unit(benchmark::kMicrosecond);

// The baseline: the same keys already made, sorted as plain structs.
struct Key {
    unsigned long long key;
    const void* record;
};

void BM_StableSortTenThousandKeys(benchmark::State& state) {
    std::mt19937 random(3);
    std::vector<Key> keys(kPets);
    for (unsigned int i = 0; i < kPets; ++i) keys[i] = Key{(static_cast<unsigned long long>(random()) << 32) | random(), &keys};
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(keys.begin(), keys.end(), random);
        state.ResumeTiming();
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.key < b.key; });
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(BM_StableSortTenThousandKeys)->Unit(benchmark::kMicrosecond);

std::vector<unsigned long long> lookupOrder() {
    std::vector<unsigned long long> ids(kPets);
    for (unsigned int i = 0; i < kPets; ++i) ids[i] = i + 1;
    std::shuffle(ids.begin(), ids.end(), std::mt19937(5));
    return ids;
}

void BM_LookupTenThousandPets(benchmark::State& state) {
    Tables tables;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    fillTenThousand(mgr);
    const std::vector<unsigned long long> ids = lookupOrder();
    for (auto _ : state) {
        for (unsigned long long id : ids) benchmark::DoNotOptimize(mgr->getPetDataByUID(id));
    }
}
BENCHMARK(BM_LookupTenThousandPets)->Unit(benchmark::kMicrosecond);

void BM_LookupTenThousandInUnorderedMap(benchmark::State& state) {
    std::unordered_map<unsigned long long, const void*> map;
    std::vector<int> records(kPets);
    for (unsigned int i = 0; i < kPets; ++i) map.emplace(i + 1, &records[i]);
    const std::vector<unsigned long long> ids = lookupOrder();
    for (auto _ : state) {
        for (unsigned long long id : ids) benchmark::DoNotOptimize(map.find(id)->second);
    }
}
BENCHMARK(BM_LookupTenThousandInUnorderedMap)->Unit(benchmark::kMicrosecond);

// ---- The pushes as the list grows

// A sorted list of n pets (ids 1 to n), read as the server sends it.
QX_MsgBuffer listOf(unsigned int n) {
    std::mt19937 random(13);
    QX_MsgBuffer b;
    writeList(b, n, 1, random);
    return b;
}

// A tenth of the ids, spread over the list, in a shuffled order.
QX_MsgBuffer deletesOf(unsigned int n) {
    std::vector<unsigned long long> ids;
    for (unsigned long long id = 1; id <= n; id += 10) ids.push_back(id);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(17));
    QX_MsgBuffer b;
    b.writeU16(static_cast<unsigned short>(ids.size()));
    for (unsigned long long id : ids) b.WriteUINT64(id);
    return b;
}

void BM_PetDeletes(benchmark::State& state) {
    Tables tables;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned int n = static_cast<unsigned int>(state.range(0));
    QX_MsgBuffer list = listOf(n);
    QX_MsgBuffer deletes = deletesOf(n);
    unsigned int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.setReadPos(0);
        mgr->recvpet_info(&list);
        deletes.setReadPos(0);
        state.ResumeTiming();
        mgr->recvpet_del(&deletes);
        left = mgr->getPetDataArray()->count();
    }
    if (left != n - (n + 9) / 10) state.SkipWithError("not a tenth deleted");
    state.counters["pets"] = n;
}
BENCHMARK(BM_PetDeletes)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One pushed change: {u64 id, u16 quality, u16 level, u32 attack, u32 hit points, u64 fight power, u64 exp}.
QX_MsgBuffer updateOf(const QX_PetData* pet, unsigned short level) {
    QX_MsgBuffer b;
    b.WriteUINT64(pet->getPetID());
    b.writeU16(pet->getPetQuallity());
    b.writeU16(level);
    b.writeU32(pet->getPetAttack() + 10);
    b.writeU32(pet->getPetHpMax() + 10);
    b.WriteUINT64(pet->getPetFightPower() + 10);
    b.WriteUINT64(pet->getPetExp() + 100);
    return b;
}

// Pets of the list in a shuffled order, each pushed with its level one up
// (240 goes to 239) and, the next time round, back again; the payloads made beforehand.
void BM_PetUpdate(benchmark::State& state) {
    Tables tables;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned int n = static_cast<unsigned int>(state.range(0));
    QX_MsgBuffer list = listOf(n);
    mgr->recvpet_info(&list);
    std::vector<const QX_PetData*> pets;
    for (unsigned int i = 0; i < n; ++i) pets.push_back(static_cast<QX_PetData*>(mgr->getPetDataArray()->objectAtIndex(i)));
    std::shuffle(pets.begin(), pets.end(), std::mt19937(19));
    constexpr size_t kPushes = 400;
    std::vector<QX_MsgBuffer> pushes[2];
    for (size_t k = 0; k < kPushes; ++k) {
        const QX_PetData* pet = pets[k % n];
        const unsigned short level = pet->getPetLevel();
        pushes[0].push_back(updateOf(pet, static_cast<unsigned short>(level < 240 ? level + 1 : level - 1)));
        pushes[1].push_back(updateOf(pet, level));
    }
    size_t k = 0, round = 0;
    for (auto _ : state) {
        QX_MsgBuffer& push = pushes[round][k];
        push.setReadPos(0);
        mgr->recvpet_update(&push);
        if (++k == kPushes) {
            k = 0;
            round ^= 1;
        }
    }
    if (mgr->getPetDataArray()->count() != n) state.SkipWithError("the list changed its size");
    state.counters["pets"] = n;
}
BENCHMARK(BM_PetUpdate)->Arg(500)->Arg(5000);

}  // namespace

QX_BENCH_RATIO("pet list at the frame limit / copy of its bytes", "BM_PetListAtFrameLimit", "BM_CopyPetListBytes", 0);
QX_BENCH_RATIO("sort of 10 000 pets / stable_sort of 10 000 keys", "BM_SortTenThousandPets",
               "BM_StableSortTenThousandKeys", 0);
QX_BENCH_RATIO("10 000 lookups by pet id / unordered_map", "BM_LookupTenThousandPets",
               "BM_LookupTenThousandInUnorderedMap", 0);
QX_BENCH_GROWTH("10430 deleting a tenth, 5 000 / 500 pets", "BM_PetDeletes/5000", "BM_PetDeletes/500", 10.0, 1.05);
QX_BENCH_RATIO("10430 deleting a tenth, 5 000 / 500 pets (ratio)", "BM_PetDeletes/5000", "BM_PetDeletes/500", 11.0);
QX_BENCH_RATIO("one pushed 10405, 5 000 / 500 pets", "BM_PetUpdate/5000", "BM_PetUpdate/500", 2.0);
