// Smoke rows of the item and pet icons, the reward cells, strips, cards and
// reward popups, and the least detail windows they open.
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerRewardCardContainer.h"
#include "QX_LayerRewardContainer.h"
#include "QX_LayerRewardContainerEx.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardMore2.h"
#include "QX_LayerRewardMoreCard.h"
#include "QX_LayerRewardOne.h"
#include "QX_LayerRewardTen.h"
#include "QX_NodeItem.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeItemDelegate.h"
#include "QX_NodePet.h"
#include "QX_NodePetBook.h"
#include "QX_NodePetView.h"
#include "QX_NodeRewardCard.h"
#include "QX_NodeRewardItem.h"
#include "QX_NodeRewardPet.h"
#include "QX_NodeRewardUnit.h"
#include "QX_PetMgr.h"
#include "QX_PetView.h"
#include "QX_RewardDataDetail.h"
#include "RewardTables.h"
#include "RewardTempleteValue.h"
#include "SmokeTable.h"
#include "kite/base/ObjectArray.h"

namespace {

using qxtest::RewardTables;

// Type 1 goes with item ids and type 2 with pet ids in the lists below. The record comes from
// create(), so the caller should put it into an array at once and not release it.
RewardTempleteValue* reward(unsigned char type, unsigned short id, unsigned int n) {
    RewardTempleteValue* r = RewardTempleteValue::create();
    r->setType(type);
    r->setValueID(id);
    r->setNumber(n);
    return r;
}

// Coins, a sword, a pet, a pet summary and a fragment.
kite::ObjectArray* mixedList() {
    // Loads the tables before the ids are used, so rows that build on mixedList() need no
    // standard() call of their own.
    RewardTables::standard();
    kite::ObjectArray* list = kite::ObjectArray::create();
    list->addObject(reward(1, 30007, 100));
    list->addObject(reward(1, 10001, 1));
    list->addObject(reward(2, 1001, 3));
    // This element is a QX_PetView among RewardTempleteValue records, so whoever walks the list
    // has to check the class of each element before casting.
    QX_PetView* view = QX_PetView::create();
    view->setTypeID(1002);
    view->setLevel(20);
    view->setRank(12);
    list->addObject(view);
    list->addObject(reward(1, 20001, 5));
    return list;
}

// Gives one record per kind in a fixed order: index 0 is kind 1 with item 10001, index 1 is kind 2
// with pet 1001. The QX_NodeRewardCard rows pick by index, so keep the order.
kite::ObjectArray* detailList() {
    RewardTables::standard();
    kite::ObjectArray* list = kite::ObjectArray::create();
    for (unsigned short kind : {1, 2}) {
        QX_RewardDataDetail* d = QX_RewardDataDetail::create();
        d->setKind(kind);
        d->setTemplateID(kind == 1 ? 10001 : 1001);
        d->setRank(13);
        d->setLevel(7);
        list->addObject(d);
    }
    return list;
}

// Receives the icon's click and counts it in the counter inherited from smoke::Sink, so a click
// through the delegate is counted like any other callback of a sink.
class ItemListener : public smoke::Sink, public QX_NodeItemDelegate {
public:
    bool init() { return true; }
    void onClicked(QX_NodeItem*) override { ++calls; }
};

}  // namespace

// ---- Icons

QX_SMOKE_WINDOW(QX_NodeItem, "by template", [](smoke::Context& c) -> kite::Node* {
    RewardTables::standard();
    // The cast selects the overload: unsigned short means a template id, unsigned long long an
    // owned item's id. A bare number would leave the choice unclear.
    QX_NodeItem* icon = QX_NodeItem::create(static_cast<unsigned short>(20001), true);
    // The listener is autoreleased, so the context holds it; otherwise it could be gone by the
    // time the icon is pressed.
    icon->setDelegate(c.hold(kite::createAutoreleased<ItemListener>()));
    return icon;
});

QX_SMOKE_WINDOW(QX_NodeItem, "by owned item", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // The item has to be registered before the icon is made, because create() below gets nothing
    // but its id, 77.
    RewardTables::ownedItem(77, 10001, 3, 1);
    return QX_NodeItem::create(static_cast<unsigned long long>(77), false);
});

QX_SMOKE_WINDOW(QX_NodeItem, "by record", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // Passes the record that ownedItem() returns, so this form needs no lookup by id.
    return QX_NodeItem::create(RewardTables::ownedItem(78, 30007, 1, 250), false);
});

// Uses the form of create() that takes a text. There is no id to look up, so the tables are not
// loaded.
QX_SMOKE_WINDOW(QX_NodeItem, "empty", [](smoke::Context&) -> kite::Node* { return QX_NodeItem::create("", 2); });

QX_SMOKE_WINDOW(QX_NodePet, "by template", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodePet::create(1001, 5, 12, true);
});

QX_SMOKE_WINDOW(QX_NodePet, "by owned pet", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // Registers pet 501 first; the icon below is given only that id.
    RewardTables::ownedPet(501, 1002, 30, 4);
    return QX_NodePet::create(static_cast<unsigned long long>(501), false);
});

// ---- Cells

QX_SMOKE_WINDOW(QX_NodeItemBook, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodeItemBook* cell = QX_NodeItemBook::create(10001, 2, false);
    cell->enableClick(true);
    cell->activateSuitEffective();
    return cell;
});

QX_SMOKE_WINDOW(QX_NodeRewardItem, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodeRewardItem* cell = QX_NodeRewardItem::create(30007, 100, false);
    cell->enableClick(true);
    return cell;
});

QX_SMOKE_WINDOW(QX_NodeRewardPet, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodeRewardPet* cell = QX_NodeRewardPet::create(1001, 3, true);
    cell->enableClick(true);
    return cell;
});

QX_SMOKE_WINDOW(QX_NodePetBook, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodePetBook* cell = QX_NodePetBook::create(1002, 0);
    cell->enableClick(true);
    return cell;
});

QX_SMOKE_WINDOW(QX_NodePetView, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodePetView* cell = QX_NodePetView::create(1002, 40, 21);
    cell->enableClick(true);
    return cell;
});

QX_SMOKE_WINDOW(QX_NodeRewardCard, "item", [](smoke::Context&) -> kite::Node* {
    // The static_cast checks nothing and relies on detailList() holding only QX_RewardDataDetail
    // records. Index 0 is the item.
    return QX_NodeRewardCard::create(static_cast<QX_RewardDataDetail*>(detailList()->objectAtIndex(0)));
});

QX_SMOKE_WINDOW(QX_NodeRewardCard, "pet", [](smoke::Context&) -> kite::Node* {
    // Index 1 is the pet, the second kind of the loop in detailList().
    return QX_NodeRewardCard::create(static_cast<QX_RewardDataDetail*>(detailList()->objectAtIndex(1)));
});

QX_SMOKE_WINDOW(QX_NodeRewardUnit, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodeRewardUnit::create(30007, 5);
});

QX_SMOKE_WINDOW(QX_LayerRewardContainer, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRewardContainer::create(mixedList());
});

QX_SMOKE_WINDOW(QX_LayerRewardContainerEx, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRewardContainerEx::create(mixedList());
});

QX_SMOKE_WINDOW(QX_LayerRewardCardContainer, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRewardCardContainer::create(detailList());
});

// ---- Popups

QX_SMOKE_WINDOW(QX_LayerRewardOne, "item over the home scene", [](smoke::Context& c) -> kite::Node* {
    RewardTables::standard();
    QX_LayerRewardOne* w = QX_LayerRewardOne::create(1, 10001, 2, 10);
    // Both callbacks go to the same sink method, so the sink does not tell which of the two was
    // called.
    w->setTarget(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return w;
}).scene(smoke::homeScene);

QX_SMOKE_WINDOW(QX_LayerRewardOne, "pet with the effect", [](smoke::Context& c) -> kite::Node* {
    RewardTables::standard();
    QX_LayerRewardOne* w = QX_LayerRewardOne::createPet(2, 1001, 3, 12);
    w->setTarget(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return w;
});

// Kind 9 is neither the 1 nor the 2 used elsewhere here, so the popup meets a kind without a
// matching reward. This row loads no tables and sets no callback.
QX_SMOKE_WINDOW(QX_LayerRewardOne, "unknown kind", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRewardOne::createItem(9, 1, 1, 0);
});

QX_SMOKE_WINDOW(QX_LayerRewardMore, "over the home scene", [](smoke::Context& c) -> kite::Node* {
    QX_LayerRewardMore* w = QX_LayerRewardMore::create(mixedList());
    w->setCallBack(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return w;
}).scene(smoke::homeScene);

// The strip is built first and handed over ready-made, unlike the row above, where the popup gets
// the bare list.
QX_SMOKE_WINDOW(QX_LayerRewardMore, "around a strip", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRewardMore::createWithRewardLayer(QX_LayerRewardContainer::create(mixedList()));
});

QX_SMOKE_WINDOW(QX_LayerRewardMore2, "", [](smoke::Context& c) -> kite::Node* {
    QX_LayerRewardMore2* w = QX_LayerRewardMore2::create(mixedList());
    w->setCallBack(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return w;
});

QX_SMOKE_WINDOW(QX_LayerRewardMoreCard, "", [](smoke::Context&) -> kite::Node* {
    QX_LayerRewardMoreCard* w = QX_LayerRewardMoreCard::create(detailList());
    // The critical mark is switched on after creation, as create() takes only the list.
    w->setCritVisable(true);
    return w;
});

QX_SMOKE_WINDOW(QX_LayerRewardTen, "pets", [](smoke::Context& c) -> kite::Node* {
    RewardTables::standard();
    kite::ObjectArray* list = kite::ObjectArray::create();
    // Twelve entries: even i gives pet 1002 with number 0 or 2, odd i gives 1001 with 1 or 3. So i
    // = 0 is 1002 with 0, and i = 5 is 1001 with 1. The zero numbers are part of the case.
    for (int i = 0; i < 12; ++i) list->addObject(reward(2, i % 2 ? 1001 : 1002, static_cast<unsigned int>(i % 4)));
    QX_LayerRewardTen* w = QX_LayerRewardTen::create(list, 2);
    w->setOnceAgainCallBack(c.sink(), KITE_OBJECT_CALL(smoke::Sink::onObject));
    return w;
}).scene(smoke::homeScene);

QX_SMOKE_WINDOW(QX_LayerRewardTen, "items", [](smoke::Context&) -> kite::Node* {
    // Five mixed entries, the QX_PetView among them, and no once-again callback, so the window has
    // to do without one.
    return QX_LayerRewardTen::create(mixedList(), 1);
});

// ---- Detail windows the icons open

QX_SMOKE_WINDOW(QX_LayerItemDetail, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    // Opened by template id, so no owned item has to be registered first.
    return QX_LayerItemDetail::createByType(10001);
});

QX_SMOKE_WINDOW(QX_LayerPetDetail, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_LayerPetDetail::create(1001, 2);
});
