// The feature table: file order, restricts over items, the level gates of the
// player record, and the sprite sheets named by the table.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "NSGameHelper.h"
#include "QX_ActivatyRestrict.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "kite/base/Log.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

// The base fixture points the resource root at the fixture table, and the first getInstance reads
// it. A case that needs another file must change the root before that call.
class FunctionConfigureTest : public FeatureTest {};

TEST_F(FunctionConfigureTest, ReadsEveryPageInFileOrderAndTheFirstOfATypeWins) {
    QX_FunctionConfigure* table = QX_FunctionConfigure::getInstance();
    // The count runs over all pages of the file, not just the first one.
    EXPECT_EQ(table->itemCount(), 8u);
    EXPECT_EQ(table->restrictCount(), 3u);

    QX_FunctionItem* book = table->queryFunctionItemByType(106);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getNeedLevel(), 5);
    EXPECT_EQ(book->getFunctionName(), "图鉴");
    EXPECT_EQ(book->getEnableFile(), "func_106_on.png");
    EXPECT_EQ(book->getDisableFile(), "func_106_off.png");
    EXPECT_EQ(book->getActivateCcbi(), "res/function_activate_tip.ccbi");
    EXPECT_EQ(book->getNameEnable(), "name_106_on.png");
    EXPECT_EQ(book->getNameDisable(), "name_106_off.png");
    EXPECT_EQ(book->getDes(), "收集精灵");
    EXPECT_EQ(table->getFunctionLimitLevel(106), 5);

    // Absent attributes read as empty texts and 0.
    QX_FunctionItem* bare = table->queryFunctionItemByType(101);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getFunctionName(), "");
    EXPECT_EQ(bare->getActivateCcbi(), "");
    EXPECT_EQ(table->getFunctionLimitLevel(208), 3);  // a later page
    // An unknown type answers 0, the same as an item without a level, so only the null item below
    // tells the two apart.
    EXPECT_EQ(table->getFunctionLimitLevel(999), 0);
    EXPECT_EQ(table->queryFunctionItemByType(999), nullptr);
    EXPECT_EQ(table->queryActivatRestrictItemByType(503)->getRestrictRoleLevel(), 10);  // first of two
}

TEST_F(FunctionConfigureTest, RestrictDecidesOverTheItemAndBothLevelsMustBeReached) {
    // One question to the table: a feature type, the player's role and VIP levels, and whether the
    // feature should be open.
    struct Case {
        unsigned short type;
        unsigned short level;
        unsigned char vip;
        bool open;
    };
    // A surplus in one level never makes up for the other: type 503 stays closed at role level 9
    // with VIP 5, since the restrict asks for role level 10. Type 201 has no restrict, so VIP 9
    // does not help at level 6 either.
    const Case cases[] = {
        {209, 3, 2, true},    // restrict level 3, VIP 2: equal passes
        {209, 3, 1, false},   // one VIP level less
        {209, 2, 2, false},   // one role level less
        {209, 30, 1, false},  // the item (level 20) would pass: the restrict decides
        {503, 10, 2, true},   // restrict only; the first of two
        {503, 9, 5, false},
        {201, 7, 0, true},    // item only: need level 7
        {201, 6, 9, false},
        {999, 99, 9, false},  // neither
    };
    QX_FunctionConfigure* table = QX_FunctionConfigure::getInstance();
    for (const Case& c : cases) {
        // The levels are set before each question, while the table is fetched only once: it reads
        // the player record when asked, not when it is loaded.
        RoleLevel::set(c.level, c.vip);
        // True means that the feature is open to the player. The VIP level is cast so that it
        // prints as a number and not as a character.
        EXPECT_EQ(table->getIsRoleOutOfRestrict(c.type), c.open)
            << "type " << c.type << " level " << c.level << " vip " << int(c.vip);
    }
}

TEST_F(FunctionConfigureTest, LoadsTheNamedSheetsRefusesNamesOutsideAndUnloadsOnDestroy) {
    // Opened before the first getInstance, because the sheets are loaded and the bad names refused
    // during that call.
    kite::LogCapture log;
    kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
    QX_FunctionConfigure* table = QX_FunctionConfigure::getInstance();
    // Refused names do not appear among the loaded sheets, and the good ones keep their order.
    EXPECT_EQ(table->loadedSheets(), (std::vector<std::string>{"res/func_a.plist", "res/func_b.plist"}));
    EXPECT_TRUE(frames->hasFrame("func_a_on.png"));
    EXPECT_TRUE(frames->hasFrame("func_b_off.png"));
    // "../outside.plist" exists beside the resource root: refused, not merely missing.
    EXPECT_FALSE(frames->hasFrame("outside.png"));
    EXPECT_TRUE(log.hasFragment("refused the name \"../outside.plist\""));
    EXPECT_TRUE(log.hasFragment("refused the name \"/tmp/func_abs.plist\""));

    // The frames sit in a cache shared with the rest of the program, so the table has to take its
    // own sheets out when it ends.
    QX_FunctionConfigure::destroyInstance();
    EXPECT_FALSE(frames->hasFrame("func_a_on.png"));
    EXPECT_FALSE(frames->hasFrame("func_b_off.png"));
}

TEST_F(FunctionConfigureTest, AMissingTableLogsAndAnswersNothing) {
    // This folder has no feature table, and the switch comes before the first getInstance, which
    // is when the file is read.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    kite::LogCapture log;
    QX_FunctionConfigure* table = QX_FunctionConfigure::getInstance();
    EXPECT_TRUE(log.has("[Error]:FunctionConfigure init failed"));
    EXPECT_EQ(table->itemCount(), 0u);
    EXPECT_EQ(table->queryFunctionItemByType(106), nullptr);
    EXPECT_EQ(table->getFunctionLimitLevel(106), 0);
    // Levels this high rule out the level as the reason. The answer is false because there is
    // neither a restrict nor an item, as for type 999 in the fixture table.
    RoleLevel::set(99, 9);
    EXPECT_FALSE(table->getIsRoleOutOfRestrict(209));
}

TEST_F(FunctionConfigureTest, TheSampleTableOfTheHostRunNamesEveryFeature) {
    // Two folders above the fixtures, so this case reads the table used by the host run and not
    // the fixture one.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/../../");
    QX_FunctionConfigure* table = QX_FunctionConfigure::getInstance();
    // Equal counts together with a hit for every type below mean one entry for each type: a
    // repeated or extra entry would have to push another one out.
    EXPECT_EQ(table->itemCount(), QX_FunctionMgr::creationOrder().size());
    for (int type : QX_FunctionMgr::creationOrder()) {
        QX_FunctionItem* item = table->queryFunctionItemByType(static_cast<unsigned short>(type));
        ASSERT_NE(item, nullptr) << type;
        EXPECT_FALSE(item->getFunctionName().empty()) << type;
        // 0 is what an absent level attribute reads as, so at least 1 shows that the level was
        // written down.
        EXPECT_GE(item->getNeedLevel(), 1) << type;
    }
    EXPECT_TRUE(kite::SpriteFrameCache::getInstance()->hasFrame("function_101_on.png"));
    EXPECT_NE(table->queryActivatRestrictItemByType(503), nullptr);
}

TEST(SplitEx, KeepsEmptyMiddlePiecesAndDropsAnEmptyLastOne) {
    EXPECT_EQ(NSGameHelper::splitEx("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    // The closing comma leaves an empty last piece, which is dropped, so a list in the table may
    // end in a comma.
    EXPECT_EQ(NSGameHelper::splitEx("a.plist,b.plist,", ","), (std::vector<std::string>{"a.plist", "b.plist"}));
    // The same rule for empty input: its only piece is the empty last one, so the result has no
    // elements.
    EXPECT_EQ(NSGameHelper::splitEx("", ","), std::vector<std::string>{});
    // The separator counts as a whole. Splitting at each single dash would give an empty piece
    // between a and b.
    EXPECT_EQ(NSGameHelper::splitEx("a--b", "--"), (std::vector<std::string>{"a", "b"}));
}

TEST(ResourceNames, OnlyNamesUnderTheSearchPathsAreSafe) {
    kite::LogCapture log;
    // Two dots matter only when they are a whole part of the path, so x..y.plist and the folder
    // ..a are accepted.
    for (const char* good : {"res/a.plist", "a.plist", "res/x..y.plist", "res/..a/b.ccbi"})
        EXPECT_TRUE(QX_FunctionConfigure::isSafeResourceName(good, "test")) << good;
    // An empty name, an absolute path and a .. part at the start, in the middle or at the end are
    // each refused.
    for (const char* bad : {"", "/etc/a.plist", "../a.plist", "res/../../a.plist", "res/.."})
        EXPECT_FALSE(QX_FunctionConfigure::isSafeResourceName(bad, "test")) << bad;
}

}  // namespace
