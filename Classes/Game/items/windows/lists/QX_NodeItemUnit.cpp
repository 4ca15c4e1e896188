/*
 * Draws one item as a list cell and answers its buttons; the kind given to it decides which button
 * group shows. init reads the layout, captures its untouched state and draws through onResetWnd;
 * refill puts that state back and draws another item in the same cell, so canRefill should be
 * asked first. The cell keeps only the item's uid and looks the record up at each draw and click,
 * so a record that has gone is met with a null check. Buttons that need the surrounding window
 * find it by walking up the node's ancestors, and do nothing but log when it is not there.
 */
#include "QX_NodeItemUnit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "DescriptionCommonUnit.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerItemList.h"
#include "QX_LayerItemUpdate.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerListItemEnhance.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_NodeItem.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "QX_ShopMgr.h"
#include "QX_TutorialMgr.h"
#include "kite/actions/CallAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"

// One size shared by all cells, written whenever a layout with a "cellSize" node is read. Zero by
// zero means that nothing has been measured yet.
kite::Size QX_NodeItemUnit::unitSize_;

const kite::LayoutDeclaration& QX_NodeItemUnit::declaration() {
    typedef QX_NodeItemUnit U;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<U>()
                                                    .member("cellSize", &U::cellSize)
                                                    .member("scrollmenu", &U::scrollmenu)
                                                    .member("PositionSign", &U::PositionSign)
                                                    .member("name", &U::name)
                                                    .member("beEquip", &U::beEquip)
                                                    .member("Description", &U::Description)
                                                    .member("OverTime", &U::OverTime)
                                                    .member("LastTimes", &U::LastTimes)
                                                    .member("Exp", &U::Exp)
                                                    .member("star1", &U::star1)
                                                    .member("star2", &U::star2)
                                                    .member("star3", &U::star3)
                                                    .member("star4", &U::star4)
                                                    .member("star5", &U::star5)
                                                    .member("star6", &U::star6)
                                                    .member("star7", &U::star7)
                                                    .member("EffetType1", &U::EffetType1)
                                                    .member("EffetType2", &U::EffetType2)
                                                    .member("EffetType3", &U::EffetType3)
                                                    .member("EffetType4", &U::EffetType4)
                                                    .member("EffetType1Des", &U::EffetType1Des)
                                                    .member("EffetType2Des", &U::EffetType2Des)
                                                    .member("EffetType3Des", &U::EffetType3Des)
                                                    .member("EffetType4Des", &U::EffetType4Des)
                                                    .member("isChecked", &U::isChecked)
                                                    .member("isTreChecked", &U::isTreChecked)
                                                    .member("change", &U::change)
                                                    .member("normal1", &U::normal1)
                                                    .member("normal2", &U::normal2)
                                                    .member("sale", &U::sale)
                                                    .member("choose", &U::choose)
                                                    .member("choose2", &U::choose2)
                                                    .member("openone", &U::openone)
                                                    .member("use", &U::use)
                                                    .member("openmore", &U::openmore)
                                                    .member("m_pBtnOpenMore", &U::m_pBtnOpenMore)
                                                    .on("onOpenMoreClicked")
                                                    .member("equip_attribute_board", &U::equip_attribute_board)
                                                    .menuHandler("onDetailClicked", &U::onDetailClicked)
                                                    .menuHandler("onEnhanceClicked", &U::onEnhanceClicked)
                                                    .menuHandler("onEnhance2Clicked", &U::onEnhance2Clicked)
                                                    .menuHandler("onLevelUpClicked", &U::onLevelUpClicked)
                                                    .menuHandler("onSaleClicked", &U::onSaleClicked)
                                                    .menuHandler("onChangeClicked", &U::onChangeClicked)
                                                    .menuHandler("onChooseClicked", &U::onChooseClicked)
                                                    .menuHandler("onOpenClicked", &U::onOpenClicked)
                                                    .menuHandler("onUseClicked", &U::onUseClicked)
                                                    .menuHandler("onTreChooseClicked", &U::onTreChooseClicked)
                                                    .controlHandler("onOpenMoreClicked", &U::onOpenMoreClicked)
                                                    .timeline(kWornTimeline, 1.0f)
                                                    .build();
    return decl;
}

QX_NodeItemUnit* QX_NodeItemUnit::create(int kind, unsigned long long itemUid, bool bindTutorial) {
    return kite::createAutoreleased<QX_NodeItemUnit>(kind, itemUid, bindTutorial);
}

bool QX_NodeItemUnit::init(int kind, unsigned long long itemUid, bool bindTutorial) {
    if (!QX_ResWindow::init()) return false;
    kind_ = kind;
    uid_ = itemUid;
    // Must be set before the layout is read, because onAssignMember consults it for each tutorial
    // member during the read.
    bindTutorial_ = bindTutorial;
    kite::Node* root = NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_, false);
    if (root == nullptr) return false;
    if (cellSize != nullptr) unitSize_ = cellSize->contentSize();
    // Touches on the buttons also reach the table below, so a drag that starts on a button can
    // still scroll the list.
    if (scrollmenu != nullptr) scrollmenu->setSwallowsTouches(false);
    // Such a cell captures no first state and starts no reply handler, so canRefill answers false
    // for it.
    if (kind_ == 0 && uid_ == 0) {  // a measuring cell: the layout only
        showBoardOfKind();
        return true;
    }
    // Captured before showBoardOfKind and onResetWnd change anything; taken later, refill would
    // restore the look of the first item instead of the plain layout.
    firstState_.capture(root, {PositionSign});
    showBoardOfKind();
    replies_.start();
    onResetWnd();
    return true;
}

void QX_NodeItemUnit::showBoardOfKind() {
    if (equip_attribute_board == nullptr) return;
    // Kinds outside this table hide the board: kind 3 is not found, so the test gives false.
    // refill runs this again because a reused cell may change its kind.
    static const int kBoardKinds[] = {0, 1, 5, 6, 7, 8, 11};
    equip_attribute_board->setVisible(std::find(std::begin(kBoardKinds), std::end(kBoardKinds), kind_) !=
                                      std::end(kBoardKinds));
}

bool QX_NodeItemUnit::canRefill(bool bindTutorial) const {
    // Tutorial members are bound or declined while the layout is read and cannot be changed
    // afterwards. A cell read with the flag false therefore cannot serve a request with true if
    // its layout offered such members; if it offered none, the flag makes no difference.
    return firstState_.isTaken() && (!offeredTutorial_ || bindTutorial == bindTutorial_);
}

void QX_NodeItemUnit::refill(int kind, unsigned long long itemUid) {
    if (!firstState_.isTaken()) {
        QX_LOG("QX_NodeItemUnit: the cell cannot show item %llu, it keeps its item", itemUid);
        return;
    }
    firstState_.restore({icon_.get()});
    kind_ = kind;
    uid_ = itemUid;
    showBoardOfKind();
    // onResetWnd sets this again only after it has found both the item and its template, so a flag
    // still false afterwards means that the icon belongs to the former item.
    iconShown_ = false;
    onResetWnd();
    // An item the cell cannot show leaves it as the layout was read: no icon.
    if (!iconShown_ && icon_ && icon_->parent() != nullptr) icon_->removeFromParent();
}

bool QX_NodeItemUnit::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (NSGameHelper::isTutorialMember(memberName)) {
        // Noted even when the member is declined below, since canRefill needs to know that the
        // layout had one.
        offeredTutorial_ = true;
        if (!bindTutorial_) return false;
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

kite::Size QX_NodeItemUnit::getUnitSize() {
    // Measures by making a cell with kind 0 and uid 0, whose init fills unitSize_. If the layout
    // cannot be read or has no "cellSize" the size stays zero, and the next call tries again.
    if (unitSize_.width == 0 && unitSize_.height == 0) {
        kite::RefPtr<QX_NodeItemUnit> probe(create(0, 0, false));
        (void)probe;
    }
    return unitSize_;
}

void QX_NodeItemUnit::setShowSelect(bool shown) {
    // This mark is more than decoration: onTreChooseClicked reads its visibility to tell whether
    // the item is already picked.
    NSGameHelper::setShown(isTreChecked, shown);
}

kite::Node* QX_NodeItemUnit::group(const char* which) const {
    const struct {
        const char* name;
        kite::Node* node;
    } groups[] = {{"change", change}, {"normal1", normal1}, {"normal2", normal2}, {"sale", sale},
                  {"choose", choose}, {"choose2", choose2}, {"openone", openone}, {"use", use},
                  {"openmore", openmore}};
    // Compares by text, so `which` must not be null; an unknown name gives null.
    for (const auto& g : groups)
        if (std::strcmp(g.name, which) == 0) return g.node;
    return nullptr;
}

kite::TtfLabel* QX_NodeItemUnit::slotLabel(int i) const {
    kite::TtfLabel* const labels[kSlots] = {EffetType1Des, EffetType2Des, EffetType3Des, EffetType4Des};
    return i >= 0 && i < kSlots ? labels[i] : nullptr;
}

kite::Sprite* QX_NodeItemUnit::slotIcon(int i) const {
    kite::Sprite* const icons[kSlots] = {EffetType1, EffetType2, EffetType3, EffetType4};
    return i >= 0 && i < kSlots ? icons[i] : nullptr;
}

// ---- Redraw

void QX_NodeItemUnit::hideAll() {
    // onResetWnd mostly switches nodes on, so what the former item showed has to be switched off
    // first.
    for (kite::Node* n : {change, normal1, normal2, sale, openone, openmore, use, choose2, static_cast<kite::Node*>(beEquip),
                          isChecked, isTreChecked, static_cast<kite::Node*>(Description), static_cast<kite::Node*>(OverTime)})
        NSGameHelper::setShown(n, false);
    for (kite::Sprite* s : {star1, star2, star3, star4, star5, star6, star7})
        NSGameHelper::setShown(s, false);
    for (int i = 0; i < kSlots; ++i) {
        NSGameHelper::setShown(slotIcon(i), false);
        NSGameHelper::setShown(slotLabel(i), false);
    }
}

void QX_NodeItemUnit::onResetWnd() {
    hideAll();
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // tmpl is set only when item is, so the kind 3 branch below may use item after testing tmpl
    // alone.
    QX_ItemData* item = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = item != nullptr ? items->getItemTemplateByID(item->getItemID()) : nullptr;
    // The button group follows the kind alone, except for kind 3, where the template's type and
    // the amount owned decide too. This comes before the item check, so the other kinds show their
    // group even when the item is missing.
    switch (kind_) {
        case 0:
        case 1:
            NSGameHelper::setShown(normal1, true);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            NSGameHelper::setShown(change, true);
            break;
        case 11:
            NSGameHelper::setShown(choose, true);
            break;
        case 13:
            NSGameHelper::setShown(choose2, true);
            break;
        case 3:
            if (tmpl == nullptr) break;
            if (tmpl->getItemType() == 24) {
                // A single box gets the plain open button. From two on the title carries the
                // number owned, capped at kMaxOpen, which is the count onOpenMoreClicked sends.
                if (item->getItemNumber() < 2) {
                    NSGameHelper::setShown(openone, true);
                } else {
                    NSGameHelper::setShown(openmore, true);
                    char title[32];
                    std::snprintf(title, sizeof(title), "开%d次", std::min<int>(item->getItemNumber(), kMaxOpen));
                    NSGameHelper::setControlButtonTitleAllState(m_pBtnOpenMore, title);
                }
            } else if (tmpl->getItemType() == 38) {
                NSGameHelper::setShown(use, true);
                const unsigned int left = items->getUseItemLastTimesByTID(tmpl->getItemID());
                char text[16] = "";
                // The all-ones value prints nothing and leaves the label empty. Being unsigned, it
                // also passes the "< 1" test in onUseClicked.
                if (left != 0xFFFFFFFFu) std::snprintf(text, sizeof(text), "%u", left);
                NSGameHelper::setText(LastTimes, text);
            }
            break;
        default:
            break;
    }
    // Everything below needs both records. Leaving here keeps iconShown_ as it was, which is how
    // refill learns that the icon must go.
    if (item == nullptr || tmpl == nullptr) return;
    if (PositionSign != nullptr) {
        // The icon is reused only while it still hangs in PositionSign and accepts the new item.
        // Otherwise a new one is made and the holder emptied before it goes in.
        if (!icon_ || icon_->parent() != PositionSign || !icon_->refill(uid_)) {
            icon_ = QX_NodeItem::createRefillable(uid_, false);
            PositionSign->removeAllChildren();
            if (icon_) PositionSign->addChild(icon_.get());
        }
        if (icon_) {
            // Applied after both paths, so a refilled icon and a new one behave alike.
            icon_->showNameCount(false);
            icon_->setOnClickEnable(false);  // the detail button opens the detail
        }
        QX_NodeSnapshot::keepOnly(PositionSign, icon_.get());
        iconShown_ = true;
    }
    if (name != nullptr) {
        name->setString(items->realName(uid_).c_str());
        NSGameHelper::setQualityColor(name, tmpl->getItemStar());
    }
    fillSlots(item);
    kite::Sprite* const stars[] = {star1, star2, star3, star4, star5, star6, star7};
    // A template of 3 stars shows star1 to star3, as i runs 0, 1, 2; values above 7 show all
    // seven.
    for (int i = 0; i < 7; ++i)
        NSGameHelper::setShown(stars[i], i < tmpl->getItemStar());
    // A pet id other than 0 means that the item is worn. The timeline runs even when the layout
    // has no "beEquip" label.
    if (item->getItemPetID() != 0) {
        if (beEquip != nullptr) {
            char text[256];
            std::snprintf(text, sizeof(text), "已被\"%s\"装备",
                          QX_PetMgr::getInstance()->getPetRealName(item->getItemPetID()).c_str());
            beEquip->setString(text);
            beEquip->setVisible(true);
        }
        if (timelines_) timelines_->runSequence(kWornTimeline);
    }
    const unsigned char type = tmpl->getItemType();
    // For other types the text stays hidden, as hideAll left it.
    if ((type == 19 || type == 24 || type == 38 || type == 39) && Description != nullptr) {
        Description->setString(tmpl->getItemDesc());
        Description->setVisible(true);
    }
}

void QX_NodeItemUnit::fillSlots(QX_ItemData* item) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemTemplate* tmpl = item->getTemplate();
    if (tmpl == nullptr) return;
    // The next free slot, shared by both loops. Attributes 1 and 2 go first, then the rest in map
    // order, until kSlots are used: a template with 1, 2, 5 and 9 puts them into slots 0 to 3 in
    // that order.
    int slot = 0;
    auto fill = [&](int type, const char* text) {
        if (slot >= kSlots) return;
        // An attribute without a description row still takes its slot and shows its text; only the
        // icon's frame is not set.
        if (DescriptionCommonUnit* row = items->getItemAttributeCommon(static_cast<unsigned short>(type)))
            QX_ItemMgr::setSpriteFrame(slotIcon(slot), row->queryValue("Icon").c_str());
        NSGameHelper::setShown(slotIcon(slot), true);
        if (slotLabel(slot) != nullptr) {
            slotLabel(slot)->setString(text);
            slotLabel(slot)->setVisible(true);
        }
        ++slot;
    };
    char text[32];
    for (int type : {1, 2}) {
        if (!tmpl->containsAtrribute(type)) continue;
        // This value is asked for with the item at hand, while the second loop prints the number
        // straight from the template's map.
        std::snprintf(text, sizeof(text), "%d", QX_ItemTemplate::attributeAsInt(tmpl->getAtrribute(type, item)));
        fill(type, text);
    }
    for (const auto& attribute : tmpl->getAtrributeMap()) {
        if (attribute.first == 1 || attribute.first == 2) continue;
        if (slot >= kSlots) break;
        // Decimal attributes are held in hundredths of a percent: 1250 prints as "12.50%". The
        // others print as plain whole numbers.
        if (QX_ItemMgr::isAttrValueDecimal(attribute.first))
            std::snprintf(text, sizeof(text), "%.2f%%", attribute.second / 100.0);
        else
            std::snprintf(text, sizeof(text), "%d", attribute.second);
        fill(attribute.first, text);
    }
}

// ---- Buttons

QX_ResWindow* QX_NodeItemUnit::host() const {
    // The change list is looked for first and the backpack second. The result is the window that
    // the refine and level-up windows are pushed onto, or null when the cell sits in neither.
    if (QX_LayerListEquipChange* list = NSGameHelper::findAncestor<QX_LayerListEquipChange>(this)) return list;
    return NSGameHelper::findAncestor<QX_LayerBackpack>(this);
}

void QX_NodeItemUnit::onEnhanceClicked(kite::Object*) {
    QX_ResWindow* window = host();
    if (window == nullptr) {
        QX_LOG("QX_NodeItemUnit::onEnhanceClicked: no change list or backpack above the cell");
        return;
    }
    if (QX_LayerItemEnhance* refine = QX_LayerItemEnhance::create(uid_)) window->pushWindow(refine, true);
}

void QX_NodeItemUnit::onEnhance2Clicked(kite::Object*) {}

void QX_NodeItemUnit::onLevelUpClicked(kite::Object*) {
    // The tutorial step ends with the click itself, whether or not a window is then opened.
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    QX_ResWindow* window = host();
    if (window == nullptr) {
        QX_LOG("QX_NodeItemUnit::onLevelUpClicked: no change list or backpack above the cell");
        return;
    }
    if (QX_LayerItemUpdate* levelUp = QX_LayerItemUpdate::create(uid_)) window->pushWindow(levelUp, true);
}

void QX_NodeItemUnit::onDetailClicked(kite::Object*) {
    // The detail goes onto the running scene and not onto host(), so it opens from a cell in any
    // window.
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    QX_LayerItemDetail* detail = QX_LayerItemDetail::create(uid_);
    if (scene != nullptr && detail != nullptr) scene->addChild(detail, kDetailZ);
}

void QX_NodeItemUnit::onSaleClicked(kite::Object*) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    if (item == nullptr) return;
    // The choice is kept on the item's record and the mark just follows it; a second click takes
    // it back.
    item->setReadyForSell(!item->getReadyForSell());
    NSGameHelper::setShown(isChecked, item->getReadyForSell());
}

void QX_NodeItemUnit::onUseClicked(kite::Object*) {
    QX_LOG("onUseClicked");
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* item = items->getItemDataByUID(uid_);
    if (item == nullptr) return;
    const unsigned short id = item->getItemID();
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_Message* messages = QX_Message::sharedQX_Message();
    const unsigned char useType = items->getUseItemType(id);
    // Items in this id range skip both the full-energy test and the daily limit below.
    const bool free = useType == 1 && id >= kFirstFreeEnergyItem && id <= kLastFreeEnergyItem;
    if (!free) {
        // Each use type is checked against its own resource: 1 energy, 2 adventure times, 3 arena
        // fights. At 100 of 100 the use is refused, at 99 it goes on. Any other type is logged and
        // nothing is sent.
        if (useType == 1) {
            if (role->getEnergy() >= role->getEnergyMax()) {
                messages->showMessage("精力值已满, 使用失败");
                return;
            }
        } else if (useType == 2) {
            if (role->getDiscoveryTimes() >= role->getDiscoveryTimesMax()) {
                messages->showMessage("冒险次数已满, 使用失败");
                return;
            }
        } else if (useType == 3) {
            if (role->getPVPTimes() >= role->getPVPTimesMax()) {
                messages->showMessage("竞技场战斗次数已满，使用失败");
                return;
            }
        } else {
            QX_LOG("ERROR QX_NodeItemUnit::onUseClicked");
            return;
        }
        if (items->getUseItemLastTimesByTID(id) < 1) {
            messages->showMessage("今日使用次数已达上限, 请明日再使用");
            return;
        }
    }
    kite::RefPtr<QX_ItemData> hold(item);  // the list may drop the row first
    // Told before the request goes out, so that a refill list has noted a last potion by the time
    // the reply arrives.
    if (QX_LayerItemList* list = NSGameHelper::findAncestor<QX_LayerItemList>(this)) list->onItemUsed(item);
    // Stands in the way of further clicks until the use reply;
    // QX_LayerRechargeItemList::onMsgRecv, for one, removes the waiting message.
    messages->showMessage(kUseBlockSeconds);
    QX_ItemMgr::senditem_use(uid_, 1);
}

void QX_NodeItemUnit::openBoxes(int count) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    if (item == nullptr) return;
    // Sends the template's id, not this item's uid. The count travels as one byte, so kMaxOpen
    // must not exceed 255 or the number would wrap.
    QX_ShopMgr::sendbox_item(item->getItemID(), static_cast<unsigned char>(count));
}

void QX_NodeItemUnit::onOpenClicked(kite::Object*) { openBoxes(1); }

void QX_NodeItemUnit::onOpenMoreClicked(kite::Object*, unsigned int) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    if (item == nullptr) return;
    // Worked out again from the current amount, so a title drawn earlier does not decide how many
    // are opened.
    openBoxes(std::min<int>(item->getItemNumber(), kMaxOpen));
}

void QX_NodeItemUnit::onChangeClicked(kite::Object*) {
    QX_LayerListEquipChange* list = NSGameHelper::findAncestor<QX_LayerListEquipChange>(this);
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    if (list == nullptr || item == nullptr) {
        QX_LOG("QX_NodeItemUnit::onChangeClicked: no change list above the cell or no item %llu", uid_);
        return;
    }
    // The first pet is the one that gets the item, in the list's place. The last argument is the
    // pet that wears it now, 0 when nobody does.
    QX_ItemMgr::senditem_up_equip(list->getPetUID(), list->getItemPos(), uid_, item->getItemPetID());
    // Stays up until the change reply, when QX_LayerListEquipChange::onMsgRecv removes all
    // messages and closes the list.
    QX_Message::sharedQX_Message()->showMessage("", kChangeWaitSeconds);
}

void QX_NodeItemUnit::onChooseClicked(kite::Object*) {
    QX_LayerListItemEnhance* list = NSGameHelper::findAncestor<QX_LayerListItemEnhance>(this);
    if (list == nullptr) {
        QX_LOG("QX_NodeItemUnit::onChooseClicked: no material list above the cell");
        return;
    }
    // The list defers its own closing, so this cell is still there when the call returns.
    list->chooseMaterial(uid_);
}

void QX_NodeItemUnit::onTreChooseClicked(kite::Object*) {
    QX_NodeUpdatePetList* picker = NSGameHelper::findAncestor<QX_NodeUpdatePetList>(this);
    kite::ObjectArray* picked = picker != nullptr ? picker->getSoldList() : nullptr;
    if (picked == nullptr) {
        QX_LOG("QX_NodeItemUnit::onTreChooseClicked: no material picker above the cell");
        return;
    }
    // A visible mark means that the item is already picked, so this click takes it back. The
    // branch returns before the limit is tested, so a full selection can still be reduced.
    if (isTreChecked != nullptr && isTreChecked->isVisible()) {
        isTreChecked->setVisible(false);
        for (unsigned int i = 0; i < picked->count(); ++i) {
            QX_ItemData* p = dynamic_cast<QX_ItemData*>(picked->objectAtIndex(i));
            // Compared by uid and not by pointer, so a record replaced in the meantime is still
            // found.
            if (p != nullptr && p->getItemUID() == uid_) {
                picked->removeObjectAtIndex(i);
                break;
            }
        }
        return;
    }
    // The limit is tested before adding: with kMaxPicked items in the list the next one is refused
    // and its mark stays hidden.
    if (picked->count() >= kMaxPicked) {
        QX_Message::sharedQX_Message()->showMessage("只能选择8个材料");
        return;
    }
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    // Tested before the mark is shown, so that the mark and the picker's list stay in step.
    if (item == nullptr) return;
    NSGameHelper::setShown(isTreChecked, true);
    picked->addObject(item);
}

void QX_NodeItemUnit::onMsgRecv(kite::Object*, SocketResponse*) {
    // Only takes the waiting message down; the cell is not redrawn here.
    QX_Message::sharedQX_Message()->removeWaitingMessage();
}
