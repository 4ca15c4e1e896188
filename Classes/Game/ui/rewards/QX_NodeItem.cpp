/*
 * Builds an item icon with a frame, picture, level, count and name, filled from an owned item, a
 * template or just a star. The creators go through make, where the argument's type selects the
 * init overload; each init loads the layout, which hides the optional parts, and then shows what
 * applies. A refillable icon also takes a snapshot of that first state, so refill can restore it
 * and show another item without loading the layout again. Clicks are passed on to the delegate.
 */
#include "QX_NodeItem.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_NodeItemDelegate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

namespace {

// The format must take exactly one int. Text beyond 63 bytes is cut off.
std::string format(const char* fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

}  // namespace

const kite::LayoutDeclaration& QX_NodeItem::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_NodeItem>()
            .member("ItemIcon", &QX_NodeItem::ItemIcon)
            .member("IconFrame", &QX_NodeItem::IconFrame)
            .member("m_pLabelLevel", &QX_NodeItem::m_pLabelLevel)
            .member("m_pLabelNum", &QX_NodeItem::m_pLabelNum)
            .member("m_pNodeLevel", &QX_NodeItem::m_pNodeLevel)
            .member("m_pRootNodeNum", &QX_NodeItem::m_pRootNodeNum)
            .member("m_pNodeSelect", &QX_NodeItem::m_pNodeSelect)
            .member("m_pSpriteDebris", &QX_NodeItem::m_pSpriteDebris)
            .member("itemMenu", &QX_NodeItem::itemMenu)
            .on("onClicked")
            .member("m_pLabelName", &QX_NodeItem::m_pLabelName)
            .member("m_pSpriteNameBg2", &QX_NodeItem::m_pSpriteNameBg2)
            .menuHandler("onClicked", &QX_NodeItem::onClicked)
            .build();
    return decl;
}

// Items of these types show a level even at 1 and have no count; the others show a count, and a
// level only above 1. Type 34 is level-bearing, type 37 is not.
bool QX_NodeItem::isLevelBearing(unsigned char t) { return t == 1 || t == 2 || (t >= 33 && t <= 36); }

// Args is deduced, so the exact argument type reaches overload resolution and picks the init. The
// refillable flag goes in through the constructor because loadLayout, run inside init, already
// reads it. If either init fails the icon is deleted and null returned.
template <class... Args>
QX_NodeItem* QX_NodeItem::make(bool circle, bool refillable, Args... args) {
    QX_NodeItem* icon = new QX_NodeItem(circle, refillable);
    if (!icon->kite::Layer::init() || !icon->init(args...)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

// The width of the integer carries the meaning: unsigned long long is the UID of an owned item,
// unsigned short a template id. A cast at the call site therefore changes which lookup is made.
QX_NodeItem* QX_NodeItem::create(unsigned long long itemId, bool circle) { return make(circle, false, itemId); }
QX_NodeItem* QX_NodeItem::create(unsigned short templateId, bool circle) { return make(circle, false, templateId); }
QX_NodeItem* QX_NodeItem::create(QX_ItemData* item, bool circle) { return make(circle, false, item); }
QX_NodeItem* QX_NodeItem::createRefillable(unsigned long long itemId, bool circle) { return make(circle, true, itemId); }
QX_NodeItem* QX_NodeItem::createRefillable(unsigned short templateId, bool circle) { return make(circle, true, templateId); }
QX_NodeItem* QX_NodeItem::create(const char* name, unsigned char star) { return make(true, false, name, star); }

bool QX_NodeItem::loadLayout() {
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    // Passing this lets the reader bind the declared members, so they can be used only after this
    // call.
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    if (itemMenu) itemMenu->setSwallowsTouches(false);  // a scroll view beneath still scrolls
    NSGameHelper::setShown(m_pLabelLevel, false);
    NSGameHelper::setShown(m_pRootNodeNum, false);
    NSGameHelper::setShown(m_pSpriteNameBg2, false);
    NSGameHelper::setShown(m_pSpriteDebris, false);
    NSGameHelper::setShown(m_pNodeSelect, false);
    // Taken last, so that the hidden labels and marks belong to the state a refill returns to.
    if (refillable_) snapshot_.capture(root, {ItemIcon, IconFrame});
    return true;
}

// Returns false, changing nothing, for an icon that took no snapshot. Otherwise it also drops the
// delegate, so a caller must set it again after a refill.
bool QX_NodeItem::restoreFirstState() {
    if (!snapshot_.isTaken()) return false;
    snapshot_.restore();
    itemId_ = 0;
    itemType_ = 0;
    delegate_ = nullptr;
    return true;
}

// True means that the icon was reset and filled, not that the item exists; an unknown id ends in
// the empty frame.
bool QX_NodeItem::refill(unsigned long long itemId) {
    if (!restoreFirstState()) return false;
    showOwned(itemId);
    return true;
}

bool QX_NodeItem::refill(unsigned short templateId) {
    if (!restoreFirstState()) return false;
    showTemplate(templateId);
    return true;
}

// Level 0 never shows. Level 1 shows only for a level-bearing type, and level 2 or more shows for
// any type.
void QX_NodeItem::showLevel(unsigned short level, bool levelBearing) {
    if (level > 1 || (levelBearing && level == 1)) setLevelNum(level);
}

void QX_NodeItem::showEmptyFrame(unsigned char star, int kind, bool circle) {
    NSGameHelper::setShown(m_pRootNodeNum, false);
    NSGameHelper::setShown(m_pLabelLevel, false);
    NSGameHelper::setHeadFrame(IconFrame, star, kind, 0, circle);
}

// Fills from the item object without looking it up by UID. A null item or an unknown template
// still succeeds and leaves the bare layout; in the second case both ids are already stored.
bool QX_NodeItem::init(QX_ItemData* item) {
    if (!loadLayout()) return false;
    if (item == nullptr) return true;
    itemId_ = item->getItemUID();
    itemType_ = item->getItemID();
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID());
    if (tmpl == nullptr) return true;
    const bool levelBearing = isLevelBearing(tmpl->getItemType());
    showLevel(item->getItemLevel(), levelBearing);
    if (!levelBearing) {
        // The count is shown here even when it is 0, whereas showOwned leaves a count of 0 hidden.
        NSGameHelper::setText(m_pLabelNum, format("数量:%d", static_cast<int>(item->getItemNumber())));
        NSGameHelper::setShown(m_pRootNodeNum, true);
    }
    // The item's own rank goes into the frame here; showOwned passes 0 in its place.
    NSGameHelper::setHeadFrame(IconFrame, tmpl->getItemStar(), 1, item->getItemRank(), circle_);
    NSGameHelper::setSpriteFrame(ItemIcon, tmpl->getItemIcon());
    return true;
}

bool QX_NodeItem::init(unsigned long long itemId) {
    if (!loadLayout()) return false;
    showOwned(itemId);
    return true;
}

// Shared by init and refill, so it relies on the first state being in place: it shows parts but
// does not hide what an earlier item had shown.
void QX_NodeItem::showOwned(unsigned long long itemId) {
    itemId_ = itemId;
    // UID 0 means no item and skips the lookup. A missing item and a missing template both leave
    // tmpl null and share the empty frame below, which is never round, whatever circle_ says.
    QX_ItemData* item = itemId != 0 ? QX_ItemMgr::getInstance()->getItemDataByUID(itemId) : nullptr;
    QX_ItemTemplate* tmpl = item ? QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID()) : nullptr;
    if (tmpl == nullptr) {
        showEmptyFrame(1, 0, false);
        return;
    }
    itemType_ = item->getItemID();
    const bool levelBearing = isLevelBearing(tmpl->getItemType());
    showLevel(item->getItemLevel(), levelBearing);
    if (!levelBearing && item->getItemNumber() != 0) {
        NSGameHelper::setText(m_pLabelNum, format("数量:%d", static_cast<int>(item->getItemNumber())));
        NSGameHelper::setShown(m_pRootNodeNum, true);
    }
    NSGameHelper::setSpriteFrame(ItemIcon, tmpl->getItemIcon());
    NSGameHelper::setHeadFrame(IconFrame, tmpl->getItemStar(), 1, 0, circle_);
}

bool QX_NodeItem::init(unsigned short templateId) {
    if (!loadLayout()) return false;
    showTemplate(templateId);
    return true;
}

// The id is stored even when no template has it; in that case only the name is hidden and the rest
// of the layout stays as it was.
void QX_NodeItem::showTemplate(unsigned short templateId) {
    itemType_ = templateId;
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId);
    if (tmpl == nullptr) {
        NSGameHelper::setShown(m_pLabelName, false);
        return;
    }
    NSGameHelper::setItemIconDetailByTid(templateId, 0, ItemIcon, m_pLabelName, IconFrame, circle_);
    NSGameHelper::setShown(m_pSpriteDebris, tmpl->getIsDebris());
}

// The name is not used. The icon is an empty round frame for the given star.
bool QX_NodeItem::init(const char*, unsigned char star) {
    if (!loadLayout()) return false;
    showEmptyFrame(star, 1, true);
    return true;
}

// Call it after the fill has set the name, because the count is appended to the label's present
// text: "Wood" with 3 becomes "Wood*3". The count label gets its text too, but its root node is
// not made visible here.
void QX_NodeItem::setNum(int n) {
    NSGameHelper::setText(m_pLabelNum, format("数量:%d", n));
    if (m_pLabelName) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "*%d", n);
        NSGameHelper::setText(m_pLabelName, std::string(m_pLabelName->string()) + buf);
    }
}

// Also makes the label visible, as loadLayout hid it. The level is not checked here; showLevel
// does that for the fills.
void QX_NodeItem::setLevelNum(int n) {
    NSGameHelper::setText(m_pLabelLevel, format("LV.%d", n));
    NSGameHelper::setShown(m_pLabelLevel, true);
}

void QX_NodeItem::setSelected(bool selected) { NSGameHelper::setShown(m_pNodeSelect, selected); }

void QX_NodeItem::showNameCount(bool shown) { NSGameHelper::setShown(m_pLabelName, shown); }

void QX_NodeItem::showNameBg(bool shown) { NSGameHelper::setShown(m_pSpriteNameBg2, shown); }

void QX_NodeItem::setOnClickEnable(bool enable) {
    NSGameHelper::setEnabled(itemMenu, enable);
}

// Gives the same grey for every icon, whatever its star, and logs each call as the old way to get
// a colour.
kite::Color3B QX_NodeItem::getNodeColor() const {
    QX_LOG("旧的获取颜色方法 QX_NodeItem::getNodeColor()");
    return kite::Color3B(68, 68, 68);
}

QX_NodeItemDelegate* QX_NodeItem::getDelegate() const { return delegate_.get(); }

void QX_NodeItem::setDelegate(QX_NodeItemDelegate* delegate) {
    // The listener must also be a kite::Object, which the cast checks across its base classes. One
    // that is not is logged and treated as null, so the previous delegate is cleared as well.
    if (delegate != nullptr && dynamic_cast<kite::Object*>(delegate) == nullptr) {
        QX_LOG("QX_NodeItem::setDelegate: the listener is not an engine object; not kept");
        delegate = nullptr;
    }
    delegate_ = delegate;
}

// The icon passes itself, so one listener can serve many icons and tell them apart. With no
// delegate to call, the click is dropped.
void QX_NodeItem::onClicked(kite::Object*) {
    if (auto delegate = delegate_.call()) delegate->onClicked(this);
}
