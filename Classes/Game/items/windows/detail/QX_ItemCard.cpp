/*
 * Draws a card's icon from an item uid or a template id. The setters store an id and redraw at
 * once through onResetWnd, which resolves the id and rebuilds the icon, while animateComplete
 * leaves the same redraw to a later tick. The template id doubles as the memory of the last item
 * shown.
 */
#include "QX_ItemCard.h"

#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItem.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_ItemCard::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_ItemCard>()
                                                    .member("m_pCardFace", &QX_ItemCard::m_pCardFace)
                                                    .member("m_pTypeIcon", &QX_ItemCard::m_pTypeIcon)
                                                    .member("moreinfo", &QX_ItemCard::moreinfo)
                                                    .member("time", &QX_ItemCard::time)
                                                    .build();
    return decl;
}

QX_ItemCard* QX_ItemCard::create(unsigned long long itemUid, bool) {
    return kite::createAutoreleased<QX_ItemCard>(itemUid);
}

bool QX_ItemCard::init(unsigned long long itemUid) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    uid_ = itemUid;
    onResetWnd();
    return true;
}

void QX_ItemCard::setItemID(unsigned short templateId) {
    templateId_ = templateId;
    onResetWnd();
}

void QX_ItemCard::setItemUID(unsigned long long uid) {
    uid_ = uid;
    onResetWnd();
}

void QX_ItemCard::animateComplete() {
    // Several calls before the tick runs share one pending redraw.
    if (!isScheduled(KITE_TICK(QX_ItemCard::redrawNow))) scheduleOnce(KITE_TICK(QX_ItemCard::redrawNow), 0.0f);
}

void QX_ItemCard::redrawNow(float) { onResetWnd(); }

void QX_ItemCard::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    unsigned short id = templateId_;
    // An owned item wins over the stored template id. When the uid finds nothing, the id of the
    // last successful draw is used again.
    if (uid_ != 0) {
        if (QX_ItemData* item = items->getItemDataByUID(uid_)) id = item->getItemID();
    }
    // An unknown id leaves both the old picture and the stored id untouched.
    if (items->getItemTemplateByID(id) == nullptr) return;
    templateId_ = id;
    if (m_pCardFace != nullptr) {
        // Without this each redraw would stack one more icon on the card.
        m_pCardFace->removeAllChildren();
        if (QX_NodeItem* icon = QX_NodeItem::create(id, false)) {
            icon->showNameCount(false);
            icon->setOnClickEnable(false);  // the card is a picture
            m_pCardFace->addChild(icon);
        }
    }
    NSGameHelper::setShown(moreinfo, false);
}
