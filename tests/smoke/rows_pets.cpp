// Smoke rows of the pet card views (one row for each way a caller makes
// them), the pet list per layer type, its row per unit type, the select rows
// and pickers, and the rank-up and level-up windows, over a few pets and
// experience items.

#include "QX_DataShowPic.h"
#include "QX_DestinyData.h"
#include "QX_GuardInterface.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerDressedEquip.h"
#include "QX_LayerEqCompare.h"
#include "QX_LayerGuard.h"
#include "QX_LayerMonsterSelect.h"
#include "QX_LayerPetAidHelp.h"
#include "QX_LayerPetAttibutes.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetEnhanceSpecial.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetGrowth.h"
#include "QX_LayerPetProperty.h"
#include "QX_LayerPetPropertyContainer.h"
#include "QX_LayerPetRestore.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetTeam.h"
#include "QX_LayerPetUnion.h"
#include "QX_LayerPetUpdate.h"
#include "QX_LayerPicDeploy.h"
#include "QX_LayerShapeShow.h"
#include "QX_LayerShowPic.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeDestiny.h"
#include "QX_NodeDestinyContainer.h"
#include "QX_NodeEnterSkills.h"
#include "QX_NodeEquipDeploy.h"
#include "QX_NodeMonsterSelect.h"
#include "QX_NodePet.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetAttibutes.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetDeploy.h"
#include "QX_NodePetDesc.h"
#include "QX_NodePetList.h"
#include "QX_NodePetSkillDetail.h"
#include "QX_NodePetTeam.h"
#include "QX_NodePetUnit.h"
#include "QX_NodePicIcon.h"
#include "QX_NodeRankSkills.h"
#include "QX_NodeSelect.h"
#include "QX_NodeShowCard.h"
#include "QX_NodeSizedRow.h"
#include "QX_NodeSkillContainer.h"
#include "QX_NodeSkillContainer2.h"
#include "QX_NodeSkillUint.h"
#include "QX_NodeSkills.h"
#include "QX_NodeStarDeploy.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_PetGuardData.h"
#include "QX_PicShow.h"
#include "QX_SkillData.h"
#include "QX_TeamData.h"
#include "RewardTables.h"
#include "SmokeTable.h"
#include "TeamDataStruct.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

using qxtest::RewardTables;

// The casts spell out the overload that takes a template id and a quality as two 16-bit numbers.
// The row of an owned pet casts to 64 bits instead, for the overload that takes a pet's uid.
QX_SMOKE_WINDOW(QX_NodePetCard, "of a template at a quality", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodePetCard::create(static_cast<unsigned short>(1001), static_cast<unsigned short>(12));
});

QX_SMOKE_WINDOW(QX_NodePetCard, "of a template", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodePetCard::createWithType(1002);
});

QX_SMOKE_WINDOW(QX_NodePetCard, "of an owned pet", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // The pet has to be owned before the card is made, since the card gets only the uid 601. The
    // last argument is the quality, 21 here.
    RewardTables::ownedPet(601, 1002, 20, 21);
    return QX_NodePetCard::create(static_cast<unsigned long long>(601));
});

QX_SMOKE_WINDOW(QX_NodePetCard, "with name and stars", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodePetCard* card = QX_NodePetCard::createWithFirstType(1001);
    // The animation is started by hand once the card exists; a card that failed to build is
    // returned as null without the call.
    if (card) card->runAnimation();
    return card;
});

QX_SMOKE_WINDOW(QX_NodePetTeam, "of a record", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // ownedPet returns the record it made, which goes straight into the overload taking a record.
    // This row switches the info off and the next one switches it on, so the two rows cover both
    // ways of creation and both settings.
    QX_NodePetTeam* card = QX_NodePetTeam::create(RewardTables::ownedPet(602, 1001, 12, 3));
    if (card) card->setShowInfo(false);
    return card;
});

QX_SMOKE_WINDOW(QX_NodePetTeam, "of a pet id", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // Here the returned record is dropped, and the card has to find the pet by its uid.
    RewardTables::ownedPet(603, 1002, 40, 10);
    QX_NodePetTeam* card = QX_NodePetTeam::create(static_cast<unsigned long long>(603));
    if (card) card->setShowInfo(true);
    return card;
});

QX_SMOKE_WINDOW(QX_NodeShowCard, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodeShowCard::create(RewardTables::ownedPet(604, 1001, 5, 0));
});

QX_SMOKE_WINDOW(QX_LayerShapeShow, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_LayerShapeShow* popup = QX_LayerShapeShow::create();
    // The popup is created without a template and learns its type afterwards, so create alone
    // would show nothing of pet type 1002.
    if (popup) popup->setTypeId(1002);
    return popup;
});

// ---- The pet list, its rows, the pickers and the growth windows

namespace {

// The y given to a row inside its host, used by unitIn and by the pet picker's row.
constexpr float kAboveHost = 200;
// Declared layouts put every node at the same corner: the pet icons (whose
// own menus take touches) move out of the buttons' way.
const kite::Point kAside(-2000, -2000);

// Returns the row it was given so that it can wrap a create call. A null row, or a row without an
// icon, passes through unchanged.
QX_NodePetUnit* iconAside(QX_NodePetUnit* row) {
    if (row != nullptr && row->getIcon() != nullptr) row->getIcon()->setPosition(kAside);
    return row;
}

// Pets 701 and 702 (type 1001, star 3), 703 (type 1002, quality 12, in the
// formation's first slot), 704 (type 1001, quality 9); experience items 801
// and 802 (type 39).
void petBag(smoke::Context&);

// Makes a head of pet 703, the one in the formation's first slot, for the kinds 7 to 12 used
// below. The bag must be filled before the lookup, or there would be no record under uid 703;
// petBag is declared above because its body comes later.
kite::Node* petHead(smoke::Context& c, unsigned char kind) {
    petBag(c);
    return QX_NodePetAid::createType(QX_PetMgr::getInstance()->getPetDataByUID(703), kind);
}

// Puts its pets, team slot and items into the shared managers, not into the context, which stays
// unused. Rows therefore call it before they create a window, and the windows find the pets by
// uid.
void petBag(smoke::Context&) {
    RewardTables::standard();
    RewardTables::ownedPet(701, 1001, 5, 0);
    // The second pet of type 1001, at quality 0. The rows of layer type 4 ask for materials of
    // type 1001 for pet 701, and the rows for unit types 2 to 4 stand this pet on the list.
    RewardTables::ownedPet(702, 1001, 1, 0);
    // The record is kept because the team slot below takes the pointer itself, not a uid.
    QX_PetData* team = RewardTables::ownedPet(703, 1002, 10, 12);
    RewardTables::ownedPet(704, 1001, 20, 9);
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = team;
    // Templates first, then the owned items that refer to them: item 801 is of template 23001 and
    // item 802 of 23002.
    RewardTables::item(23001, 39, 2, "糖果");
    RewardTables::item(23002, 39, 3, "大糖果");
    RewardTables::ownedItem(801, 23001, 1, 3);
    RewardTables::ownedItem(802, 23002, 1, 1);
    // Called last, when both experience items are owned; an item added after it would not be
    // covered by this call.
    QX_ItemMgr::getInstance()->updateSubArray();
}

// A row of a unit type standing in a host (added to the scene first), above
// the host's own buttons.
kite::Node* unitIn(smoke::Context& c, QX_ResWindow* host, int unitType, unsigned long long petId, bool inTeam = false) {
    // Builds the row, puts it into the host, and sets its position and then its unit type. The
    // order matters: by the time the type is set, the row already has a parent through which its
    // window can be reached.
    QX_NodePetUnit* row = iconAside(QX_NodePetUnit::create(petId, inTeam));
    // With no host the bare row is returned, without a position or a unit type.
    if (row == nullptr || host == nullptr) return row;
    // A list that comes from listOn has already been pushed onto its window and must not be added
    // a second time. A host fresh from create has no parent yet and is put on the scene here.
    if (host->parent() == nullptr) c.scene()->addChild(host);
    host->addChild(row);
    row->setPosition(0, kAboveHost);
    row->setUnitType(unitType);
    return row;
}

// A list pushed onto a window that stands on the scene; the window's own
// content is hidden so that its buttons do not take the list's presses.
QX_NodePetList* listOn(smoke::Context& c, QX_ResWindow* below, QX_NodePetList* list) {
    // If either one failed to build, nothing is attached and the list is returned as it is, null
    // or without a parent.
    if (below == nullptr || list == nullptr) return list;
    c.scene()->addChild(below);
    // The children are hidden before the push, so the loop can't reach the list itself.
    for (kite::Node* child : below->children()) child->setVisible(false);
    below->pushWindow(list, false);
    return list;
}

}  // namespace

// In the calls with three arguments the first is the layer type and the last the Type of the row
// names; the middle one is 0 except for layer type 1. This row stands over the home scene.
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 0, the pet room", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetList::create(0, 0, 1);
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 1, a formation slot", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetList::create(1, 1, 0);
});
// The two create calls are arguments of one function, and C++ doesn't fix which of them runs
// first. Neither may need the other while it is being built; listOn joins them afterwards. petBag
// is a statement of its own so that it surely runs before both.
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 2 on the level-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return listOn(c, QX_LayerPetUpdate::create(701), QX_NodePetList::create(2));
});
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 3 on the rank-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return listOn(c, QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 701), QX_NodePetList::create(3));
});
// Layer type 4 takes two more values: 1001, the type of the materials, and 701, the pet being
// ranked up. They have to match the pet of the window below, and 701 is indeed of type 1001.
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 4, the materials", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return listOn(c, QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 701),
                  QX_NodePetList::create(4, static_cast<unsigned short>(1001), 701ULL));
});
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 7, Type 2", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetList::create(7, 0, 2);
});
QX_SMOKE_WINDOW(QX_NodePetList, "layer type 8 on the guard window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return listOn(c, QX_LayerGuard::create(0), QX_NodePetList::create(8));
});
// 42 is none of the layer types used by the other rows; the list is made on its own, with no
// window under it.
QX_SMOKE_WINDOW(QX_NodePetList, "an unknown layer type", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetList::create(42);
});

// The constant stands in for a pet's uid. The row is returned straight from create, with no host,
// no unit type and its icon left in place.
QX_SMOKE_WINDOW(QX_NodePetUnit, "the template row", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetUnit::create(QX_NodePetUnit::kTemplateRow, false);
});
// Traced through unitIn: the list has no parent, so it goes on the scene; the row of pet 701
// becomes its child at (0, 200) and gets unit type 0. In these rows the unit type equals the layer
// type of the list around it, where there is one.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 0 in the pet room", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_NodePetList::create(0, 0, 1), 0, 701);
});
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 1 in a formation list", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_NodePetList::create(1, 2, 0), 1, 702);
});
// Three levels deep: listOn pushes the list onto the level-up window of 701, then unitIn puts the
// row of 702 into that list. The window is about one pet and the row about another, so the row
// offers 702 to 701.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 2 over the level-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, listOn(c, QX_LayerPetUpdate::create(701), QX_NodePetList::create(2)), 2, 702);
}).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 3 over the rank-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, listOn(c, QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 701), QX_NodePetList::create(3)), 3, 702);
}).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 4 over the rank-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c,
                  listOn(c, QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 701),
                         QX_NodePetList::create(4, static_cast<unsigned short>(1001), 701ULL)),
                  4, 702);
}).freshWindowPerHandler();
// The picker serves merely as a host: it gets no chosen list and uid 0, where its own row further
// down takes the chosen list from a level-up window.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 5, no list", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_NodeUpdatePetList::create(nullptr, 0), 5, 702);
});
// unitIn is not used, because this row is meant to have no host; the type is set directly on a row
// without a parent. The same type inside a sale window has its own row further down.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 6, no sale window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_NodePetUnit* row = iconAside(QX_NodePetUnit::create(702, false));
    if (row) row->setUnitType(6);
    return row;
});
// The one call that passes true for inTeam, matching the bag, where 703 fills the formation's
// first slot. The other calls leave it at false.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 7, in the formation", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_NodePetList::create(7, 0, 2), 7, 703, true);
});
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 8 over the guard window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, listOn(c, QX_LayerGuard::create(0), QX_NodePetList::create(8)), 8, 702);
}).freshWindowPerHandler();
// The bag owns 701 to 704, so no record answers to 799. The row gets its host, position and type
// all the same, as if the pet had gone while the list was open.
QX_SMOKE_WINDOW(QX_NodePetUnit, "a pet that left", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_NodePetList::create(0, 0, 1), 0, 799);
});

QX_SMOKE_WINDOW(QX_NodeSelect, "pet row", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeSelect::create(QX_NodeSelect::kPetRow, 704, false);
}).hidden({"onButton1Clicked"});
// unitIn makes a QX_NodePetUnit, so its steps are repeated by hand for this other row class,
// without a unit type. The picker is just the host; the row is what is returned and pressed.
QX_SMOKE_WINDOW(QX_NodeMonsterSelect, "in the pet picker", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_LayerMonsterSelect* picker = QX_LayerMonsterSelect::create(0);
    QX_NodeMonsterSelect* row = QX_NodeMonsterSelect::create(701, QX_NodeSelect::kPetRow, false);
    // When the picker failed, the row is returned alone; when the row failed, the result is null.
    if (picker == nullptr || row == nullptr) return row;
    c.scene()->addChild(picker);
    picker->addChild(row);
    row->setPosition(0, kAboveHost);
    // The icon is moved away for the same reason as in iconAside, through the accessor this class
    // has for it.
    if (row->getIconHolder() != nullptr) row->getIconHolder()->setPosition(kAside);
    return row;
});
QX_SMOKE_WINDOW(QX_LayerMonsterSelect, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_LayerMonsterSelect* picker = QX_LayerMonsterSelect::create(0);
    // The picker gets the context's sink as the target of a choice, with null as the second
    // argument.
    if (picker) picker->setSelectCallBack(c.sink(), nullptr);
    return picker;
});
// The level-up window comes first in a statement of its own, because the picker works on the
// chosen list that belongs to it; listOn could not promise that order. Unlike there, the window's
// own content stays visible.
QX_SMOKE_WINDOW(QX_NodeUpdatePetList, "over the level-up window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_LayerPetUpdate* update = QX_LayerPetUpdate::create(701);
    QX_NodeUpdatePetList* picker = QX_NodeUpdatePetList::create(update ? update->getChosen() : nullptr, 701);
    if (update == nullptr || picker == nullptr) return picker;
    c.scene()->addChild(update);
    update->pushWindow(picker, false);
    return picker;
});

QX_SMOKE_WINDOW(QX_LayerPetEnhance, "with a material", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_LayerPetEnhance* w = QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 701);
    // The cost icon is found by its name in the layout. When the lookup gives null the move is
    // skipped without a word, so a renamed node would leave the icon lying over the buttons.
    if (w != nullptr && w->node("m_pCostIcon") != nullptr) w->node("m_pCostIcon")->setPosition(kAside);
    return w;
}).freshWindowPerHandler();
// Pet 704 is the one at quality 9, and the window is entered through the breakthrough entry
// instead of growth. The commit button is listed as hidden for it.
QX_SMOKE_WINDOW(QX_LayerPetEnhance, "at quality 9", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetEnhance::create(PetEnhanceEntr_Breakthrough, 704);
}).hidden({"onCommitClicked"}).freshWindowPerHandler();
// Uid 0 stands for no pet. Besides the commit button, the one that changes the pet is listed as
// hidden too.
QX_SMOKE_WINDOW(QX_LayerPetEnhance, "without a pet", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 0);
}).hidden({"onCommitClicked", "onChangePetClicked"});

QX_SMOKE_WINDOW(QX_LayerPetUpdate, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetUpdate::create(701);
}).freshWindowPerHandler();
// 799 is not in the bag, so the window is built for a uid without a record, which differs from uid
// 0, no pet at all.
QX_SMOKE_WINDOW(QX_LayerPetUpdate, "of a pet that left", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetUpdate::create(799);
});

// No bag is filled here, so the row itself puts no pet into the formation.
QX_SMOKE_WINDOW(QX_LayerGuard, "an empty formation", [](smoke::Context&) -> kite::Node* { return QX_LayerGuard::create(0); });
// Pet 703 in the first slot guarded by 701, with two base and three high
// attributes (one type outside the labels), under the fixture's guard rules.
QX_SMOKE_WINDOW(QX_LayerGuard, "a guard with attributes", [](smoke::Context& c) -> kite::Node* {
    // Both fixtures are named before any guard data is made or read, so the rules are there when
    // the guard is set.
    c.useFixture("config/partner.xml");
    c.useFixture("config/rules.xml");
    petBag(c);
    // The guard can be set once petBag has made 701 and put 703 into its slot. Positions count
    // from 1 here while team slots count from 0, so position 1 below is slot 0.
    QX_GuardInterface::setGuardPet(701, true);
    QX_PetGuardData* guard = QX_GuardInterface::getInstance()->getPetGuardDataByPos(1);
    // Without guard data there is nothing to attach the attributes to, and the row ends with null
    // instead of a window that lacks them.
    if (guard == nullptr) return nullptr;
    // The layout is a 16-bit count, then for each attribute an 8-bit type and a 32-bit value. Here
    // that is 2 + 2 * (1 + 4) = 12 bytes: type 1 with 50 and type 17 with 1234.
    QX_MsgBuffer base;
    base.writeU16(2);
    base.writeU8(1);
    base.writeU32(50);
    base.writeU8(17);
    base.writeU32(1234);
    guard->setBaseAttr(&base);
    QX_MsgBuffer high;
    // The count has to equal the number of pairs written after it. Three pairs follow, 2 + 3 * 5 =
    // 17 bytes in all, so a fourth pair would need a 4 here.
    high.writeU16(3);
    high.writeU8(1);
    high.writeU32(900);
    high.writeU8(9);
    high.writeU32(250);
    high.writeU8(25);
    high.writeU32(1);
    guard->setHightAttr(&high);
    // The window is created after both attribute sets are stored, so that it can show them as it
    // is built.
    return QX_LayerGuard::create(0);
}).freshWindowPerHandler();
// The formation does hold a pet here, 703, but the index 9 points at no place in the row.
QX_SMOKE_WINDOW(QX_LayerGuard, "an index outside the row", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerGuard::create(9);
});

// ---- Breakthrough, restore, sale and the pieces tab

QX_SMOKE_WINDOW(QX_LayerPetEnhanceSpecial, "at quality 9", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetEnhanceSpecial::create(704);
}).freshWindowPerHandler();
// As in the rank-up rows, uid 0 means no pet; the bag is filled, so pets exist that could be
// chosen.
QX_SMOKE_WINDOW(QX_LayerPetEnhanceSpecial, "without a pet", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetEnhanceSpecial::create(0);
}).freshWindowPerHandler();

QX_SMOKE_WINDOW(QX_LayerPetRestore, "at quality 12", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetRestore::create(703);
}).freshWindowPerHandler();
// 702 is at quality 0, the lowest in the bag, against quality 12 for 703 in the row before.
QX_SMOKE_WINDOW(QX_LayerPetRestore, "at quality 0", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetRestore::create(702);
});
// The growth windows' shared base, as the restore window.
QX_SMOKE_WINDOW(QX_LayerPetGrowth, "the restore window", [](smoke::Context& c) -> kite::Node* {
    // The row is named after the base class, and the object returned is of a derived one; a change
    // to the shared base shows up here as well as in the restore rows.
    petBag(c);
    return QX_LayerPetRestore::create(703);
}).freshWindowPerHandler();

QX_SMOKE_WINDOW(QX_LayerPetSell, "over the pets", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetSell::create();
}).freshWindowPerHandler();
// The sale window has no parent when it reaches unitIn, so it is put on the scene there, and pet
// 702's row becomes its child.
QX_SMOKE_WINDOW(QX_NodePetUnit, "unit type 6 in the sale window", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return unitIn(c, QX_LayerPetSell::create(), 6, 702);
}).freshWindowPerHandler();

QX_SMOKE_WINDOW(QX_LayerPetUnion, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    RewardTables::item(23101, 20, 3, "碎片");
    // The template is fetched back from the manager because the two compose values are set on it
    // separately. They say that 10 pieces make one pet of type 1001.
    QX_ItemTemplate* piece = QX_ItemMgr::getInstance()->getItemTemplateByID(23101);
    if (piece != nullptr) {
        piece->setComposeNum(10);
        piece->setComposeItemID(1001);
    }
    // The piece is owned with 12, two above the 10 it takes to compose, so this row shows a piece
    // that has enough.
    RewardTables::ownedItem(901, 23101, 0, 12);
    // The item array is sorted after the piece is in it and before the window is created from it.
    QX_ItemMgr::getInstance()->sortQX_ItemDataArray();
    return QX_LayerPetUnion::create();
}).scene(smoke::homeScene).freshWindowPerHandler();

// ---- The detail card's page, its sections and rows

namespace {

// The object is made with new and then handed to the autorelease pool, so the caller must not
// release it, and whoever wants to keep it has to retain it.
QX_SkillData* skill(const char* name) {
    QX_SkillData* s = new QX_SkillData();
    s->setSkillName(name);
    s->setSkillDescription("造成伤害");
    s->autorelease();
    return s;
}

// The meaning of need depends on type: the rows below pass a pet's template id with type 1 and an
// item's template id with type 2. Ownership is as in skill().
QX_DestinyData* destiny(int type, int need) {
    QX_DestinyData* d = new QX_DestinyData();
    d->setDestinyType(type);
    d->setDestinyNeed1(need);
    d->setDestinyName("羁绊");
    d->autorelease();
    return d;
}

// A section of pet 703 (in the formation) or 701, on a page of the card.
template <class S>
kite::Node* sectionOf(smoke::Context& c, unsigned long long uid) {
    // Works for a section class that has a create() without arguments and setQX_PetData. The bag
    // is filled before the lookup by uid, and the pet is set after the section is made.
    petBag(c);
    S* s = S::create();
    if (s != nullptr) s->setQX_PetData(QX_PetMgr::getInstance()->getPetDataByUID(uid));
    return s;
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerPetDetail, "of a team pet", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetDetail::create(QX_PetMgr::getInstance()->getPetDataByUID(703), 1);
}).freshWindowPerHandler();
// This overload takes a template id, 1001, where the row above passes an owned pet's record, so
// the card shows a pet nobody owns. The change of form is switched on after create.
QX_SMOKE_WINDOW(QX_LayerPetDetail, "a preview that changes form", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_LayerPetDetail* card = QX_LayerPetDetail::create(1001, 1);
    if (card != nullptr) card->setChangeState(true);
    return card;
}).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_LayerPetAttibutes, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetAttibutes::create(QX_PetMgr::getInstance()->getPetDataByUID(701));
});
// The last argument is the mode: 3 here, and 1 in the next row, which shows the same class under
// the name of its base.
QX_SMOKE_WINDOW(QX_LayerPetProperty, "mode 3", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetProperty::create(kite::Size(640, 600), QX_PetMgr::getInstance()->getPetDataByUID(701), 3);
});
QX_SMOKE_WINDOW(QX_LayerDeploy, "the property page", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetProperty::create(kite::Size(640, 600), QX_PetMgr::getInstance()->getPetDataByUID(703), 1);
});
// The base class is shown through one of its sections, QX_NodeSkills, which has a row of its own
// as well.
QX_SMOKE_WINDOW(QX_NodeDeploy, "a section alone", [](smoke::Context& c) -> kite::Node* { return sectionOf<QX_NodeSkills>(c, 701); });
QX_SMOKE_WINDOW(QX_NodePetAttibutes, "of a team pet", [](smoke::Context& c) -> kite::Node* {
    return sectionOf<QX_NodePetAttibutes>(c, 703);
});
QX_SMOKE_WINDOW(QX_NodeEnterSkills, "", [](smoke::Context& c) -> kite::Node* { return sectionOf<QX_NodeEnterSkills>(c, 701); });
QX_SMOKE_WINDOW(QX_NodeSkills, "", [](smoke::Context& c) -> kite::Node* { return sectionOf<QX_NodeSkills>(c, 701); });
QX_SMOKE_WINDOW(QX_NodeRankSkills, "", [](smoke::Context& c) -> kite::Node* { return sectionOf<QX_NodeRankSkills>(c, 701); });
// The partner needed is of type 1002, which the bag has as pet 703 in the formation. The flag is
// true here and false in the item's row, so both of its values are drawn.
QX_SMOKE_WINDOW(QX_NodeDestiny, "of a partner", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeDestiny::create(destiny(1, 1002), true);
});
QX_SMOKE_WINDOW(QX_NodeDestiny, "of an item", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeDestiny::create(destiny(2, 10001), false);
});
QX_SMOKE_WINDOW(QX_NodeSkillContainer2, "big", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeSkillContainer2::create(skill("火球"), 2);
});
// Slot 6 is the last of the slots 0 to 6 that the skill container's row installs. The last flag is
// false here and true in the next row.
QX_SMOKE_WINDOW(QX_NodeSkillUint, "slot 6", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeSkillUint::create(skill("烈焰"), 6, false);
});
// The rows' shared base, as a skill row.
QX_SMOKE_WINDOW(QX_NodeSizedRow, "a skill row", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeSkillUint::create(skill("烈焰"), 2, true);
});

// The helpers nothing opens yet.
QX_SMOKE_WINDOW(QX_LayerPetAidHelp, "", [](smoke::Context&) -> kite::Node* { return QX_LayerPetAidHelp::create(); });
QX_SMOKE_WINDOW(QX_NodeDestinyContainer, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodeDestinyContainer::create(QX_PetMgr::getInstance()->getPetDataByUID(701));
});
QX_SMOKE_WINDOW(QX_NodeSkillContainer, "with the skills of slots 0 to 6", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    QX_NodeSkillContainer* list = QX_NodeSkillContainer::create();
    QX_LayerPetPropertyContainer::installSkills(list, QX_PetMgr::getInstance()->getPetDataByUID(701), 0, 6);
    // Sorting comes after the skills of all seven slots have been installed, since it can only
    // order what is already in the list.
    if (list != nullptr) list->sort();
    return list;
});
QX_SMOKE_WINDOW(QX_LayerPetPropertyContainer, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_LayerPetPropertyContainer::create(QX_PetMgr::getInstance()->getPetDataByUID(701));
});
QX_SMOKE_WINDOW(QX_NodePetSkillDetail, "", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetSkillDetail::create(4, 11, 12);
});

// The argument switches dragging: 1 allows it, 0 in the next row doesn't.
QX_SMOKE_WINDOW(QX_LayerPetTeam, "team page", [](smoke::Context&) -> kite::Node* { return QX_LayerPetTeam::create(1); });
QX_SMOKE_WINDOW(QX_LayerPetTeam, "team page, no dragging", [](smoke::Context&) -> kite::Node* {
    return QX_LayerPetTeam::create(0);
});
// The second argument is the kind, and it decides what the first one means: a pet's uid for kinds
// 0 and 6, a plain number for 3 and 5, and 0 where nothing is needed. That is why only the kinds
// with a uid fill the bag first.
QX_SMOKE_WINDOW(QX_NodePetAid, "pet head in the equipment strip", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetAid::create(703, 0, false);
});
QX_SMOKE_WINDOW(QX_NodePetAid, "empty head", [](smoke::Context&) -> kite::Node* { return QX_NodePetAid::create(0, 2, true); });
QX_SMOKE_WINDOW(QX_NodePetAid, "add", [](smoke::Context&) -> kite::Node* { return QX_NodePetAid::create(0, 1, false); });
QX_SMOKE_WINDOW(QX_NodePetAid, "locked", [](smoke::Context&) -> kite::Node* { return QX_NodePetAid::create(20, 3, false); });
QX_SMOKE_WINDOW(QX_NodePetAid, "assistant add", [](smoke::Context&) -> kite::Node* { return QX_NodePetAid::create(0, 4, false); });
QX_SMOKE_WINDOW(QX_NodePetAid, "unlock for berries", [](smoke::Context&) -> kite::Node* {
    return QX_NodePetAid::create(500, 5, false);
});
QX_SMOKE_WINDOW(QX_NodePetAid, "guard head", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetAid::create(703, 6, false);
});
// Kinds 7 to 12 go through createType, which takes the pet's record instead of a uid; petHead
// fills the bag and looks up 703 for them.
QX_SMOKE_WINDOW(QX_NodePetAid, "opening the equipment page", [](smoke::Context& c) -> kite::Node* { return petHead(c, 7); });
QX_SMOKE_WINDOW(QX_NodePetAid, "head only", [](smoke::Context& c) -> kite::Node* { return petHead(c, 8); });
QX_SMOKE_WINDOW(QX_NodePetAid, "opening the pet list", [](smoke::Context& c) -> kite::Node* { return petHead(c, 9); });
QX_SMOKE_WINDOW(QX_NodePetAid, "unlock head", [](smoke::Context& c) -> kite::Node* { return petHead(c, 10); });
QX_SMOKE_WINDOW(QX_NodePetAid, "comparison head", [](smoke::Context& c) -> kite::Node* { return petHead(c, 11); });
QX_SMOKE_WINDOW(QX_NodePetAid, "comparison head, second kind", [](smoke::Context& c) -> kite::Node* { return petHead(c, 12); });
// The cast selects the createType overload for a template id, which takes no kind.
QX_SMOKE_WINDOW(QX_NodePetAid, "equipment icon of a template", [](smoke::Context& c) -> kite::Node* {
    petBag(c);
    return QX_NodePetAid::createType(static_cast<unsigned short>(1001));
});
QX_SMOKE_WINDOW(QX_NodePetDesc, "with a text", [](smoke::Context&) -> kite::Node* {
    return QX_NodePetDesc::create("desc");
});
QX_SMOKE_WINDOW(QX_LayerPetEquipment, "equipment page, no member", [](smoke::Context&) -> kite::Node* {
    return QX_LayerPetEquipment::create(0);
});

namespace {

// The pet bag with four members (703, 701, 702, 704 in slots 0, 1, 2, 4) and
// a sword (10001) worn by 701 at position 1.
void equipTeam(smoke::Context& c) {
    // Must run first: it creates the pets looked up below and puts 703 into slot 0.
    petBag(c);
    QX_TeamData* team = QX_TeamData::getInstance();
    // The two arrays are read in step: slot 1 gets 701, slot 2 gets 702 and slot 4 gets 704. Slot
    // 3 is left out on purpose of the layout, so a page can't take the slot number for the
    // member's rank.
    const int slots[] = {1, 2, 4};
    const unsigned long long uids[] = {701, 702, 704};
    for (int i = 0; i < 3; ++i) team->getTeamSlot(slots[i])->pet = QX_PetMgr::getInstance()->getPetDataByUID(uids[i]);
    // Slot 1 was given to 701 just above, so the sword is worn by that pet; the index into items
    // is the position.
    team->getTeamSlot(1)->items[1] = RewardTables::ownedItem(811, 10001, 3, 1, 10);
}

// The page with its strip and pager out of the buttons' way.
QX_LayerPetEquipment* equipPage(unsigned long long uid) {
    QX_LayerPetEquipment* page = QX_LayerPetEquipment::create(uid);
    if (page == nullptr) return nullptr;
    // The parent is moved, not the head layer itself, so whatever else sits in that strip goes
    // with it. A part that is missing or has no parent is passed over.
    if (page->getHeadLayer() != nullptr && page->getHeadLayer()->parent() != nullptr)
        page->getHeadLayer()->parent()->setPosition(kAside);
    if (page->getPager() != nullptr && page->getPager()->parent() != nullptr)
        page->getPager()->parent()->setPosition(kAside);
    return page;
}

}  // namespace

// 701 is the member wearing the sword, so the page opens on a pet with one filled position.
QX_SMOKE_WINDOW(QX_LayerPetEquipment, "equipment page, four members, one wearing a sword", [](smoke::Context& c) -> kite::Node* {
    equipTeam(c);
    return equipPage(701);
}).freshWindowPerHandler();
// 999 is not one of the owned pets either, so the page has to cope with a uid it finds nowhere
// while the team itself is full of members.
QX_SMOKE_WINDOW(QX_LayerPetEquipment, "equipment page of a member that is not in the team", [](smoke::Context& c) -> kite::Node* {
    equipTeam(c);
    return equipPage(999);
}).freshWindowPerHandler();
QX_SMOKE_WINDOW(QX_LayerPetCommand, "formation, team page", [](smoke::Context& c) -> kite::Node* {
    equipTeam(c);
    return QX_LayerPetCommand::create(QX_LayerPetCommand::kTeamPage);
});
QX_SMOKE_WINDOW(QX_LayerDressedEquip, "of a team slot wearing a sword", [](smoke::Context& c) -> kite::Node* {
    equipTeam(c);
    return QX_LayerDressedEquip::create(QX_TeamData::getInstance()->getTeamSlot(1));
});
namespace {

// Another player's team: pets 701, 703 and 704 in slots 0, 2 and 5, 703
// wearing a perfect sword; the view copies them.
QX_LayerEqCompare* compareView(smoke::Context& c, int start) {
    // Needed although the view shows a different team: it creates the pets that are looked up
    // below, and also fills the player's own formation.
    equipTeam(c);
    // These slots live on the stack and are gone when the function returns. That works because the
    // view copies them; a view that kept the pointers would read dead memory.
    TeamDataStruct slots[6];
    const int at[] = {0, 2, 5};
    const unsigned long long uids[] = {701, 703, 704};
    for (int i = 0; i < 3; ++i) slots[at[i]].pet = QX_PetMgr::getInstance()->getPetDataByUID(uids[i]);
    // Slot 2 is where the loop put 703, so the sword has to go into the same slot to be worn by
    // that pet.
    slots[2].items[1] = RewardTables::ownedItem(811, 10001, 3, 1, 10);
    TeamDataStruct* ptrs[6];
    // All six pointers are set, also for slots 1, 3 and 4, which have no pet. An empty place is
    // thus an empty slot and not a null pointer.
    for (int i = 0; i < 6; ++i) ptrs[i] = &slots[i];
    return QX_LayerEqCompare::create(ptrs, kite::ObjectArray::create(), start, "对手", 1234, 500);
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerEqCompare, "another team of three", [](smoke::Context& c) -> kite::Node* {
    return compareView(c, 1);
});
// The team has three members, so 9 lies beyond them whichever way they are counted.
QX_SMOKE_WINDOW(QX_LayerEqCompare, "a start index past the members", [](smoke::Context& c) -> kite::Node* {
    return compareView(c, 9);
});
QX_SMOKE_WINDOW(QX_LayerDressedEquip, "of an empty slot outside the team", [](smoke::Context&) -> kite::Node* {
    TeamDataStruct slot;
    return QX_LayerDressedEquip::create(&slot);
});

// ---- The picture book: its data put in by hand (the row's resource root holds no book table), a
// pet of star 5 in forms 1 and 2 (form 1 collected), one of star 7 (the section open first), one of
// star 3 hidden until collected, equipment of stars 4 and 7 and two treasures (one collected).
namespace {

// Makes sure the templates and the book's entries exist. The templates are put in on each call,
// before the early return, while the entries are put in once.
QX_DataShowPic* pictureBook(smoke::Context&) {
    RewardTables::standard();
    RewardTables::item(10101, 33, 4, "宝珠");
    RewardTables::item(10102, 34, 7, "宝镜");
    RewardTables::item(10006, 1, 7, "神剑");
    RewardTables::pet(1077, 7, "凤");
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    // The book is a singleton that outlives a row. The first call leaves four pets in it; a second
    // call finds the count at 4 and returns, where filling again would double the entries.
    if (book->getConfigPets()->count() != 0) return book;
    book->getConfigPets()->addObject(QX_PicShow::create(1002, 1));
    book->getConfigPets()->addObject(QX_PicShow::create(1002, 2));
    book->getConfigPets()->addObject(QX_PicShow::create(1077, 1));
    QX_PicShow* hidden = QX_PicShow::create(1001, 1);
    book->getConfigPets()->addObject(hidden);
    // Runs after all four pets are added, because it sets the flag on each of them. In this list
    // the flag marks an entry as hidden until collected: true for 1001 alone, false for both forms
    // of 1002 and for 1077.
    for (kite::Object* o : book->getConfigPets()->items()) static_cast<QX_PicShow*>(o)->setActivata(o == hidden);
    // The collected entry is a new object with the same id and form as the one in the book's list,
    // so the two can be matched by those values but not by pointer.
    book->getCollectedPets()->addObject(QX_PicShow::create(1002, 1));
    for (unsigned short id : {10001, 10006}) {
        QX_PicShow* equipment = QX_PicShow::create(id, 1);
        equipment->setActivata(false);
        book->getConfigEquipments()->addObject(equipment);
    }
    for (unsigned short id : {10101, 10102}) {
        QX_PicShow* treasure = QX_PicShow::create(id, 1);
        treasure->setActivata(false);
        // Of the two treasures 10102 is new, while 10101 is the one put into the collected list
        // below, so the two marks fall on different icons.
        treasure->setIsNew(id == 10102);
        book->getConfigTreasures()->addObject(treasure);
    }
    book->getCollectedTreasures()->addObject(QX_PicShow::create(10101, 1));
    return book;
}

// Makes a loose entry for the icon rows and doesn't add it to the book. The flag that hides a pet
// in pictureBook carries "collected" here.
QX_PicShow* entry(unsigned short id, unsigned short shape, bool collected, bool isNew) {
    QX_PicShow* pic = QX_PicShow::create(id, shape);
    pic->setActivata(collected);
    pic->setIsNew(isNew);
    return pic;
}

}  // namespace

// The current page's button is off.
QX_SMOKE_WINDOW(QX_LayerShowPic, "pets page", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerShowPic::create(0);
}).hidden({"onPetClicked"});
// Page 1 is equipment, so the button to the pets page can be pressed here and is not listed as
// hidden, unlike in the rows of page 0.
QX_SMOKE_WINDOW(QX_LayerShowPic, "equipment page", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerShowPic::create(1);
});
QX_SMOKE_WINDOW(QX_LayerShowPic, "treasure page", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerShowPic::create(2);
});
QX_SMOKE_WINDOW(QX_LayerShowPic, "over the home scene, from the pet list", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerShowPic::create(0);
}).scene(smoke::homeScene).hidden({"onPetClicked"});
// The kinds count from 1 here, 1 for pets and 2 for equipment, while the pages of QX_LayerShowPic
// count from 0; the same number means different things to the two classes.
QX_SMOKE_WINDOW(QX_LayerPicDeploy, "pets", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerPicDeploy::create(kite::Size(600, 700), 1);
});
QX_SMOKE_WINDOW(QX_LayerPicDeploy, "equipment", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    return QX_LayerPicDeploy::create(kite::Size(600, 700), 2);
});
// Closed, and without a page above it to open it (the page rows open theirs).
QX_SMOKE_WINDOW(QX_NodePetDeploy, "star 5", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    QX_NodePetDeploy* section = QX_NodePetDeploy::create();
    if (section != nullptr) {
        // The star is given twice, as the tag and as the data, and the two must agree.
        section->setTag(5);
        section->setData(5);
    }
    return section;
});
// Closed, and without a page above it to open it (the page rows open theirs).
QX_SMOKE_WINDOW(QX_NodeEquipDeploy, "star 4", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    QX_NodeEquipDeploy* section = QX_NodeEquipDeploy::create();
    if (section != nullptr) {
        section->setTag(4);
        section->setData(4);
    }
    return section;
});
// The star sections' shared base, as a pets page's section.
QX_SMOKE_WINDOW(QX_NodeStarDeploy, "star 5 of the pets", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    // The pointer has the base type, so the tag and the data are set through the base's interface
    // while the object is a pets section.
    QX_NodeStarDeploy* section = QX_NodePetDeploy::create();
    if (section != nullptr) {
        section->setTag(5);
        section->setData(5);
    }
    return section;
});
QX_SMOKE_WINDOW(QX_NodePicIcon, "a collected pet form", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    QX_NodePicIcon* icon = QX_NodePicIcon::create();
    // The book lists form 2 of pet 1002 but has just form 1 among the collected ones; the flags
    // shown come with this entry, made as collected and not new.
    if (icon != nullptr) icon->setData(entry(1002, 2, true, false), QX_NodePicIcon::kPet);
    return icon;
});
QX_SMOKE_WINDOW(QX_NodePicIcon, "an item not collected, new", [](smoke::Context& c) -> kite::Node* {
    pictureBook(c);
    QX_NodePicIcon* icon = QX_NodePicIcon::create();
    // The opposite flags, and the item kind instead of the pet kind: not collected, but new.
    if (icon != nullptr) icon->setData(entry(10101, 1, false, true), QX_NodePicIcon::kItem);
    return icon;
});
// setData is never called, so this row shows the icon in the state create leaves it in.
QX_SMOKE_WINDOW(QX_NodePicIcon, "without data", [](smoke::Context&) -> kite::Node* { return QX_NodePicIcon::create(); });
