// Smoke rows of the item subsystem: the suit panel and its three nodes, the
// item windows, the item cell (a variant per kind), the select row, the draw card,
// the backpack with its piece cells, and compose: its pages, hub, rules, choosers
// and formula list.
#include "ComposeFormulas.h"
#include "QX_ComposeTemplate.h"
#include "QX_DrawCardData.h"
#include "QX_DrawEquip.h"
#include "QX_ItemCard.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerChooseMaterial.h"
#include "QX_LayerComposeMain.h"
#include "QX_LayerComposePlatform.h"
#include "QX_LayerComposeRule.h"
#include "QX_LayerFormulaList.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerItemList.h"
#include "QX_LayerItemUnionUnit.h"
#include "QX_LayerItemUpdate.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerListItemEnhance.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_LayerSelectMaterial.h"
#include "QX_LayerSuitDetail.h"
#include "QX_LayerToyShopMain.h"
#include "QX_NodeFormulaUnit.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeItemDebris.h"
#include "QX_NodeItemIcon.h"
#include "QX_NodeItemUnit.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeSelect.h"
#include "QX_NodeSuitContainer.h"
#include "QX_NodeSuitName.h"
#include "QX_NodeSuitProperty.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_RandomComposePlatform.h"
#include "QX_RandomComposePlatformEx.h"
#include "QX_SuitActivateData.h"
#include "QX_SuitEquipmentMgr.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"

namespace {

// The item and suit tables of the fixtures, read by managers made after them.
void suitTables(smoke::Context& c) {
    // Both files come first, because a manager made below reads its tables from them.
    c.useFixture("config/item/item.xml");
    c.useFixture("config/item/suit.xml");
    // A manager made before the fixture lacks template 10001. It is dropped, and the next
    // getInstance makes one that reads the file. A manager that already knows the template stays,
    // and so do the items put in its bag.
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(10001) == nullptr) QX_ItemMgr::destroyInstance();
    // The same test for suits, with suit 1 as the probe.
    if (QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(1) == nullptr) QX_SuitEquipmentMgr::destroyInstance();
}

// The item tables and a small bag: swords 501 (level 3) and 502 (a material),
// box stack 503 (25 boxes), potion 504 and treasure 505.
void smallBag(smoke::Context& c) {
    // This has to run before the manager is fetched, since it may destroy the current one and
    // leave an earlier pointer dangling.
    suitTables(c);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Item 501 stands for the whole bag: if it is there, a previous call has filled it, and a
    // second round would add duplicates.
    if (items->getItemDataByUID(501) != nullptr) return;
    struct Held {
        unsigned long long uid;
        unsigned short id;
        unsigned short number;
        bool equipment;
    } held[] = {{501, 10001, 1, true}, {502, 10001, 1, true}, {503, 22000, 25, false}, {504, 21001, 2, false},
                {505, 10102, 1, true}};
    for (const Held& h : held) {
        QX_ItemData* item = new QX_ItemData(h.uid, h.id, 0);
        item->setItemNumber(h.number);
        // Only 501 gets a level; the other sword, 502, keeps the one it was made with, so the two
        // differ though they share template 10001.
        if (h.uid == 501) item->setItemLevel(3);
        items->addItemData(item, h.equipment);
        // Gives up the reference that came from new, leaving the bag as the owner.
        item->release();
    }
    // Sorted once, after the last item is in.
    items->sortQX_ItemDataArray();
}

// A cell of a kind inside the window that hosts it. In the declared layouts
// every item and button sits in one row at the root's corner: the cell stands
// a row higher, as a list's cells stand apart from its own buttons (the host's
// close item would lie over the cell's first button).
template <class Host>
kite::Node* cellIn(smoke::Context& c, Host* host, int kind, unsigned long long uid) {
    // The cell is made before the host is checked: without a host it is returned bare, and without
    // a cell the result is null.
    QX_NodeItemUnit* cell = QX_NodeItemUnit::create(kind, uid, false);
    if (host == nullptr || cell == nullptr) return cell;
    // The host goes into the scene and the cell into the host, yet the cell is what the row gets
    // back. The row's node therefore already has a parent.
    c.scene()->addChild(host);
    cell->setPosition(0, 100);
    host->addChild(cell);
    return cell;
}

// In the compose windows' declared layouts the slot layout (and in the hub the
// page) lies over the first buttons of the layout below it: the rows list the
// covered handlers as hidden.

// Piece stacks: 601 (7 pet pieces of template 23001, need 10), 602 (25
// equipment pieces of 23002, need 10), 603 (a formula item, type 37, of
// template 23003, which formula 23003 names: three swords for a treasure).
void pieces(smoke::Context& c) {
    // The bag and the tables come first; this call may also replace the item manager, so the
    // pointer is taken after it.
    smallBag(c);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Stack 601 marks a finished call, so the templates, stacks and formula are not added a second
    // time.
    if (items->getItemDataByUID(601) != nullptr) return;
    struct Piece {
        unsigned short id;
        unsigned char type;
        unsigned short need;
        unsigned short product;
    } kinds[] = {{23001, 20, 10, 1001}, {23002, 21, 10, 10001}, {23003, 37, 0, 0}};
    for (const Piece& k : kinds) {
        // These templates are made in code and added to the manager, which must happen before the
        // stacks below refer to them.
        QX_ItemTemplate* t = new QX_ItemTemplate(k.id, k.type);
        t->setItemStar(3);
        t->setItemName("碎片");
        // The formula item has 0 both for the needed count and for the product: what it makes
        // comes from the formula, not from its own template.
        t->setComposeNum(k.need);
        t->setComposeCommonMaxNum(5);
        t->setComposeItemID(k.product);
        items->addItemTemplate(t);
        t->release();
    }
    // Matched by index with the kinds above. 7 pet pieces fall short of the 10 needed, while 25
    // equipment pieces are enough for two rounds with 5 left over.
    const unsigned short numbers[] = {7, 25, 1};
    for (int i = 0; i < 3; ++i) {
        // The ids follow the index: 601, 602 and 603.
        QX_ItemData* piece = new QX_ItemData(601 + i, kinds[i].id, 0);
        piece->setItemNumber(numbers[i]);
        items->addItemData(piece, false);
        piece->release();
    }
    items->sortQX_ItemDataArray();
    // The same template is named three times, one entry per sword needed. The small bag holds two
    // such swords, 501 and 502, so the formula is not fully supplied.
    QX_ComposeTemplate* formula = new QX_ComposeTemplate(23003, {10001, 10001, 10001});
    formula->setComposeType(2);
    formula->setTargetID(10102);
    formula->setCostCoin(800);
    qxtest::addComposeFormula(formula);
    // Dropped after the formula list has been given it, just like the templates and stacks above.
    formula->release();
}

}  // namespace

QX_SMOKE_WINDOW(QX_NodeSuitName, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSuitName* name = QX_NodeSuitName::create();
    if (name) name->setName("青铜套装", 3);
    return name;
});

QX_SMOKE_WINDOW(QX_NodeSuitContainer, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSuitContainer* row = QX_NodeSuitContainer::create();
    // The row starts empty and gets one item, made straight from a template id with no owned item
    // behind it.
    if (row) row->pushSuitItem(QX_NodeItemBook::create(10001, 0, false), 1);
    return row;
});

QX_SMOKE_WINDOW(QX_NodeSuitProperty, "four bonuses", [](smoke::Context& c) -> kite::Node* {
    QX_SuitActivateData* step = c.hold(new QX_SuitActivateData(4));
    step->release();  // held by the row
    // Four different attribute types with the same value, so the lines differ by type alone.
    for (int type : {1, 2, 13, 22}) step->addAttribute(type, 1550);
    QX_NodeSuitProperty* node = QX_NodeSuitProperty::create(step, 4);
    // Switched on after creation, so the row shows the bonuses in their active state.
    if (node) node->activate(true);
    return node;
});

QX_SMOKE_WINDOW(QX_LayerSuitDetail, "of a template", [](smoke::Context& c) -> kite::Node* {
    suitTables(c);
    // Works from a template id, so the tables are enough and no bag is needed.
    return QX_LayerSuitDetail::createByTid(10001);
});

QX_SMOKE_WINDOW(QX_LayerSuitDetail, "of a worn item", [](smoke::Context& c) -> kite::Node* {
    suitTables(c);
    // The rows may run more than once against the same manager; the check keeps item 71 from being
    // added twice.
    if (QX_ItemMgr::getInstance()->getItemDataByUID(71) == nullptr) {
        QX_ItemData* item = new QX_ItemData(71, 10002, 2);
        // The pet id is what makes the item a worn one, and it is set before the item enters the
        // bag.
        item->setItemPetID(5);
        QX_ItemMgr::getInstance()->addItemData(item, true);
        item->release();
    }
    return QX_LayerSuitDetail::create(71);
});

QX_SMOKE_WINDOW(QX_NodeItemIcon, "", [](smoke::Context& c) -> kite::Node* {
    suitTables(c);
    return QX_NodeItemIcon::create(10001, 3);
});

QX_SMOKE_WINDOW(QX_ItemCard, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_ItemCard::create(501, false);
});

QX_SMOKE_WINDOW(QX_LayerItemDetail, "of an owned item", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_LayerItemDetail::create(501);
});

QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 0, measuring", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    // Item id 0 matches nothing in the bag, so this cell is built without an item.
    return QX_NodeItemUnit::create(0, 0, false);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 1 in the backpack", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    // The sword 501 is used here, while the material kinds below take 502, so the item being
    // enhanced is never offered as its own material.
    return cellIn(c, QX_LayerBackpack::create(), 1, 501);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 3, boxes", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_NodeItemUnit::create(3, 503, false);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 3, potion in a list", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return cellIn(c, QX_LayerItemList::create(), 3, 504);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 5 in the change list", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return cellIn(c, QX_LayerListEquipChange::create(5, 1, 0, 0), 5, 502);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 11 in the material list", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    // The list is opened for 501 and the cell shows 502, the other sword.
    return cellIn(c, QX_LayerListItemEnhance::create(501), 11, 502);
});
QX_SMOKE_WINDOW(QX_NodeItemUnit, "kind 13 in the pet picker", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return cellIn(c, QX_NodeUpdatePetList::create(nullptr, 0), 13, 502);
});

QX_SMOKE_WINDOW(QX_LayerItemList, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    QX_LayerItemList* list = QX_LayerItemList::create();
    if (list) list->setItems({504});
    return list;
});

QX_SMOKE_WINDOW(QX_LayerRechargeItemList, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    QX_LayerRechargeItemList* list = QX_LayerRechargeItemList::create();
    // 999 is not in the bag, so the list is also given an id that has no item, next to the valid
    // potion 504.
    if (list) list->setItems({504, 999});
    return list;
});

QX_SMOKE_WINDOW(QX_LayerItemUpdate, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_LayerItemUpdate::create(501);
});

QX_SMOKE_WINDOW(QX_LayerItemEnhance, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_LayerItemEnhance::create(501);
});

QX_SMOKE_WINDOW(QX_LayerListItemEnhance, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_LayerListItemEnhance::create(501);
});

QX_SMOKE_WINDOW(QX_LayerListEquipChange, "empty place", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    // The third argument is the worn item's id; 0 means the place is empty, while the next row
    // passes 501.
    return QX_LayerListEquipChange::create(5, 1, 0, 0);
});
QX_SMOKE_WINDOW(QX_LayerListEquipChange, "with the worn item", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_LayerListEquipChange::create(5, 1, 501, 7);
});

QX_SMOKE_WINDOW(QX_NodeItemsSelect, "", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_NodeItemsSelect::create(501, 2);
});

QX_SMOKE_WINDOW(QX_DrawEquip, "face-up", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    // The card data is held by the row, so it lasts as long as the card that shows it.
    return QX_DrawEquip::create(c.hold(QX_DrawCardData::create(2, 10001, false)));
});
QX_SMOKE_WINDOW(QX_DrawEquip, "face-down in the toy shop", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    QX_DrawEquip* card = QX_DrawEquip::create(c.hold(QX_DrawCardData::create(4, 500, false)));
    if (card == nullptr) return nullptr;
    // Turned over before it is put into the shop, so it is never on screen face-up.
    card->FlipBack(true);
    QX_LayerToyShopMain* shop = QX_LayerToyShopMain::create();
    c.scene()->addChild(shop);
    // The shop is put into the scene as the card's host, but the card is what the row returns.
    shop->addChild(card);
    return card;
});
// Covers a create call with no card data at all.
QX_SMOKE_WINDOW(QX_DrawEquip, "without a card", [](smoke::Context&) -> kite::Node* { return QX_DrawEquip::create(nullptr); });

// The host the draw cards stand on, built bare.
QX_SMOKE_WINDOW(QX_LayerToyShopMain, "host only", [](smoke::Context&) -> kite::Node* {
    return QX_LayerToyShopMain::create();
});
QX_SMOKE_WINDOW(QX_NodeSelect, "item row", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_NodeSelect::create(QX_NodeSelect::kItemRow, 503, false);
});
QX_SMOKE_WINDOW(QX_NodeUpdatePetList, "its own empty list", [](smoke::Context& c) -> kite::Node* {
    smallBag(c);
    return QX_NodeUpdatePetList::create(nullptr, 0);
});

QX_SMOKE_WINDOW(QX_LayerBackpack, "equipment page", [](smoke::Context& c) -> kite::Node* {
    // The pieces call fills the small bag too, so both pages of the backpack have something to
    // list.
    pieces(c);
    return QX_LayerBackpack::create();
}).hidden({"onEquipPageClicked"});  // the shown page's button is off
QX_SMOKE_WINDOW(QX_LayerBackpack, "piece page", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    QX_LayerBackpack* backpack = QX_LayerBackpack::create();
    // The page is switched by calling the button's own handler, with null standing in for the
    // sender.
    if (backpack) backpack->onItemDebrisClicked(nullptr);
    return backpack;
});
QX_SMOKE_WINDOW(QX_LayerItemUnionUnit, "pet pieces", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    QX_LayerItemUnionUnit* cell = QX_LayerItemUnionUnit::create();
    // 7 pieces of the 10 needed, so this cell shows a stack that cannot be composed yet.
    if (cell) cell->setData(QX_ItemMgr::getInstance()->getItemDataByUID(601));
    return cell;
});
QX_SMOKE_WINDOW(QX_LayerItemUnionUnit, "equipment pieces, enough", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    QX_LayerItemUnionUnit* cell = QX_LayerItemUnionUnit::create();
    // 25 pieces against 10 needed, the case where composing is possible.
    if (cell) cell->setData(QX_ItemMgr::getInstance()->getItemDataByUID(602));
    return cell;
});
QX_SMOKE_WINDOW(QX_NodeItemDebris, "", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    return QX_NodeItemDebris::create(602);
});
QX_SMOKE_WINDOW(QX_RandomComposePlatformEx, "pet page", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    return QX_RandomComposePlatformEx::create(1);
}).hidden({"onAutoInputClicked"});
QX_SMOKE_WINDOW(QX_RandomComposePlatformEx, "equipment page, filled", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    QX_RandomComposePlatformEx* page = QX_RandomComposePlatformEx::create(2);
    // Fills the slots through the page's own handler before the row starts, so the presses meet a
    // page that already has material in it.
    if (page) page->onAutoInputClicked(nullptr, 0);
    return page;
}).hidden({"onAutoInputClicked"});
QX_SMOKE_WINDOW(QX_RandomComposePlatform, "equipment", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    return QX_RandomComposePlatform::create(2);
}).hidden({"onAutoInputClicked"});
QX_SMOKE_WINDOW(QX_LayerComposePlatform, "formula mode", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // 23003 names the formula that pieces registers, so that call must come first.
    return QX_LayerComposePlatform::create(23003, 0);
}).hidden({"onAutoInputClicked"});
QX_SMOKE_WINDOW(QX_LayerComposeMain, "", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // Built in two steps by hand. If init fails, the reference from new is released and the row
    // gets null.
    QX_LayerComposeMain* hub = new QX_LayerComposeMain();
    if (!hub->init()) {
        hub->release();
        return nullptr;
    }
    // Hands that reference to the pool, so the hub must be taken up by a parent before the pool is
    // emptied.
    hub->autorelease();
    return hub;
}).hidden({"onRuleClicked"});
QX_SMOKE_WINDOW(QX_LayerComposeRule, "of the hub", [](smoke::Context&) -> kite::Node* { return QX_LayerComposeRule::create(1); });
QX_SMOKE_WINDOW(QX_LayerComposeRule, "of the page", [](smoke::Context&) -> kite::Node* { return QX_LayerComposeRule::create(0); });
QX_SMOKE_WINDOW(QX_LayerSelectMaterial, "with the current material", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // The candidates are 502 and 505, and 501 is the current material, passed apart from the list.
    QX_LayerSelectMaterial* list = QX_LayerSelectMaterial::create({502, 505}, 501, 2);
    if (list) list->setTitle("请选择材料");
    return list;
});
QX_SMOKE_WINDOW(QX_LayerSelectMaterial, "for an empty slot", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // With 0 as the current material nothing is chosen yet, and the one candidate is 502.
    return QX_LayerSelectMaterial::create({502}, 0, 2);
});
QX_SMOKE_WINDOW(QX_LayerChooseMaterial, "equipment", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    return QX_LayerChooseMaterial::create(2);
});
QX_SMOKE_WINDOW(QX_LayerFormulaList, "", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // The list takes its view size from the caller.
    return QX_LayerFormulaList::create(kite::Size(400, 600));
});
QX_SMOKE_WINDOW(QX_NodeFormulaUnit, "", [](smoke::Context& c) -> kite::Node* {
    pieces(c);
    // Looked up by formula id, so without the pieces call there would be no formula for the cell
    // to show.
    return QX_NodeFormulaUnit::create(23003);
});
