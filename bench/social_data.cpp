// The social data against plain work on the same bytes:
//  - the offline-line reply (12613) with a 50-line cache file and 1 000
//    offline lines (a frame holds about 2 500), against libxml2 parsing the
//    same file plus the reply's bytes read into plain structs (goal 3x);
//  - a 50-line save of the cache file, against kite::FileSystem::writeFile of
//    the same bytes (goal 2x);
//  - a friend list reply (11702) at the frame limit (1 090 records), against
//    its bytes read into plain structs (goal 3x);
//  - sortArray over 1 000 and 16 000 friends (growth exponent at most 1.2;
//    n log n gives 1.12).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <libxml/parser.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "QX_Aescypt.h"
#include "QX_ChatData.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_SaveMsgFile.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/services/FileSystem.h"

namespace {

// Builds one set of test data on first use and times the game's chat, cache file and friend code
// against simple baselines that work on the same bytes. fixture() makes a temporary folder, saves
// a chat file in it and encodes two reply frames, which the benchmarks then share. Readers move a
// frame's read position, so each pass sets it back to the payload start first. The macros after
// the benchmarks pair them by registered name and give the limit. The sorting benchmark stands
// apart: it makes its own friends and compares two list sizes.
typedef QX_SaveMsgFile<QX_ChatData> ChatFile;
constexpr unsigned int kOwner = 4242;
constexpr int kOfflineLines = 1000;
constexpr int kFriendRecords = 1090;

// The length is in bytes, not characters: "离线0" counts as 7. readPlainStr shows the wire form, a
// 16-bit length and then the bytes.
void writeStr(QX_MsgBuffer& b, const std::string& s) { b.Write(s.data(), static_cast<unsigned int>(s.size())); }

kite::RefPtr<QX_ChatData> chatLine(int i) {
    kite::RefPtr<QX_ChatData> l = kite::RefPtr<QX_ChatData>::adopt(new QX_ChatData());
    l->m_strRoleName = "老友" + std::to_string(i % 7);
    l->m_strMessage = "一句离线的悄悄话 number " + std::to_string(i);
    l->setTime(1700000000ULL + static_cast<unsigned long long>(i) * 7);
    l->setRoleID(2000 + i % 7);
    l->setChannelType(2);
    l->setLocation("上海");
    l->setRoleTarget("我");
    return l;
}

struct Fixture {
    std::string dir;
    std::string cacheBytes;   // the scrambled 50-line file
    QX_MsgBuffer offline;     // the 12613 frame
    // Offset of the first byte after the frame's header, where the line count starts; both offline
    // benchmarks rewind to it.
    unsigned int offlinePayload = 0;
    QX_MsgBuffer friends;     // the 11702 frame
    unsigned int friendsPayload = 0;
};

// The static is filled once, by whichever benchmark runs first, so any of them can be run alone by
// filter.
Fixture& fixture() {
    static Fixture f = [] {
        Fixture f;
        kite::setLogSilenced(true);
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/qx_bench_social_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        f.dir = std::string(made) + "/";
        // The exit handler captures nothing, so the path has to be static. It is constructed
        // before atexit is called, and exit work runs in reverse order, so the string still exists
        // when the handler uses it.
        static std::string toRemove = f.dir;
        std::atexit([] { kite::FileSystem::removeDirectory(toRemove); });
        // Both roots must point at the folder before the chat file is created and saved below.
        kite::FileSystem::getInstance()->setWritablePath(f.dir);
        kite::FileSystem::getInstance()->setResourceRoot(f.dir);
        // The current role has the same id as the cache file's owner, and its name is the target
        // set in chatLine.
        QX_RoleData::getInstance()->setUID(static_cast<int>(kOwner));
        QX_RoleData::getInstance()->setName("我");

        kite::RefPtr<ChatFile> file(ChatFile::create(kOwner, 0));
        for (int i = 0; i < 50; ++i) file->getRecords().push_back(chatLine(i));
        if (file->saveFile(kOwner, 0) != 1) std::abort();
        std::vector<unsigned char> bytes;
        // Read back from disk, so the plain write benchmark handles exactly the bytes that
        // saveFile produced.
        kite::FileSystem::readFile(ChatFile::pathOf(kOwner, 0), bytes);
        f.cacheBytes.assign(bytes.begin(), bytes.end());

        f.offline.WriteBegin();
        f.offline.writeU8(0);
        f.offline.writeU16(12613);
        // Taken after the message id is written and before the count, so it holds whatever header
        // length WriteBegin and these two writes produce.
        f.offlinePayload = static_cast<unsigned int>(f.offline.size());
        f.offline.writeU16(kOfflineLines);
        for (int i = 0; i < kOfflineLines; ++i) {
            f.offline.writeU8(2);
            writeStr(f.offline, "离线" + std::to_string(i % 9));
            writeStr(f.offline, "留言 " + std::to_string(i));
            f.offline.writeU8(1);
            // The multiplier scatters the times, so lines do not arrive in time order: i = 1 gives
            // offset 2919 and i = 2 gives 838. The cached lines lie at offsets 0 to 343, inside
            // the same range.
            f.offline.WriteUINT64(1700000000ULL + static_cast<unsigned long long>((i * 7919) % 5000));
            f.offline.writeU32(3000 + static_cast<unsigned int>(i));
            f.offline.writeU8(0);
            writeStr(f.offline, "");
            f.offline.writeU8(1);
            f.offline.writeU32(0);
        }
        if (!f.offline.WriteEnd()) std::abort();

        f.friends.WriteBegin();
        f.friends.writeU8(0);
        f.friends.writeU16(11702);
        f.friendsPayload = static_cast<unsigned int>(f.friends.size());
        f.friends.writeU8(1);
        f.friends.writeU16(kFriendRecords);
        // With both strings empty a record takes 60 bytes, so 1 090 of them take 65 400. Field
        // order and widths must match the reads in BM_FriendListPlainStructs.
        for (int i = 0; i < kFriendRecords; ++i) {
            f.friends.writeU32(static_cast<unsigned int>(i));
            f.friends.writeU8(1);
            f.friends.writeU8(static_cast<unsigned char>(i % 90));
            f.friends.writeU8(2);
            // An empty name: just the 16-bit length of zero. The location below is written the
            // same way.
            f.friends.writeU16(0);
            f.friends.WriteUINT64(static_cast<unsigned long long>(i) * 13);
            f.friends.writeU32(0);
            f.friends.writeU16(0);
            for (int k = 0; k < 3; ++k) f.friends.writeU32(static_cast<unsigned int>(k));
            f.friends.writeU16(5);
            f.friends.writeU8(1);
            f.friends.writeU8(1);
            // Five values in a row: the plain reader takes the first as sendTime and the other
            // four as bounds.
            for (int k = 0; k < 5; ++k) f.friends.writeU32(static_cast<unsigned int>(k));
            f.friends.writeU8(0);
        }
        // Three closing bytes follow the records; the plain struct baseline stops before them.
        f.friends.writeU8(5);
        f.friends.writeU8(10);
        f.friends.writeU8(3);
        if (!f.friends.WriteEnd()) std::abort();
        return f;
    }();
    return f;
}

// ---- The offline reply

void BM_OfflineReply(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // A new manager for every pass keeps lines from an earlier reply out of the measured one.
        // Replacing it and rewinding the frame happen while the clock is stopped.
        QX_ChatDataMgr::destroyInstance();
        QX_ChatDataMgr* chat = QX_ChatDataMgr::getInstance();
        f.offline.setReadPos(f.offlinePayload);
        state.ResumeTiming();
        chat->recvtalk_person_offline(&f.offline);
        benchmark::DoNotOptimize(chat->getChatListByType(2)->size());
    }
    QX_ChatDataMgr::destroyInstance();
}
BENCHMARK(BM_OfflineReply)->Unit(benchmark::kMicrosecond);

struct PlainLine {
    unsigned char channel, title, family, male;
    std::string name, text, location;
    unsigned long long time;
    unsigned int role, head;
};

// The read position is an offset from data(). readU16 has already moved it past the length, so the
// copy starts at the text, and the position is then moved on by n by hand.
void readPlainStr(QX_MsgBuffer& b, std::string& out) {
    unsigned short n = 0;
    b.readU16(&n);
    out.assign(reinterpret_cast<const char*>(b.data()) + b.getReadPos(), n);
    b.setReadPos(b.getReadPos() + n);
}

void BM_Libxml2AndPlainLines(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        kite::FileSystem::readFile(ChatFile::pathOf(kOwner, 0), bytes);
        // Unscrambles in place, which is why the file is read afresh in each pass; a second run
        // over the same buffer would not start from the file's bytes.
        QX_Aescypt::descrambleBytes(bytes.data(), bytes.size());
        xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()),
                                    "cache", nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
        f.offline.setReadPos(f.offlinePayload);
        unsigned short n = 0;
        f.offline.readU16(&n);
        std::vector<PlainLine> lines(n);
        // Reads follow the order in which fixture() wrote the fields, not the order of the
        // struct's members.
        for (PlainLine& l : lines) {
            f.offline.readU8(&l.channel);
            readPlainStr(f.offline, l.name);
            readPlainStr(f.offline, l.text);
            f.offline.readU8(&l.title);
            f.offline.readU64(&l.time);
            f.offline.readU32(&l.role);
            f.offline.readU8(&l.family);
            readPlainStr(f.offline, l.location);
            f.offline.readU8(&l.male);
            f.offline.readU32(&l.head);
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Libxml2AndPlainLines)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("offline reply: 50-line cache + 1 000 lines / libxml2 + plain structs", "BM_OfflineReply",
               "BM_Libxml2AndPlainLines", 3.0);

// ---- The save

void BM_CacheSave(benchmark::State& state) {
    // Called for its side effects: the paths must be set and the file saved before create() can
    // load it.
    fixture();
    kite::RefPtr<ChatFile> file(ChatFile::create(kOwner, 0));
    // Guards against timing the save of an empty or partial file. After SkipWithError the loop
    // below does not run.
    if (file->getRecords().size() != 50) state.SkipWithError("cache not read");
    for (auto _ : state) benchmark::DoNotOptimize(file->saveFile(kOwner, 0));
}
BENCHMARK(BM_CacheSave)->Unit(benchmark::kMicrosecond);

void BM_WriteFileSameBytes(benchmark::State& state) {
    Fixture& f = fixture();
    // Written in the fixture's folder, so both saves go to the same file system and the exit
    // handler removes this file too.
    const std::string path = f.dir + "plain.cb";
    for (auto _ : state) benchmark::DoNotOptimize(kite::FileSystem::writeFile(path, f.cacheBytes));
}
BENCHMARK(BM_WriteFileSameBytes)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("50-line cache save / writeFile of the same bytes", "BM_CacheSave", "BM_WriteFileSameBytes", 2.0);

// ---- The friend list

void BM_FriendListReply(benchmark::State& state) {
    Fixture& f = fixture();
    QX_FriendMgr* mgr = QX_FriendMgr::getInstance();
    // The manager is kept between passes, so from the second pass on a reply meets a list that is
    // already filled.
    for (auto _ : state) {
        f.friends.setReadPos(f.friendsPayload);
        mgr->recvfriend_get_list(&f.friends);
        benchmark::DoNotOptimize(mgr->friendList.size());
    }
    // Checked after all passes: if repeated replies piled up instead of leaving one list, the size
    // would exceed 1 090.
    if (mgr->friendList.size() != static_cast<size_t>(kFriendRecords)) state.SkipWithError("list not read");
    QX_FriendMgr::destroyInstance();
}
BENCHMARK(BM_FriendListReply)->Unit(benchmark::kMicrosecond);

struct PlainFriend {
    unsigned int role, logout, head, mating, monster, sendTime, bounds[4];
    unsigned char male, level, title, give, send, fought;
    unsigned short rank;
    unsigned long long power;
    std::string name, location;
};

void BM_FriendListPlainStructs(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.friends.setReadPos(f.friendsPayload);
        unsigned char type = 0;
        unsigned short n = 0;
        f.friends.readU8(&type);
        f.friends.readU16(&n);
        std::vector<PlainFriend> list(n);
        for (PlainFriend& p : list) {
            f.friends.readU32(&p.role);
            f.friends.readU8(&p.male);
            f.friends.readU8(&p.level);
            f.friends.readU8(&p.title);
            readPlainStr(f.friends, p.name);
            f.friends.readU64(&p.power);
            f.friends.readU32(&p.logout);
            readPlainStr(f.friends, p.location);
            f.friends.readU32(&p.head);
            f.friends.readU32(&p.mating);
            f.friends.readU32(&p.monster);
            f.friends.readU16(&p.rank);
            f.friends.readU8(&p.give);
            f.friends.readU8(&p.send);
            f.friends.readU32(&p.sendTime);
            for (unsigned int& v : p.bounds) f.friends.readU32(&v);
            f.friends.readU8(&p.fought);
        }
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FriendListPlainStructs)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("friend list reply, 1 090 records / plain structs", "BM_FriendListReply", "BM_FriendListPlainStructs",
               3.0);

// ---- The friends' order

void BM_SortFriends(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QX_FriendMgr::Friends friends;
    // A fixed seed gives the same friends and the same shuffles on each run.
    std::mt19937 random(7);
    for (int i = 0; i < n; ++i) {
        kite::RefPtr<QX_DataFriend> f = kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend(random()));
        f->setLogoutTime(random() % 2 ? 0 : 5);
        f->setFightPower(random() % 100000);
        f->setLevel(static_cast<unsigned char>(random() % 90));
        friends.push_back(f);
    }
    for (auto _ : state) {
        // A new order each time, by moving the handles only (no record is touched).
        state.PauseTiming();
        // Without this, every pass after the first would sort a list that is already in order.
        std::shuffle(friends.begin(), friends.end(), random);
        state.ResumeTiming();
        QX_FriendMgr::sortList(friends);
        benchmark::DoNotOptimize(friends.data());
    }
}
BENCHMARK(BM_SortFriends)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The size grows 16 times, so an exponent of 1.2 allows about 27.9 times the time. n log n needs
// about 22.4 times, as log2 of the size goes from 9.97 to 13.97.
QX_BENCH_GROWTH("sortArray, 16 000 / 1 000 friends", "BM_SortFriends/16000", "BM_SortFriends/1000", 16.0, 1.2);

}  // namespace
