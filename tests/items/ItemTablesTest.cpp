// The item tables and what the manager computes from them: the strict
// attribute order of item.xml, the small tables, attributes by level and rank,
// prices and enhance costs, names, attribute texts and the pieces that compose.
#include <cstring>

#include "ItemsFixture.h"
#include "QX_ItemQualityCostTemplete.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_UseItemRule.h"
#include "RewardTemplete.h"
#include "RewardTempleteValue.h"

namespace {

// Returns null for an id the table lacks, so the checks that use the result directly need an id
// that was loaded.
QX_ItemTemplate* tmpl(unsigned short id) { return QX_ItemMgr::getInstance()->getItemTemplateByID(id); }

// A record made in code, put in the bag.
QX_ItemData* own(unsigned long long uid, unsigned short id, unsigned char level, unsigned char rank,
                 unsigned short number = 1) {
    QX_ItemData* item = new QX_ItemData();
    item->setItemUID(uid);
    item->setItemID(id);
    item->setItemLevel(level);
    item->setItemRank(rank);
    item->setItemNumber(number);
    QX_ItemMgr::getInstance()->addItemData(item, false);
    // The bag keeps the record alive from here on. The returned pointer is borrowed and must not
    // be used once the bag has been emptied.
    item->release();
    return item;
}

}  // namespace

// Attributes are expected in one fixed sequence, and one that stands out of its place is not read,
// which leaves its field at the default instead of failing the load.
TEST_F(ItemsTest, TheItemTableReadsItsAttributesInTheirOrderOnly) {
    ASSERT_NE(tmpl(10001), nullptr);
    EXPECT_EQ(tmpl(10001)->getItemType(), 1) << "the first of two items with one id stays";
    EXPECT_STREQ(tmpl(10001)->getItemName(), "青铜剑");
    EXPECT_STREQ(tmpl(10001)->getItemIcon(), "item_10001.png");
    EXPECT_STREQ(tmpl(10001)->getItemCard(), "card_10001.png");
    EXPECT_EQ(tmpl(10001)->getItemCost(), 100);
    EXPECT_EQ(tmpl(10001)->getItemRankMax(), 10);
    EXPECT_EQ(tmpl(10001)->getSuitID(), 1);
    EXPECT_FALSE(tmpl(10001)->getItemStack());
    EXPECT_TRUE(tmpl(10001)->getIsEquip());
    EXPECT_EQ(tmpl(20001)->getComposeItemID(), 10001);
    EXPECT_EQ(tmpl(20001)->getComposeNum(), 30);
    EXPECT_EQ(tmpl(20001)->getComposeCommonMaxNum(), 10);
    EXPECT_TRUE(tmpl(25001)->getIsDebris());

    EXPECT_STREQ(tmpl(9001)->getItemName(), "乱序");
    EXPECT_EQ(tmpl(9001)->getItemType(), 0) << "Id, Name, Type: Type is out of its place";
    // Duplicates go opposite ways: of two items with one id the first stays, but of two attributes
    // with one type inside an item the last wins.
    EXPECT_EQ(tmpl(9002)->getAtrributeMap().at(1), 20) << "the later Attribute of a type";
    // The comparison is exact: neither a capital letter nor a zero turns stacking off, while the
    // lower-case word does.
    EXPECT_TRUE(tmpl(9003)->getItemStack()) << "\"False\"";
    EXPECT_TRUE(tmpl(9004)->getItemStack()) << "\"0\"";
    EXPECT_FALSE(tmpl(9005)->getItemStack()) << "\"false\"";
    // 65536 - 5 = 65531, so a negative value comes back as a large positive one.
    EXPECT_EQ(tmpl(9006)->getAtrributeMap().at(3), 65531) << "Value -5 kept as 16 bits";
    EXPECT_STREQ(tmpl(9007)->getItemIcon(), "") << "a name that climbs out of the search paths";
    EXPECT_STREQ(tmpl(9007)->getItemCard(), "") << "an absolute name";
    // Type and star keep 8 bits and the cost 16, so 300 becomes 44, 260 becomes 4 and 70000
    // becomes 4464.
    EXPECT_EQ(tmpl(9008)->getItemType(), 300 % 256) << "numbers are cut to their width";
    EXPECT_EQ(tmpl(9008)->getItemStar(), 260 % 256);
    EXPECT_EQ(tmpl(9008)->getItemCost(), 70000 % 65536);
    EXPECT_EQ(tmpl(0), nullptr) << "an Item without attributes is skipped";
}

TEST_F(ItemsTest, TheSmallTablesFillTheirLists) {
    kite::ObjectArray* costs = mgr()->getQualityCostArray();
    // Must hold before the rows are fetched, since the casts below check neither the index nor the
    // type.
    ASSERT_EQ(costs->count(), 3u) << "a rank without attributes is skipped";
    auto* first = static_cast<QX_ItemQualityCostTemplete*>(costs->objectAtIndex(0));
    EXPECT_EQ(first->getStar(), 3);
    EXPECT_EQ(first->getQuality(), 1);
    EXPECT_EQ(first->getCoin(), 1000);
    auto* starOnly = static_cast<QX_ItemQualityCostTemplete*>(costs->objectAtIndex(1));
    EXPECT_EQ(starOnly->getStar(), 4);
    // An attribute the row does not give stays at 0.
    EXPECT_EQ(starOnly->getCoin(), 0);
    auto* outOfOrder = static_cast<QX_ItemQualityCostTemplete*>(costs->objectAtIndex(2));
    EXPECT_EQ(outOfOrder->getStar(), 0) << "quality before star: star is not read";
    EXPECT_EQ(outOfOrder->getQuality(), 2);

    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21001), 5u);
    EXPECT_EQ(mgr()->getUseItemType(21003), 2);
    // The largest unsigned value means that no rule exists, which keeps it apart from 0, an item
    // with no uses left. Code that compares or subtracts has to test for it first.
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(4242), 0xFFFFFFFFu);
    std::vector<unsigned short> type1;
    mgr()->getUseItemTidByType(1, type1);
    // 21003 has use type 2 and is left out.
    EXPECT_EQ(type1, (std::vector<unsigned short>{21001, 21002}));
    EXPECT_EQ(mgr()->getExpByTid(23001), 500u);
    // Unlike the quality cost rows, these are read whatever the order of their attributes.
    EXPECT_EQ(mgr()->getExpByTid(23002), 2000u) << "exp_add before id";
    EXPECT_EQ(mgr()->getExpByTid(21001), 0u);

    kite::ObjectArray* titles = mgr()->getTitleRewardArray();
    ASSERT_EQ(titles->count(), 2u) << "a reward without attributes is skipped";
    auto* title = static_cast<RewardTemplete*>(titles->objectAtIndex(0));
    EXPECT_EQ(title->getID(), 1);
    ASSERT_EQ(title->getRewardArray()->count(), 3u);
    auto value = [&](unsigned int i) { return static_cast<RewardTempleteValue*>(title->getRewardArray()->objectAtIndex(i)); };
    EXPECT_EQ(value(0)->getNumber(), 5000u);
    EXPECT_EQ(value(1)->getValueID(), 30008);
    EXPECT_EQ(value(1)->getNumber(), 1u) << "no number: 1";
    EXPECT_EQ(value(2)->getType(), 0) << "no type, no value: 0";
    EXPECT_EQ(value(2)->getNumber(), 7u);
}

TEST_F(ItemsTest, UseRulesMergeAndTheChangeOfDayRestoresTheConfiguredUses) {
    // A rule of the server (use type 0) keeps the configured use type; one for
    // an item the table does not limit is appended.
    mgr()->setUseItemLastTimes(kite::RefPtr<QX_UseItemRule>::adopt(new QX_UseItemRule(21003, 0, 1)).get());
    // adopt takes over the reference from new without adding one, and the temporary lives until
    // the call returns. The manager must therefore retain or copy what it wants to keep.
    mgr()->setUseItemLastTimes(kite::RefPtr<QX_UseItemRule>::adopt(new QX_UseItemRule(21009, 0, 2)).get());
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21003), 1u);
    EXPECT_EQ(mgr()->getUseItemType(21003), 2);
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21009), 2u);
    mgr()->initUseItemLastTimes();
    // The server had lowered this to 1; the reset brings back the 10 of the table.
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21003), 10u);
    EXPECT_EQ(mgr()->getUseItemLastTimesByTID(21009), 2u) << "not configured: left as it was";
    // Three configured rules and the appended 21009 make four, so the rule for 21003 was merged
    // into the existing one and not added beside it.
    EXPECT_EQ(mgr()->getUseItemRuleArray()->count(), 4u) << "one rule per item";
    // Only the reset moves this counter; the two rules set above leave it alone.
    EXPECT_EQ(mgr()->useItemResetCount(), 1);
}

TEST_F(ItemsTest, AttributesGrowWithLevelAndRankForAttackAndHitPointsOnly) {
    // Attack is 100 at level 1 and gains 10 for each level above it, and rank 10 multiplies the
    // result by 4: level 11 gives 200, and with rank 10 it gives 800. Level 0 is not raised to 1
    // but loses one step, 100 - 10 = 90, so the level difference has to be signed.
    struct Case {
        unsigned char level, rank;
        float attack;
    } cases[] = {{1, 0, 100}, {11, 0, 200}, {1, 10, 400}, {11, 10, 800}, {0, 0, 90}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(tmpl(10001)->getAtrribute(1, c.level, c.rank), c.attack)
            << "level " << int(c.level) << " rank " << int(c.rank);
        EXPECT_FLOAT_EQ(tmpl(10101)->getAtrribute(13, c.level, c.rank), 1550) << "other types keep their base";
    }
    EXPECT_FLOAT_EQ(tmpl(10002)->getAtrribute(2, 11, 0), 1000);
    EXPECT_FLOAT_EQ(tmpl(10001)->getAtrribute(2, 11, 0), 0) << "an absent type";
    EXPECT_FLOAT_EQ(tmpl(10001)->getAtrribute(1, nullptr), 100) << "no item: the base";
    QX_ItemData* item = own(1, 10001, 11, 10);
    // The overload for an item takes level and rank from the record, so it must agree with the
    // case of level 11 and rank 10 above.
    EXPECT_FLOAT_EQ(tmpl(10001)->getAtrribute(1, item), 800);
}

TEST_F(ItemsTest, PricesAndEnhanceCostsComeFromTheTemplateAndTheDescriptionTables) {
    own(1, 10001, 0, 0);
    // Both records share one template with cost 100, so the rise to 400 below comes from level and
    // rank alone.
    own(2, 10001, 10, 10);
    EXPECT_EQ(mgr()->getItemCostByUID(1), 100u);
    EXPECT_EQ(mgr()->getItemCostByUID(2), 400u);
    EXPECT_EQ(mgr()->getItemCostByUID(99), 0u);

    // The cost for the level is scaled by a rate for the star and one for the item type. At level
    // 5 the 1280 is 80% of 1600. One missing row in any of the three tables makes the whole cost
    // 0, so 0 does not mean a free enhancement.
    struct Case {
        const char* what;
        unsigned short id;
        unsigned char level;
        unsigned int cost;
    } cases[] = {
        {"every row: 400 x 100% x 100%", 10001, 2, 400},
        {"item type 3 at 80%, level 5", 10003, 5, 1280},
        {"no strengthen_cost row for the level", 10001, 99, 0},
        {"no itemtype row for type 34", 10102, 2, 0},
        {"no item_strengthen_rate row for star 7", 10006, 2, 0},
    };
    // The cases take uids 11 to 15, clear of the records 1 and 2 above and 30 below.
    unsigned long long uid = 10;
    for (const Case& c : cases) {
        own(++uid, c.id, c.level, 0);
        EXPECT_EQ(mgr()->getEnhanceItemCostByUID(uid), c.cost) << c.what;
    }
    EXPECT_EQ(mgr()->getEnhanceItemCostByUID(99), 0u) << "not held";

    // The bag accepts a record whose id has no template. Its quality is then found by whole
    // division, 35 / 10 = 3.
    own(30, 4242, 0, 35);
    EXPECT_EQ(mgr()->getItemQualityByUid(2), 3) << "the template's star";
    EXPECT_EQ(mgr()->getItemQualityByUid(30), 3) << "no template: rank / 10";
    EXPECT_EQ(mgr()->getItemQualityByUid(99), 0);
}

// A rank of 0 adds nothing to the name and a middle rank adds a suffix. Rank 10 is the most this
// template allows, and there a prefix replaces the number.
TEST_F(ItemsTest, NamesAndAttributeTextsFitTheirBuffers) {
    own(1, 10001, 1, 0);
    own(2, 10001, 1, 3);
    own(3, 10001, 1, 10);
    EXPECT_EQ(mgr()->realName(1), "青铜剑");
    EXPECT_EQ(mgr()->realName(2), "青铜剑 +3");
    EXPECT_EQ(mgr()->realName(3), "[完美]青铜剑");
    EXPECT_EQ(mgr()->realName(99), "");
    char big[64];
    EXPECT_STREQ(mgr()->realName(big, sizeof big, 2), "青铜剑 +3");
    // "青铜剑" is three characters of three bytes: a buffer of 8 holds two and the end, never half of one.
    char small[8];
    // Filling the buffer leaves no stray zero behind, so a missing terminator would show in the
    // comparison.
    std::memset(small, 'x', sizeof small);
    // The bracket takes one byte and the two characters three each, 7 in all, which with the
    // terminator fills the 8 exactly.
    EXPECT_STREQ(mgr()->realName(small, sizeof small, 3), "[完美") << "\"[完美]青铜剑\" cut to 7 bytes";
    EXPECT_STREQ(mgr()->realNameByTypeID(small, sizeof small, 10001), "青铜");
    // An unknown id still writes an empty string, so the text of the call before does not remain
    // in the buffer.
    EXPECT_STREQ(mgr()->realNameByTypeID(small, sizeof small, 4242), "");
    EXPECT_EQ(mgr()->getItemNameByTid(10002), "青铜甲");

    // This type is stored in hundredths of a percent and the fraction is dropped: 1550 is 15.5 and
    // shows as 15.
    EXPECT_EQ(mgr()->attrConvertToDes(13, 1550), "吸血： 15%");
    // The variant for the value alone leaves out the name and colon but keeps the leading space.
    EXPECT_EQ(mgr()->attrConvertToDesValue(13, 1550), " 15%");
    // The fraction is cut towards zero, so -12.7 becomes -12 and not -13.
    EXPECT_EQ(mgr()->attrConvertToDes(1, -12.7f), "攻击：-12 ");
    EXPECT_EQ(mgr()->attrConvertToDes(99, 3), "error： 3 ") << "no item_property row";
    EXPECT_TRUE(QX_ItemMgr::isAttrValueDecimal(14));
    EXPECT_FALSE(QX_ItemMgr::isAttrValueDecimal(21));
}

// Full sets are counted first, then universal pieces may complete one more within the allowance.
// 85 is 2 x 30 with 25 left, and 5 universal pieces make the third set. 75 leaves 15, which would
// take 15 universal pieces where 10 are allowed, so it stays at 2 although 20 are held. A need of
// 0 gives 0 and must be caught before dividing.
TEST_F(ItemsTest, PiecesComposeWithUniversalPiecesOfTheTargetsStar) {
    struct Case {
        const char* what;
        unsigned short piece;
        unsigned short number;
        unsigned short universal;  // of star 3 (21144), the target's
        unsigned int composes;
    } cases[] = {
        {"65 of 30, allowance 10", 20001, 65, 0, 2},
        {"85 with 5 universal pieces", 20001, 85, 5, 3},
        {"75 with 20: 15 is below 30 - 10", 20001, 75, 20, 2},
        {"pieces needed 0", 20003, 85, 5, 0},
        {"an allowance above the need", 20004, 15, 5, 2},
        {"a star-5 target finds no star-3 pieces", 20002, 85, 30, 2},
    };
    unsigned long long uid = 100;
    for (const Case& c : cases) {
        // Empties the bag so that universal pieces of an earlier case do not count in this one.
        mgr()->getItemArray()->removeAllObjects();
        // A 0 in the table means no record at all, not a record with the number 0.
        if (c.universal) own(++uid, 21144, 1, 0, c.universal);
        QX_ItemData* piece = own(++uid, c.piece, 1, 0, c.number);
        EXPECT_EQ(mgr()->getCanComposItemNumByType(piece), c.composes) << c.what;
    }
    EXPECT_EQ(mgr()->getCanComposItemNumByType(nullptr), 0u);

    // Pets: the pet template's star picks 21141 to 21143.
    QX_PetTemplate* pet = new QX_PetTemplate();
    pet->setPetTypeID(1001);
    pet->setPetStar(3);
    QX_PetMgr::getInstance()->addPetTemplate(pet);
    pet->release();
    mgr()->getItemArray()->removeAllObjects();
    own(1, 21141, 1, 0, 5);
    own(2, 20101, 1, 0, 85);
    // Sorts the records into the separate lists, which have to be current before the piece list
    // and the counts are read.
    mgr()->sortQX_ItemDataArray();
    ASSERT_EQ(mgr()->getPieceArray()->count(), 1u);
    EXPECT_EQ(mgr()->getCanComposPetNum(), 3u);
    // The piece yields a pet, so it counts for pets alone and the number of items stays 0.
    EXPECT_EQ(mgr()->getCanComposItemNum(), 0u);
    EXPECT_EQ(mgr()->getOtherItemArray()->count(), 0u) << "the universal pieces are in no list";
}

// Only records 1 and 5 qualify, 1 + 4 = 5. Level 10, any refinement, a wearer or another id rules
// a record out, and level 9 is the highest seen to pass.
TEST_F(ItemsTest, CountsForExchangesTakeOnlyPlainCopies) {
    own(1, 10001, 9, 0, 0);   // level 9, no number: counts 1
    own(2, 10001, 10, 0, 3);  // level 10
    own(3, 10001, 1, 1, 3);   // refined
    QX_ItemData* worn = own(4, 10001, 1, 0, 2);
    worn->setItemPetID(7);
    own(5, 10001, 1, 0, 4);
    own(6, 10002, 1, 0, 4);
    EXPECT_EQ(mgr()->getItemNumForExchangeByType(10001), 5u);
    // The plain count takes every record of the id with its stored number, 0 + 3 + 3 + 2 + 4 = 12.
    // Here the record without a number adds nothing, while for exchanges it counts as one.
    EXPECT_EQ(mgr()->getItemEntityCount(10001), 12u);
    EXPECT_EQ(mgr()->getRenameCardCount(), 0);
    own(7, QX_ItemMgr::kRenameCardId, 1, 0, 2);
    // One record with the number 2 gives 2, so cards are counted and not records.
    EXPECT_EQ(mgr()->getRenameCardCount(), 2);
}
