// The chapter configuration, progress, stage states, fight outcomes and the
// rank request, with replies from the loopback server.
#include <cstdio>
#include <filesystem>

#include "GameScenario.h"
#include "PrivateAccess.h"
#include "PveFixture.h"
#include "QX_AbsolvedEntranceWnd.h"
#include "QX_BattleInfo.h"
#include "QX_ChapterDungeonData.h"
#include "QX_ChapterInterface.h"
#include "QX_NetStructFight.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "p_reward.h"

namespace qxtest {
struct TokenOfHeartBitTime {
    typedef int SocketHeartBit::*type;
    friend type privateMember(TokenOfHeartBitTime);
};
// An explicit instantiation may name a private member in its template arguments, because access
// checks do not apply there. That is how the pointer to serverTime_ gets out; the token type then
// selects the right privateMember overload through argument-dependent lookup.
template struct PrivateMember<TokenOfHeartBitTime, &SocketHeartBit::serverTime_>;
}  // namespace qxtest

// Writes the time straight into the given object, so no message is sent or awaited and nothing
// that listens for a time reply is told. The object must not be null, since the member pointer is
// applied to it unchecked.
void PveTest::setServerClock(SocketHeartBit* beat, int seconds) {
    beat->*privateMember(qxtest::TokenOfHeartBitTime()) = seconds;
}

namespace {

// Builds the body of a 10204 reply: type, chapter, perfect flag, a 16-bit count, then five bytes
// for each state (id, rest times, best score) and the stage total. Two states therefore make 1 + 2
// + 1 + 2 + 10 + 2 = 18 bytes. The count comes from the vector, so it agrees with the states
// written; the total is independent of it and may be larger.
void write10204(QX_MsgBuffer& b, unsigned char type, unsigned short chapter, unsigned char perfect,
                const std::vector<std::array<unsigned short, 3>>& infos, unsigned short total) {
    b.writeU8(type);
    b.writeU16(chapter);
    b.writeU8(perfect);
    b.writeU16(static_cast<unsigned short>(infos.size()));
    for (const auto& i : infos) {
        b.writeU16(i[0]);
        b.writeU16(i[1]);
        // The best score travels as one byte although the array holds 16-bit values, so a case
        // must keep it below 256.
        b.writeU8(static_cast<unsigned char>(i[2]));
    }
    b.writeU16(total);
}

// Builds the reward block that the outcome test feeds in without a server. The previous level
// separates the two results: 10 stands for a won fight here and -1 for a lost one. Callers pass
// get() of the returned temporary, which lives only to the end of the full expression, so the
// block must not be used after that call.
kite::RefPtr<p_reward> block(int stars, bool won) {
    kite::RefPtr<p_reward> b(p_reward::create());
    b->stars = static_cast<int8_t>(stars);
    b->previousLevel = won ? 10 : -1;
    return b;
}

}  // namespace

TEST_F(PveTest, ConfigurationQueries) {
    QX_ChapterData* chapter = nullptr;
    // Chapter id 2 exists in two difficulties. The query without a type has to settle on the
    // normal one, while the query below names type 2 and gets the hard chapter under the same id.
    ASSERT_TRUE(config()->queryChapterDataByID(2, &chapter));
    EXPECT_STREQ(chapter->getName(), "二");  // normal difficulty first
    EXPECT_STREQ(config()->getChapterDataById(2, 2)->getName(), "困难二");
    EXPECT_EQ(chapter->getLocation().x, 1.0f);
    EXPECT_EQ(chapter->getLocation().y, 2.0f);
    QX_ChapterData* first = config()->getChapterDataById(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocation().x, 40.0f);
    EXPECT_EQ(first->getLocation().y, 0.0f);
    ASSERT_EQ(first->getRewardArray().size(), 2u);
    EXPECT_EQ(first->getRewardArray()[1]->getType(), 1);
    EXPECT_EQ(first->getNeedPass(), 7);
    // Only the first "ChapterPages" counts; a missing god file and types 0, 4 fail.
    EXPECT_FALSE(config()->chapterExist(1, 99));
    EXPECT_FALSE(config()->chapterExist(3, 1));
    EXPECT_FALSE(config()->queryChapterPage(0, 1, nullptr));
    EXPECT_FALSE(config()->queryChapterPage(4, 1, nullptr));
    // Chapter 12 sits on page 6 and not on page 1. The interface cache test further down depends
    // on the same layout when it asks for chapter 12 through page 5.
    EXPECT_TRUE(config()->chapterInPage(1, 6, 12));
    EXPECT_FALSE(config()->chapterInPage(1, 1, 12));
}

// The sample tables of the host run and the test fixtures: every stage's boss
// portrait names a template of the same folder's pet table, and so does every
// fighter of the game-server stand-in's fights (the demo fight, the chapter
// battle) for the sample table.
TEST_F(PveTest, EveryStagePortraitAndSampleFighterIsAPetOfTheSameSamples) {
    for (const std::string& folder : {std::string(QX_SOURCE_ROOT "/config/"), std::string(QX_TEST_FIXTURES "/config/config/")}) {
        SCOPED_TRACE(folder);
        dirs_->writeResource("config/card.xml", readFile(folder + "card.xml"));
        // Both singletons keep what they read earlier, so they are dropped once the new pet table
        // is in place. Without this the second folder would be checked against the pets and stage
        // lists of the first.
        QX_PetMgr::destroyInstance();
        QX_AbsolvedConfigure::destroyInstance();
        std::vector<unsigned short> chapters;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "chapter")) {
            const std::string name = entry.path().filename().string();
            unsigned int id = 0;
            char rest = 0;
            // The last letter of the extension is read with %c because sscanf does not report
            // whether literal text after the final conversion matched. "chapter_12.xml" converts
            // two values, 12 and 'l', and is taken; "chapter_group1.xml" stops at %u with none
            // converted and is skipped.
            if (std::sscanf(name.c_str(), "chapter_%u.xm%c", &id, &rest) != 2 || rest != 'l') continue;
            dirs_->writeResource("config/chapter/" + name, readFile(entry.path().string()));
            chapters.push_back(static_cast<unsigned short>(id));
        }
        // With no chapter files the loops below would run zero times and the test would pass
        // without checking anything.
        ASSERT_FALSE(chapters.empty());
        for (unsigned short chapter : chapters) {
            QX_ChapterDungeonData* stages = config()->getChapterDungeonsID(chapter);
            ASSERT_NE(stages, nullptr) << chapter;
            for (const auto& stage : stages->getDungeons()) {
                const int pet = stage->getDungeon_icon();
                // An icon of 0 names no pet, so there is nothing to look up for that stage.
                if (pet == 0) continue;
                EXPECT_TRUE(QX_PetMgr::getInstance()->hasPetTemplate(static_cast<unsigned short>(pet)))
                    << "stage " << stage->getID() << " shows pet " << pet;
            }
        }
        // The scenarios are checked against the pet table under the source root only. This has to
        // happen within that folder's round, while its card.xml is still the one the pet manager
        // reads.
        if (folder != QX_SOURCE_ROOT "/config/") continue;
        const struct {
            const char* scenario;
            unsigned short request, reply;
        } fights[] = {{"new_account.txt", 10184, 10185}, {"returning.txt", 10206, 10207}};
        for (const auto& f : fights) {
            GameScenario scenario;
            std::string error;
            ASSERT_TRUE(scenario.load(std::string(QX_SOURCE_ROOT "/tools/game_server/scenarios/") + f.scenario, error))
                << error;
            int read = 0;
            for (const GameScenario::Step& step : scenario.onRequest[f.request]) {
                const Bytes frame = GameScenario::frameOf(step, 0);
                // The message id is in bytes 3 and 4, high byte first: reply 10185 is 0x27C9, so
                // the bytes are 0x27 and 0xC9. A frame shorter than the five header bytes has no
                // id and is passed over, as are the scenario's other replies to the same request.
                if (frame.size() < 5 || ((frame[3] << 8) | frame[4]) != f.reply) continue;
                // A byte, a 16-bit field, then the record.
                QX_MsgBuffer b;
                // Only the body after the five header bytes is copied. The read position then goes
                // back to the start, so that the skip and the record parser begin at the body's
                // first byte.
                for (size_t i = 5; i < frame.size(); ++i) b.writeU8(frame[i]);
                b.setReadPos(0);
                b.skipU8().skipU16();
                kite::RefPtr<recvfight> record = QX_NetStructFight().recvfight_request(&b);
                ASSERT_TRUE(record) << f.scenario;
                for (const p_fighter& fighter : record->fighters) {
                    EXPECT_TRUE(QX_PetMgr::getInstance()->hasPetTemplate(fighter.typeId))
                        << f.scenario << " fields pet " << fighter.typeId;
                    ++read;
                }
            }
            // Guards against an empty check: if no step carried the expected reply, or its record
            // had no fighters, the pet lookups above would not have run at all.
            EXPECT_GT(read, 0) << f.scenario;
        }
    }
}

TEST_F(PveTest, InterfaceCacheTakesThePageThatHoldsTheChapter) {
    QX_ChapterInterface* a = nullptr;
    ASSERT_TRUE(config()->queryChapterInterface(1, 5, 12, &a));
    EXPECT_EQ(a->getPageId(), 6);
    QX_ChapterInterface* b = nullptr;
    // The object made for a request through page 5 carries page 6, the page that really holds
    // chapter 12, so a request through page 6 finds that same object.
    ASSERT_TRUE(config()->queryChapterInterface(1, 6, 12, &b));
    EXPECT_EQ(a, b);
    QX_ChapterInterface* c = nullptr;
    // Asking through page 5 again does not find the first object, since that one is filed under
    // page 6. A second object is made and the cache count rises to 2, so callers must not expect
    // one object per chapter when they pass a page that does not hold it.
    ASSERT_TRUE(config()->queryChapterInterface(1, 5, 12, &c));
    EXPECT_NE(a, c);
    EXPECT_EQ(config()->cachedInterfaces(), 2u);
    EXPECT_FALSE(config()->queryChapterInterface(1, 1, 77, nullptr));
    EXPECT_FALSE(config()->goChapter(1, 1, 77));
}

TEST_F(PveTest, StageListsAreReadOnceAndCached) {
    QX_ChapterDungeonData* five = config()->getChapterDungeonsID(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->getDungeons().size(), 5u);
    QX_DungeonData* first = five->getDungeonDataByID(1041);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLeftTime(), 3);
    EXPECT_EQ(first->getBestScore(), 0);
    EXPECT_EQ(first->bossPosition, "000100");
    // Pointer equality shows that the list comes from the cache. It matters beyond speed: windows
    // and fight outcomes write left times and scores into these stage objects, and a fresh read
    // would lose them.
    EXPECT_EQ(config()->getChapterDungeonsID(5), five);
    // No stage elements: an empty list, cached.
    QX_ChapterDungeonData* three = config()->getChapterDungeonsID(3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->getDungeons().empty());
    EXPECT_EQ(config()->getChapterDungeonsID(3), three);
    // A 16-bit field keeps its low bits.
    QX_DungeonData* wide = config()->getChapterDungeonDataById(4, 4464);
    ASSERT_NE(wide, nullptr);
    // The table's 70001 does not fit in 16 bits and is stored as 4465; it is neither clamped nor
    // rejected.
    EXPECT_EQ(wide->getMaxTimes(), 70001 - 65536);
    // A missing file: none and nothing cached, then read once it exists.
    const size_t cached = config()->cachedStageLists();
    // A failed read must not leave an empty entry behind. The unchanged count shows this, and so
    // does the query below, which succeeds as soon as the file has been written.
    EXPECT_EQ(config()->getChapterDungeonsID(9), nullptr);
    EXPECT_EQ(config()->cachedStageLists(), cached);
    dirs_->writeResource("config/chapter/chapter_9.xml", "<root><Dungeons><Dungeon ID=\"9001\"/></Dungeons></root>");
    ASSERT_NE(config()->getChapterDungeonsID(9), nullptr);
    EXPECT_NE(config()->getChapterDungeonDataById(9, 9001), nullptr);
}

TEST_F(PveTest, ProgressReplacesRecordsAndAddsToThePerfectSet) {
    ASSERT_TRUE(progress({{1, 1043, 5}, {2, 2001, 101}}, {1, 2}));
    // The second reply leaves out type 2, so that record disappears, while the perfect chapters
    // are merged: {1, 2} with {3, 3} gives {1, 2, 3}, the duplicate counting once. A chapter
    // therefore stays perfect even when a later reply does not mention it.
    ASSERT_TRUE(progress({{1, 1043, 5}}, {3, 3}));
    EXPECT_EQ(chapters()->getProgressList().size(), 1u);
    EXPECT_EQ(chapters()->getPerfectChapters(), (std::set<unsigned short>{1, 2, 3}));
    EXPECT_EQ(chapters()->getChapterProgressByType(2), nullptr);
    EXPECT_EQ(chapters()->getCurrentPage(), 1);
    // The progress record names the stage to fight next, so "passed" is strictly below it. With
    // progress at 1043, stage 1042 is passed, 1043 is fightable but not passed, and 1044 is
    // neither.
    EXPECT_TRUE(chapters()->hasPassed(1042));
    EXPECT_FALSE(chapters()->hasPassed(1043));
    EXPECT_TRUE(chapters()->isDungeonFightable(1, 1043));
    EXPECT_FALSE(chapters()->isDungeonFightable(1, 1044));
    // Page stars: 1 perfect, 4 complete, 5 current, 6 locked.
    EXPECT_EQ(chapters()->getPageEntryStar(1, 1), 3);
    // The codes returned are 3 for perfect, 2 for complete, 1 for current and 0 for locked.
    // Chapter 4 lies before the current chapter 5 but is not in the perfect set, hence 2.
    EXPECT_EQ(chapters()->getPageEntryStar(1, 4), 2);
    EXPECT_EQ(chapters()->getPageEntryStar(1, 5), 1);
    EXPECT_EQ(chapters()->getPageEntryStar(1, 6), 0);
    // The type 2 record went away with the second reply, and without a record for its type a
    // chapter counts as locked.
    EXPECT_EQ(chapters()->getPageEntryStar(2, 101), 0);
    // A cut record ends the list.
    ASSERT_TRUE(reply(10202, [](QX_MsgBuffer& b) {
        // The count announces two records but the bytes run out inside the second. The complete
        // first one is kept and the partial one is dropped.
        b.writeU16(2);
        b.writeU8(1);
        b.writeU16(1);
        b.writeU16(1);
        b.writeU16(0);
        b.writeU8(2);
    }));
    EXPECT_EQ(chapters()->getProgressList().size(), 1u);
}

TEST_F(PveTest, LockedChapterSendsNothingAndAnOpenOneAsksOnce) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    QX_ChapterInterface* six = nullptr;
    ASSERT_TRUE(config()->queryChapterInterface(1, 6, 6, &six));
    const size_t before = server.frameCount();
    // Progress stands at chapter 5, so chapter 6 is locked. The frames run afterwards give a
    // wrongly sent request time to reach the server before the count is compared.
    six->onEntryClicked(nullptr);
    runFrames(3);
    EXPECT_EQ(server.frameCount(), before);
    EXPECT_FALSE(six->isRequestPending());

    QX_ChapterInterface* five = nullptr;
    ASSERT_TRUE(config()->queryChapterInterface(1, 1, 5, &five));
    EXPECT_TRUE(five->complated() == false);
    five->onEntryClicked(nullptr);
    EXPECT_TRUE(five->isRequestPending());
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The first two bytes are the length of the whole frame, 8. The id follows at bytes 3 and 4,
    // 0x27DB = 10203, then type 1 and chapter 5 as a 16-bit value.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x08, 0x00, 0x27, 0xDB, 0x01, 0x00, 0x05}));
    ASSERT_TRUE(reply(10204, [](QX_MsgBuffer& b) { write10204(b, 1, 5, 0, {{1041, 2, 3}, {1042, 0, 1}}, 5); }));
    // The reply both ends the pending state and stores the battle info. Pending has to be cleared
    // here, or the chapter would go on waiting for an answer it already has.
    EXPECT_FALSE(five->isRequestPending());
    ASSERT_TRUE(five->hasRequestedData());
    EXPECT_EQ(five->getBattleInfo()->getDungeonInfoList().size(), 2u);
    EXPECT_EQ(five->getBattleInfo()->getTotalDungeon(), 5);
    EXPECT_NE(toastText(), QX_ChapterInterface::kNotOpenText);  // the chapter window is built
    // Later entries need no request.
    const size_t after = server.frameCount();
    // The chapter now holds its battle info, so this click can open the window from that data and
    // the server's frame count must stay as it is.
    five->onEntryClicked(nullptr);
    runFrames(3);
    EXPECT_EQ(server.frameCount(), after);

    // A 10204 of another type: an empty battle info.
    QX_ChapterInterface* four = nullptr;
    ASSERT_TRUE(config()->queryChapterInterface(1, 1, 4, &four));
    four->requestBattleInfo();
    // The chapter has type 1 and the reply says type 2. The request still counts as answered, but
    // nothing is taken from the body: the one state is missing, and the star is 1 where an
    // accepted perfect flag would have given 3.
    ASSERT_TRUE(reply(10204, [](QX_MsgBuffer& b) { write10204(b, 2, 4, 1, {{1031, 2, 3}}, 5); }));
    ASSERT_TRUE(four->hasRequestedData());
    EXPECT_TRUE(four->getBattleInfo()->getDungeonInfoList().empty());
    EXPECT_EQ(four->getChapterStar(), 1);
}

TEST_F(PveTest, DestroyedPendingChapterLeavesNoRegistration) {
    {
        // adopt takes over the reference that comes with new, so the RefPtr is the sole owner
        // here. The end of the block then destroys the chapter while its request is still
        // unanswered.
        auto chapter = kite::RefPtr<QX_ChapterInterface>::adopt(new QX_ChapterInterface(1, 3, 1));
        chapter->requestBattleInfo();
        EXPECT_TRUE(chapter->isRequestPending());
    }
    // The late reply must find no handler left for the destroyed chapter. A registration that
    // outlived it would lead into freed memory, which AddressSanitizer reports even when the run
    // would otherwise appear to pass.
    ASSERT_TRUE(reply(10204, [](QX_MsgBuffer& b) { write10204(b, 1, 3, 0, {}, 5); }));  // under ASan
}

TEST_F(PveTest, ChapterStarTable) {
    struct Case {
        const char* name;
        unsigned char perfect;
        std::vector<unsigned char> bests;
        unsigned short total;
        int star;
    };
    // The perfect flag gives 3 whatever the states say. Without it the number of states must reach
    // the total first: four stages at three stars out of five still give 1. With all five present,
    // all at three gives 3, and a mix of passed scores gives 2.
    const Case cases[] = {{"perfect, no infos", 1, {}, 5, 3},
                          {"no infos", 0, {}, 5, 1},
                          {"five of five at three", 0, {3, 3, 3, 3, 3}, 5, 3},
                          {"four of five at three", 0, {3, 3, 3, 3}, 5, 1},
                          {"all passed", 0, {1, 3, 2, 3, 1}, 5, 2}};
    for (const Case& c : cases) {
        QX_BattleInfo info;
        info.setPerfect(c.perfect);
        info.setTotalDungeon(c.total);
        unsigned short id = 1;
        for (unsigned char best : c.bests) {
            auto d = kite::RefPtr<QX_DungeonInfo>::adopt(new QX_DungeonInfo());
            d->setDungeonID(id++);
            d->setBestScore(best);
            // The local reference ends with each round of the loop, so the battle info has to hold
            // its own for the star computation below.
            info.addDungeonInfo(d.get());
        }
        EXPECT_EQ(info.getBattleStar(), c.star) << c.name;
    }
}

// The stage states by id answer as a search of the states in order would: the
// first state of an id, after a reply, states added or put in place, and ids
// changed on the states themselves; over ids close together and spread out.
TEST_F(PveTest, StageStatesByIdAnswerAsASearchInOrder) {
    auto made = [](unsigned short id, unsigned char best) {
        auto d = kite::RefPtr<QX_DungeonInfo>::adopt(new QX_DungeonInfo());
        d->setDungeonID(id);
        d->setBestScore(best);
        return d;
    };
    // Besides ids that occur in the cases, the list has absent neighbours such as 1000, both ends
    // of the 16-bit range, and the ids 1004, 2000 and 7 that appear only through later steps.
    const std::vector<unsigned short> asked = {0, 1, 7, 1000, 1001, 1002, 1003, 1004, 2000, 40000, 65535};
    auto expect = [&](QX_BattleInfo& info, const char* step) {
        // Two passes, so that an answer remembered from the first lookup is compared as well as a
        // newly found one.
        for (int pass = 0; pass < 2; ++pass) {
            for (unsigned short id : asked) {
                // The expected answer comes from a plain walk through the list: the first state
                // with the id, or null when there is none. It is worked out again for each lookup
                // because the steps below change the list and the ids.
                QX_DungeonInfo* want = nullptr;
                for (const auto& d : info.getDungeonInfoList())
                    if (want == nullptr && d->getDungeonID() == id) want = d.get();
                EXPECT_EQ(info.queryDungeonInfoByDungeonId(id), want) << step << ", id " << id;
            }
        }
    };
    struct Case {
        const char* what;
        std::vector<std::array<unsigned short, 3>> states;
    };
    const Case cases[] = {
        {"none", {}},
        {"ids in a row", {{1001, 2, 3}, {1002, 1, 0}, {1003, 0, 1}}},
        {"an id twice: the first answers", {{1002, 5, 1}, {1001, 1, 1}, {1002, 4, 2}}},
        {"ids far apart", {{1, 1, 1}, {40000, 2, 2}, {65535, 3, 3}, {1, 4, 0}}},
    };
    for (const Case& c : cases) {
        QX_MsgBuffer b;
        write10204(b, 1, 5, 0, c.states, 3);
        // Position 1 skips the type byte, since the battle info's own read starts at the chapter
        // number.
        b.setReadPos(1);
        QX_BattleInfo info;
        ASSERT_TRUE(info.read(&b)) << c.what;
        ASSERT_EQ(info.getDungeonInfoCount(), c.states.size()) << c.what;
        expect(info, c.what);
        for (size_t i = 0; i < c.states.size(); ++i) {
            QX_DungeonInfo* d = info.getDungeonInfoList()[i].get();
            EXPECT_EQ(d->getDungeonID(), c.states[i][0]) << c.what;
            EXPECT_EQ(d->getRestTimes(), c.states[i][1]) << c.what;
            EXPECT_EQ(d->getBestScore(), c.states[i][2]) << c.what;
        }
        info.addDungeonInfo(made(1004, 3).get());
        expect(info, "a state added");
        // Which branch runs depends on the case: the ids in a row already have 1001, so that state
        // is replaced, while the empty case has none and gains one.
        info.updateInfo(made(1001, 2).get());
        expect(info, "a state put in place of its stage's, or added");
        // The id is changed on the state itself, without a call on the battle info. A lookup that
        // relied on an index built earlier would still answer for the old id and miss 2000.
        if (info.getDungeonInfoCount() > 0) info.getDungeonInfoList()[0]->setDungeonID(2000);
        expect(info, "the first state's id changed");
        // The lookup can come back null: when the case started empty, the state with id 1004 may
        // be the first one, which was just renamed to 2000.
        if (QX_DungeonInfo* added = info.queryDungeonInfoByDungeonId(1004)) added->setDungeonID(7);
        expect(info, "an id changed on a state found by id");
    }
    // A reply replaces the states: the old ids answer no more.
    QX_MsgBuffer b;
    write10204(b, 1, 5, 0, {{1003, 1, 1}}, 1);
    b.setReadPos(1);
    QX_BattleInfo info;
    info.addDungeonInfo(made(1001, 1).get());
    // This lookup runs before the read on purpose, so that anything remembered for 1001 exists by
    // then and has to be discarded when the reply replaces the states.
    ASSERT_NE(info.queryDungeonInfoByDungeonId(1001), nullptr);
    ASSERT_TRUE(info.read(&b));
    EXPECT_EQ(info.queryDungeonInfoByDungeonId(1001), nullptr);
    ASSERT_NE(info.queryDungeonInfoByDungeonId(1003), nullptr);
    EXPECT_EQ(info.getBattleStar(), 2) << "its one stage passed";
}

TEST_F(PveTest, FightOutcomes) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    QX_ChapterInterface* five = nullptr;
    ASSERT_TRUE(config()->queryChapterInterface(1, 1, 5, &five));
    // No 10204 reply has arrived for this chapter, yet the next lines write into its battle info,
    // so the claim has to leave one in place. The perfect flag is then reset to 0 so that the
    // stars follow from the stage results alone.
    five->applyPerfectClaim();
    five->getBattleInfo()->setPerfect(0);
    five->getBattleInfo()->setTotalDungeon(5);
    QX_ChapterDungeonData* list = config()->getChapterDungeonsID(5);
    // This is a reference to the list cached by the configuration, not a copy. The outcomes below
    // change these stage objects, and the checks on stages read the changes back through it.
    const auto& stages = list->getDungeons();
    // Passed to each call and changed by the last one, so it must live across the whole series of
    // fights.
    bool complete = false;

    // A lost fight with 0 stars changes nothing.
    QX_ChapterInterface::FightOutcome none = five->applyFightOutcome(1043, stages, block(0, false).get(), 1, false, complete);
    EXPECT_FALSE(none.firstClear);
    EXPECT_TRUE(five->getBattleInfo()->getDungeonInfoList().empty());

    // First clear: rest = max - 1; max 0 gives 0.
    EXPECT_TRUE(five->applyFightOutcome(1042, stages, block(2, true).get(), 1, false, complete).firstClear);
    // Stage 1042 has a maximum of 0, and 0 - 1 must end at 0 instead of wrapping to 65535. The
    // clear counts as a first one although progress is already past the stage, because the battle
    // info held no result for it.
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1042)->getRestTimes(), 0);
    EXPECT_EQ(stages[1]->getLeftTime(), 0);
    EXPECT_EQ(chapters()->getChapterProgressByType(1)->getDungeonId(), 1043);  // below the progress: no move

    // A win on 1043 makes 1044 fightable; a second clear lowers the rest and keeps the better score.
    EXPECT_TRUE(five->applyFightOutcome(1043, stages, block(2, true).get(), 1, false, complete).firstClear);
    // The maximum is 3, so the first clear leaves 2. Stage 1043 is also where progress stood,
    // which is why this win, unlike the one on 1042, moves it on to 1044.
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1043)->getRestTimes(), 2);
    EXPECT_EQ(chapters()->getChapterProgressByType(1)->getDungeonId(), 1044);
    EXPECT_TRUE(stages[3]->getIsCanTouch());
    EXPECT_EQ(stages[3]->getLeftTime(), 3);
    // A result of two stars is already stored, so this is no first clear. The rest falls from 2 to
    // 1, the score stays at 2 against the new 1, and progress does not move since it has already
    // left 1043.
    EXPECT_FALSE(five->applyFightOutcome(1043, stages, block(1, true).get(), 1, false, complete).firstClear);
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1043)->getRestTimes(), 1);
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1043)->getBestScore(), 2);
    EXPECT_EQ(chapters()->getChapterProgressByType(1)->getDungeonId(), 1044);

    // The last stage at three stars, all others too: perfect set, next chapter (6 on page 6).
    for (unsigned short id : {1041, 1042, 1043, 1044})
        five->applyFightOutcome(id, stages, block(3, true).get(), 1, false, complete);
    // The loop before this took stages 1041 to 1044 to three stars, and its win on 1044 moved
    // progress to 1045. Only with this fight are all five stages at three stars, so the order
    // decides that the chapter flags are raised here and not earlier.
    QX_ChapterInterface::FightOutcome last = five->applyFightOutcome(1045, stages, block(3, true).get(), 1, false, complete);
    EXPECT_TRUE(last.chapterCleared);
    EXPECT_TRUE(last.perfectPanel);
    EXPECT_TRUE(last.nextChapter);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(chapters()->isDungeonPerfect(5));
    EXPECT_EQ(chapters()->getChapterProgressByType(1)->getChapterId(), 6);

    // A sweep of 5 with 3 left: 0.
    stages[0]->setLeftTime(3);
    // The count is kept twice, on the stage and in the battle info. Both are set to 3 so that the
    // sweep has to lower both, and 3 - 5 must stop at 0 in each.
    five->getBattleInfo()->queryDungeonInfoByDungeonId(1041)->setRestTimes(3);
    five->applySweepOutcome(1041, stages[0].get(), 5);
    EXPECT_EQ(stages[0]->getLeftTime(), 0);
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1041)->getRestTimes(), 0);
}

TEST_F(PveTest, RankRequestThrottleAndTheTwoLayoutsOf10218) {
    ASSERT_TRUE(serverTime(1000000));
    const size_t before = server.frameCount();
    EXPECT_TRUE(chapters()->sendbattle_rank());
    // Nine seconds after the first request a second is refused; at exactly ten it goes out. The
    // limit follows the server's time, so the test moves it with time replies and needs no real
    // waiting.
    ASSERT_TRUE(serverTime(1000009));
    EXPECT_FALSE(chapters()->sendbattle_rank());
    ASSERT_TRUE(serverTime(1000010));
    EXPECT_TRUE(chapters()->sendbattle_rank());
    std::vector<Bytes> sent = requestsFrom(before, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x08, 0x00, 0x27, 0xE9, 0x01, 0x01, 0x32}));

    // Two rank rows: the trove record stays; a trove record: the rows stay.
    ASSERT_TRUE(reply(10218, [](QX_MsgBuffer& b) { b.writeU16(2); b.writeU32(1000100); }));
    // This form of 10218 is a 16-bit fight count and a 32-bit cool-down time, six bytes in all. It
    // shares its id with the rank list, so each form must leave the other's data alone.
    EXPECT_EQ(trove()->getFightCount(), 2);
    ASSERT_TRUE(reply(10218, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU16(2);
        for (unsigned char rank : {1, 2}) {
            b.writeU8(rank);
            b.writeU32(100 + rank);
            b.writeU16(30);
            // Eight bytes are two characters of three bytes each plus "%s", without the
            // terminating null. The percent sign is there to show that a player's name comes back
            // unchanged and is not treated as a format string.
            b.Write("名字%s", 8);
            b.writeU32(0);
            b.writeU8(1);
            b.writeU8(1);
            b.Write("第一关", 9);
        }
    }));
    ASSERT_EQ(chapters()->getRankList().size(), 2u);
    EXPECT_STREQ(chapters()->getRankList()[0]->getName(), "名字%s");
    EXPECT_EQ(trove()->getFightCount(), 2);
    EXPECT_EQ(trove()->getCoolDown(), 1000100u);
    // This reply and the next consist of zero bytes only, so their content cannot tell them apart.
    // What differs is the length: six bytes are a trove record and leave the two rows, three bytes
    // are a rank list with no rows and clear them.
    ASSERT_TRUE(reply(10218, [](QX_MsgBuffer& b) { b.writeU16(0); b.writeU32(0); }));
    EXPECT_EQ(chapters()->getRankList().size(), 2u);
    ASSERT_TRUE(reply(10218, [](QX_MsgBuffer& b) { b.writeU8(0); b.writeU16(0); }));  // empty
    EXPECT_TRUE(chapters()->getRankList().empty());
    EXPECT_EQ(trove()->getFightCount(), 0);
}

TEST_F(PveTest, EntranceShowsHalfTheEnergy) {
    chapters();
    kite::RefPtr<NSGameFunction::CCFunctionWnd> entry(chapters()->createEntryDialog());
    auto* entrance = dynamic_cast<QX_AbsolvedEntranceWnd*>(entry.get());
    ASSERT_NE(entrance, nullptr);
    // Half of 1 is 0 in whole numbers, and at 0 the flag is hidden. The later reply with 7 gives
    // 3, which shows the flag with that number.
    ASSERT_TRUE(reply(10114, [](QX_MsgBuffer& b) { b.writeU16(1); b.writeU32(0); }));
    EXPECT_FALSE(entrance->node_flag_2->isVisible());
    ASSERT_TRUE(reply(10114, [](QX_MsgBuffer& b) { b.writeU16(7); b.writeU32(0); }));
    EXPECT_TRUE(entrance->node_flag_2->isVisible());
    EXPECT_EQ(std::string(entrance->flag_2->string()), "3");
}
