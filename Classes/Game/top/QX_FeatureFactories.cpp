// The feature registry filled here: the interface of every function type, and
// the data singletons that end with the registry.
#include "QX_AbsolvedConfigure.h"
#include "QX_FeatureHooks.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionRule.h"
#include "QX_GameComposition.h"
#include "QX_RechargeSystem.h"
#include "QX_SynopsisConfig.h"
#include "QX_SystemDataMgr.h"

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

// Gives every feature class a creator with the same signature, so that unrelated constructors fit
// into one table of function pointers. Interface must be constructible without arguments and its
// pointer must convert to CCFunctionInterface*; otherwise the table line naming it does not
// compile.
template <class Interface>
NSGameFunction::CCFunctionInterface* make() {
    // Each call makes a new object and keeps no pointer to it, so the object is left to whoever
    // called the factory.
    return new Interface();
}

// Plain data: the table holds only numbers and function addresses, so no interface is constructed
// until a factory is called.
struct FeatureFactory {
    // Each type stands once in the table, so the order of its lines does not decide which factory
    // a type gets.
    int type;
    NSGameFunction::CCFunctionInterface* (*make)();
};

// Function type -> the interface of its feature.
const FeatureFactory kFactories[] = {
    {101, make<QX_DailyInterface>},
    {102, make<QX_CommandActivaty>},
    {103, make<QX_IngotsShopInterface>},
    {104, make<QX_PayShopInterface>},
    {105, make<QX_EmailInterface>},
    {106, make<QX_ShowPicInterface>},
    {107, make<QX_RecoveryEnergyInterface>},
    {108, make<QX_ChangeCoinInterface>},
    {109, make<QX_FeedBackInterface>},
    {110, make<QX_GiftsInterface>},
    {111, make<QX_FunctionAprCardInterface>},
    {201, make<QX_ComposeInterface>},
    {202, make<QX_ItemShopInterface>},
    {203, make<QX_ToyShopInterface>},
    {204, make<QX_SpriteRoomInterface>},
    {205, make<QX_BackpackInterface>},
    {206, make<QX_AchievementInterface>},
    {207, make<QX_RefreshShopInterface>},
    {208, make<QX_TaskSystemInterface>},
    {209, make<QX_MysteryShopInterface>},
    {210, make<QX_FunctionRanking>},
    {301, make<QX_CommandHome>},
    {302, make<QX_CommandFormation>},
    {303, make<QX_AbsolvedInterface>},
    {304, make<QX_AdventureEntry>},
    {305, make<QX_FunctionBigWorldInterface>},
    {306, make<QX_CommandFriend>},
    {401, make<QX_ResearchInstituteInterface>},
    {402, make<QX_FunctionBudokanInterface>},
    {403, make<QX_Championship>},
    {404, make<QX_PerfectRaceInterface>},
    {405, make<QX_RuleFightInterface>},
    {406, make<QX_FunctionTrainerRoad>},
    {407, make<QX_FunctionKingInterface>},
    {408, make<QX_FunctionTrainerTroveInterface>},
    {409, make<QX_FunctionNoRuleFight>},
    {504, make<QX_ConfigActivatyInterface>},
    {601, make<QX_FunctionFestival>},
    {602, make<QX_FunctionValentineDay>},
};

// The data singletons that end with the registry, in their order.
void endRegistryData() {
    // This function is local to the file and is reached from outside only through the hook
    // installed below.
    QX_RechargeSystem::destroyInstance();
    QX_SynopsisConfig::destroyInstance();
    QX_SystemDataMgr::destroyInstance();
    QX_FunctionRule::destroyInstance();
    QX_AbsolvedConfigure::destroyInstance();
}

}  // namespace

// Copies the table into the registry line by line: {306, make<QX_CommandFriend>} becomes
// setFactory(306, make<QX_CommandFriend>). A new feature therefore needs its header included above
// and a line in kFactories; a type without a line gets no factory here.
void QX_GameComposition::installFeatureFactories() {
    for (const FeatureFactory& factory : kFactories) QX_FunctionMgr::setFactory(factory.type, factory.make);
    // The qualified name is the hook and the plain one is the function above. Only the function is
    // handed over, without being called, so the singletons are not destroyed at this point.
    QX_FeatureHooks::endRegistryData.install(endRegistryData);
}
