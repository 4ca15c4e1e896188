// Smoke rows of the item subsystem's suit panel and its three nodes.
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_LayerSuitDetail.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeSuitContainer.h"
#include "QX_NodeSuitName.h"
#include "QX_NodeSuitProperty.h"
#include "QX_SuitActivateData.h"
#include "QX_SuitEquipmentMgr.h"
#include "SmokeTable.h"

namespace {

// The item and suit tables of the fixtures, read by managers made after them.
void suitTables(smoke::Context& c) {
    c.useFixture("config/item/item.xml");
    c.useFixture("config/item/suit.xml");
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(10001) == nullptr) QX_ItemMgr::destroyInstance();
    if (QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(1) == nullptr) QX_SuitEquipmentMgr::destroyInstance();
}

}  // namespace

QX_SMOKE_WINDOW(QX_NodeSuitName, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSuitName* name = QX_NodeSuitName::create();
    if (name) name->setName("青铜套装", 3);
    return name;
});

QX_SMOKE_WINDOW(QX_NodeSuitContainer, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSuitContainer* row = QX_NodeSuitContainer::create();
    if (row) row->pushSuitItem(QX_NodeItemBook::create(10001, 0, false), 1);
    return row;
});

QX_SMOKE_WINDOW(QX_NodeSuitProperty, "four bonuses", [](smoke::Context& c) -> kite::Node* {
    QX_SuitActivateData* step = c.hold(new QX_SuitActivateData(4));
    step->release();  // held by the row
    for (int type : {1, 2, 13, 22}) step->addAttribute(type, 1550);
    QX_NodeSuitProperty* node = QX_NodeSuitProperty::create(step, 4);
    if (node) node->activate(true);
    return node;
});

QX_SMOKE_WINDOW(QX_LayerSuitDetail, "of a template", [](smoke::Context& c) -> kite::Node* {
    suitTables(c);
    return QX_LayerSuitDetail::createByTid(10001);
});

QX_SMOKE_WINDOW(QX_LayerSuitDetail, "of a worn item", [](smoke::Context& c) -> kite::Node* {
    suitTables(c);
    if (QX_ItemMgr::getInstance()->getItemDataByUID(71) == nullptr) {
        QX_ItemData* item = new QX_ItemData(71, 10002, 2);
        item->setItemPetID(5);
        QX_ItemMgr::getInstance()->addItemData(item, true);
        item->release();
    }
    return QX_LayerSuitDetail::create(71);
});
