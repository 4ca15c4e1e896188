// The registry's factories as the composition fills them: the interface class
// of every function type of the shipped feature table, the order init() makes
// them in, a type left without a factory, and the end of the registry's data
// singletons with its hook left out.
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

#include "FeatureFixture.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_FeatureHooks.h"
#include "QX_FunctionRule.h"
#include "QX_GameComposition.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_RechargeSystem.h"
#include "QX_SynopsisConfig.h"
#include "QX_SystemDataMgr.h"
#include "kite/base/Log.h"

// The interfaces of every feature.
#include "QX_AbsolvedInterface.h"
#include "QX_AchievementInterface.h"
#include "QX_AdventureEntry.h"
#include "QX_BackpackInterface.h"
#include "QX_Championship.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_CommandActivaty.h"
#include "QX_CommandFormation.h"
#include "QX_CommandFriend.h"
#include "QX_CommandHome.h"
#include "QX_ComposeInterface.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_DailyInterface.h"
#include "QX_EmailInterface.h"
#include "QX_FeedBackInterface.h"
#include "QX_FunctionAprCardInterface.h"
#include "QX_FunctionBigWorldInterface.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionFestival.h"
#include "QX_FunctionKingInterface.h"
#include "QX_FunctionNoRuleFight.h"
#include "QX_FunctionRanking.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_FunctionValentineDay.h"
#include "QX_GiftsInterface.h"
#include "QX_IngotsShopInterface.h"
#include "QX_ItemShopInterface.h"
#include "QX_MysteryShopInterface.h"
#include "QX_PayShopInterface.h"
#include "QX_PerfectRaceInterface.h"
#include "QX_RecoveryEnergyInterface.h"
#include "QX_RefreshShopInterface.h"
#include "QX_ResearchInstituteInterface.h"
#include "QX_RuleFightInterface.h"
#include "QX_ShowPicInterface.h"
#include "QX_SpriteRoomInterface.h"
#include "QX_TaskSystemInterface.h"
#include "QX_ToyShopInterface.h"

namespace {

// The factories are static and outlast the registry, which runs them when getInstance builds it.
// The cases therefore change factories or hooks first, then build the registry and look at what it
// holds.
class FunctionFactoriesTest : public FeatureTest {};

// Written out here and not taken from creationOrder(), so that a changed order in the program
// fails the comparison. SavedFactories also walks this list, so a type missing from it would not
// be restored.
const std::vector<int> kCreationOrder = {303, 304, 301, 306, 302, 102, 203, 208, 201, 105, 206, 101, 403,
                                         204, 401, 404, 305, 107, 108, 504, 103, 104, 202, 209, 210, 402,
                                         205, 106, 207, 405, 407, 406, 408, 409, 111, 109, 110, 601, 602};

// Exactly this class (a subclass, as 107 is of 102's, does not count).
template <class T>
bool isExactly(NSGameFunction::CCFunctionInterface* f) {
    // The cast accepts subclasses, and typeid then narrows it to the class itself. The order
    // matters: for a null f the cast ends the test before typeid, which throws on a dereferenced
    // null pointer.
    return dynamic_cast<T*>(f) != nullptr && typeid(*f) == typeid(T);
}

// One row of the class table. The check is a plain function pointer, so rows for different classes
// fit in one array, and the name serves the failure message.
struct Expected {
    int type;
    const char* name;
    bool (*is)(NSGameFunction::CCFunctionInterface*);
};

// Builds the name and the check from one class argument, so they cannot drift apart: for 106 it
// gives 106, "QX_ShowPicInterface" and isExactly<QX_ShowPicInterface>.
#define QX_ROW(type, T) {type, #T, isExactly<T>}
// The rows must stand in the file order of the shipped table, because their types are compared
// with it as one list.
const Expected kClasses[] = {
    QX_ROW(101, QX_DailyInterface),           QX_ROW(102, QX_CommandActivaty),
    QX_ROW(103, QX_IngotsShopInterface),      QX_ROW(104, QX_PayShopInterface),
    QX_ROW(105, QX_EmailInterface),           QX_ROW(106, QX_ShowPicInterface),
    QX_ROW(107, QX_RecoveryEnergyInterface),  QX_ROW(108, QX_ChangeCoinInterface),
    QX_ROW(109, QX_FeedBackInterface),        QX_ROW(110, QX_GiftsInterface),
    QX_ROW(111, QX_FunctionAprCardInterface), QX_ROW(201, QX_ComposeInterface),
    QX_ROW(202, QX_ItemShopInterface),        QX_ROW(203, QX_ToyShopInterface),
    QX_ROW(204, QX_SpriteRoomInterface),      QX_ROW(205, QX_BackpackInterface),
    QX_ROW(206, QX_AchievementInterface),     QX_ROW(207, QX_RefreshShopInterface),
    QX_ROW(208, QX_TaskSystemInterface),      QX_ROW(209, QX_MysteryShopInterface),
    QX_ROW(210, QX_FunctionRanking),          QX_ROW(301, QX_CommandHome),
    QX_ROW(302, QX_CommandFormation),         QX_ROW(303, QX_AbsolvedInterface),
    QX_ROW(304, QX_AdventureEntry),           QX_ROW(305, QX_FunctionBigWorldInterface),
    QX_ROW(306, QX_CommandFriend),            QX_ROW(401, QX_ResearchInstituteInterface),
    QX_ROW(402, QX_FunctionBudokanInterface), QX_ROW(403, QX_Championship),
    QX_ROW(404, QX_PerfectRaceInterface),     QX_ROW(405, QX_RuleFightInterface),
    QX_ROW(406, QX_FunctionTrainerRoad),      QX_ROW(407, QX_FunctionKingInterface),
    QX_ROW(408, QX_FunctionTrainerTroveInterface), QX_ROW(409, QX_FunctionNoRuleFight),
    QX_ROW(504, QX_ConfigActivatyInterface),  QX_ROW(601, QX_FunctionFestival),
    QX_ROW(602, QX_FunctionValentineDay),
};
#undef QX_ROW

// The function types of the shipped feature table, in file order.
std::vector<int> shippedTypes() {
    std::vector<unsigned char> bytes;
    // An unreadable file gives an empty list, which then fails the comparison with the class
    // table.
    if (!kite::FileSystem::readFile(std::string(QX_SOURCE_ROOT) + "/config/functions.xml", bytes)) return {};
    const std::string text(bytes.begin(), bytes.end());
    // The space after the word keeps the enclosing functions element out, and [^>]* keeps the
    // match inside one tag. For a tag with type="106" the group captures 106.
    const std::regex function("<function [^>]*type=\"([0-9]+)\"");
    std::vector<int> types;
    // A default-built iterator marks the end. The iterator refers to the text and the expression
    // without copying them, so both have to be named objects that outlive the loop. Index 1 is the
    // captured number, index 0 the whole match.
    for (std::sregex_iterator it(text.begin(), text.end(), function), end; it != end; ++it)
        types.push_back(std::stoi((*it)[1].str()));
    return types;
}

// Puts the composition's factories back when the case ends, whatever it changed.
class SavedFactories {
public:
    // Must be built before the case changes any factory, as it records whatever is set at that
    // moment.
    SavedFactories() {
        for (int type : kCreationOrder) saved_[type] = QX_FunctionMgr::getFactory(type);
    }
    // Being a destructor, it also runs when a fatal assertion leaves the test early. A type that
    // had no factory gets its empty one back.
    ~SavedFactories() {
        for (const auto& entry : saved_) QX_FunctionMgr::setFactory(entry.first, entry.second);
    }
    // Throws for a type that is not in the creation order, so a wrong number cannot pass for an
    // empty factory.
    QX_FunctionMgr::Factory original(int type) const { return saved_.at(type); }

private:
    std::map<int, QX_FunctionMgr::Factory> saved_;
};

TEST_F(FunctionFactoriesTest, EveryTypeOfTheFeatureTableAnswersItsFeaturesInterfaceMadeInTheFixedOrder) {
    std::vector<int> tableTypes;
    for (const Expected& row : kClasses) tableTypes.push_back(row.type);
    // Comparing the lists whole catches a type missing on either side as well as a changed order.
    EXPECT_EQ(shippedTypes(), tableTypes);

    SavedFactories saved;
    std::vector<int> made;
    for (int type : kCreationOrder) {
        QX_FunctionMgr::Factory factory = saved.original(type);
        ASSERT_TRUE(factory) << type;
        // Each wrapper notes its type and passes the call on. It holds its own copy of the factory
        // but refers to the local list, so the originals must be back before another registry is
        // built.
        QX_FunctionMgr::setFactory(type, [&made, type, factory] {
            made.push_back(type);
            return factory();
        });
    }
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // The list fills while getInstance builds the registry. Equality shows the order and also that
    // each factory ran exactly once.
    EXPECT_EQ(made, kCreationOrder);
    for (const Expected& row : kClasses) {
        // Reset for every row, so an interface found for the previous type cannot stand in for
        // this one.
        NSGameFunction::CCFunctionInterface* f = nullptr;
        ASSERT_TRUE(registry->queryFunctionByType(row.type, &f)) << row.type;
        EXPECT_TRUE(row.is(f)) << row.type << " is not a " << row.name;
    }
    EXPECT_EQ(registry->functions().size(), 39u);
}

TEST_F(FunctionFactoriesTest, ATypeWithoutAFactoryAnswersAsAnUnknownTypeDoes) {
    // A home layer and a level far above the 3 that type 208 needs in the fixture table leave the
    // missing factory as the reason for the refusals below.
    addHome();
    RoleLevel::set(30);
    SavedFactories saved;
    // Emptied before the registry is first built, since a factory changed later would not affect
    // interfaces already made.
    QX_FunctionMgr::setFactory(208, nullptr);
    EXPECT_FALSE(QX_FunctionMgr::getFactory(208));
    kite::LogCapture log;
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    EXPECT_TRUE(log.has("QX_FunctionMgr: function type 208 has no factory: no interface"));
    // The check above shows only that the line for 208 is there. Counting the lines shows that no
    // other type lacks a factory; each comparison adds 0 or 1.
    size_t missing = 0;
    for (const std::string& line : log.texts()) missing += line.find("has no factory") != std::string::npos;
    EXPECT_EQ(missing, 1u);
    NSGameFunction::CCFunctionInterface* f = nullptr;
    EXPECT_FALSE(registry->queryFunctionByType(208, &f));
    // A failed query leaves the caller's pointer null, so it is not set to some other interface.
    EXPECT_EQ(f, nullptr);
    EXPECT_FALSE(registry->goFunction(208, nullptr));
    EXPECT_EQ(registry->getFunctionMainWndByType(208), nullptr);
    EXPECT_FALSE(registry->bindEntry2Target(208, scene()));
    // One fewer than the 39 of the full set: the missing type leaves no empty place in the list.
    EXPECT_EQ(registry->functions().size(), 38u);
}

TEST_F(FunctionFactoriesTest, WithoutItsHookTheRegistrysEndLogsOnceAndLeavesTheDataSingletons) {
    // Puts all hooks back when the test ends, even after a fatal failure, so the next case starts
    // from the full composition.
    struct Recompose {
        ~Recompose() { QX_GameComposition::install(); }
    } recompose;
    QX_FeatureHooks::endRegistryData.reset();
    // The registry and the data objects are built on purpose: without them, isAlive would be false
    // below whether or not anything had ended them.
    QX_FunctionMgr::getInstance();
    QX_GlobelModalDlgMsgQueue::getInstance();
    QX_RechargeSystem::getInstance();
    QX_SynopsisConfig::getInstance();
    QX_SystemDataMgr::getInstance();
    QX_FunctionRule::getInstance();
    QX_AbsolvedConfigure::getInstance();
    {
        // The inner block limits the capture to the one destroyInstance call, so the count covers
        // nothing logged before or after it.
        kite::LogCapture log;
        QX_FunctionMgr::destroyInstance();
        size_t lines = 0;
        for (const std::string& line : log.texts()) lines += line.find("QX_FeatureHooks::endRegistryData") != std::string::npos;
        EXPECT_EQ(lines, 1u);
        EXPECT_TRUE(log.has("hook QX_FeatureHooks::endRegistryData is not installed: nothing done"));
    }
    EXPECT_FALSE(QX_FunctionMgr::isAlive());
    // The dialog queue goes with the registry even without the hook, while the five data
    // singletons below depend on it.
    EXPECT_FALSE(QX_GlobelModalDlgMsgQueue::isAlive());
    EXPECT_TRUE(QX_RechargeSystem::isAlive());
    EXPECT_TRUE(QX_SynopsisConfig::isAlive());
    EXPECT_TRUE(QX_SystemDataMgr::isAlive());
    EXPECT_TRUE(QX_FunctionRule::isAlive());
    EXPECT_TRUE(QX_AbsolvedConfigure::isAlive());

    QX_GameComposition::install();
    // No getInstance has come since the last destroy, yet this call still runs the hook, now
    // installed again, and that ends the singletons left over from above.
    QX_FunctionMgr::destroyInstance();
    EXPECT_FALSE(QX_RechargeSystem::isAlive());
    EXPECT_FALSE(QX_AbsolvedConfigure::isAlive());
}

}  // namespace
