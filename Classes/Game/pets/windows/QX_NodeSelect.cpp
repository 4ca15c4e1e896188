/*
 * Makes selection rows, fills them from the item data and passes a row's choice up to the window
 * that holds it. Only the item row type is built here; another type gives no row and an empty
 * size. Rows hold no pointer to their picker but look for it among their parents when selected.
 */
#include "QX_NodeSelect.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_NodeItem.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeSelectDelegate.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

QX_NodeSelect* QX_NodeSelect::create(unsigned short type, unsigned long long uid, bool bindTutorial) {
    if (type == kItemRow) return QX_NodeItemsSelect::create(uid, kItemRow, bindTutorial);
    QX_LOG("QX_NodeSelect::create: no row of type %u", static_cast<unsigned int>(type));
    return nullptr;
}

kite::Size QX_NodeSelect::getUintSize(unsigned short type) {
    if (type != kItemRow) return kite::Size();
    // Measures a throwaway row made with uid 0; the RefPtr holds it while its size is read.
    kite::RefPtr<QX_NodeSelect> probe(create(type, 0, false));
    return probe ? probe->getNodeSize() : kite::Size();
}

void QX_NodeSelect::onResetWnd() {
    if (type_ != kItemRow) return;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* item = items->getItemDataByUID(uid_);
    QX_ItemTemplate* tmpl = item != nullptr ? items->getItemTemplateByID(item->getItemID()) : nullptr;
    // With no item or template for the uid the row keeps what it showed before.
    if (tmpl == nullptr) return;
    const unsigned char star = tmpl->getItemStar();
    NSGameHelper::centerStars(stars(), kStars, star);
    char text[256];
    // An item named Sword of rank 3 reads "Sword+3"; a text over 255 bytes is cut.
    std::snprintf(text, sizeof(text), "%s+%d", tmpl->getItemName(), static_cast<int>(item->getItemRank()));
    if (name_ != nullptr) name_->setString(text);
    if (iconPos_ != nullptr) {
        // Clears the earlier icon, so repeated refreshes don't stack icons.
        iconPos_->removeAllChildren();
        if (QX_NodeItem* icon = QX_NodeItem::create(uid_, false)) {
            icon->setOnClickEnable(false);
            iconPos_->addChild(icon);
        }
    }
    NSGameHelper::setQualityColor(name_, star);
}

void QX_NodeSelect::reportSelected() {
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    // Climbs from the parent to the root and stops at the first node that is also a picker, so
    // just the nearest one is told. A row outside such a window only logs.
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_NodeSelectDelegate* picker = dynamic_cast<QX_NodeSelectDelegate*>(n)) {
            if (inputed_)
                picker->onInputedNodeSelected(uid_, type_);
            else
                picker->onNodeSelected(uid_, type_);
            return;
        }
    }
    QX_LOG("QX_NodeSelect: no picker above the row");
}

void QX_NodeSelect::setButtonEnabled(bool enabled) {
    if (button_ != nullptr) button_->setEnabled(enabled);
}

void QX_NodeSelect::setButtonHighlighted(bool highlighted) {
    if (button_ != nullptr) button_->setHighlighted(highlighted);
}
