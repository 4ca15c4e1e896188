/*
 * Draws one stack of pieces as a cell and answers its compose and detail presses. The cell holds
 * the stack's uid, not its data: the redraw and both presses look up the stack and its template in
 * the item manager again, and stop when either is gone. init() loads the layout, measures the
 * shared size, records the undrawn state and then draws. refill() returns to that state and draws
 * again for another uid. A compose press sends a request and leaves the shown count as it is.
 */
#include "QX_NodeItemDebris.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemDetail.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

// A negative width means no cell has been measured yet; the first cell loaded with an m_pNodeSize
// sets the size for all of them.
kite::Size QX_NodeItemDebris::size_(-1, 0);

const kite::LayoutDeclaration& QX_NodeItemDebris::declaration() {
    typedef QX_NodeItemDebris D;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<D>()
                                                    .member("m_pNodeSize", &D::m_pNodeSize)
                                                    .member("m_pTTFName", &D::m_pTTFName)
                                                    .member("m_pTTFDescription", &D::m_pTTFDescription)
                                                    .member("m_pNodeCompose", &D::m_pNodeCompose)
                                                    .member("m_pTTFCount", &D::m_pTTFCount)
                                                    .member("m_pSpriteIcon", &D::m_pSpriteIcon)
                                                    .member("m_pSpriteFrame", &D::m_pSpriteFrame)
                                                    .member("m_pStar1", &D::m_pStar1)
                                                    .member("m_pStar2", &D::m_pStar2)
                                                    .member("m_pStar3", &D::m_pStar3)
                                                    .member("m_pStar4", &D::m_pStar4)
                                                    .member("m_pStar5", &D::m_pStar5)
                                                    .member("m_pStar6", &D::m_pStar6)
                                                    .member("m_pStar7", &D::m_pStar7)
                                                    .menuHandler("onComposeClicked", &D::onComposeClicked)
                                                    .menuHandler("onDetailClicked", &D::onDetailClicked)
                                                    .build();
    return decl;
}

QX_NodeItemDebris* QX_NodeItemDebris::create(unsigned long long pieceUid) {
    return kite::createAutoreleased<QX_NodeItemDebris>(pieceUid);
}

// Succeeds even when no stack has this uid: onResetWnd() then returns early and the cell stays as
// the layout made it. getSize() relies on this with uid 0.
bool QX_NodeItemDebris::init(unsigned long long pieceUid) {
    if (!QX_ResWindow::init()) return false;
    uid_ = pieceUid;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (size_.width < 0 && m_pNodeSize != nullptr) size_ = m_pNodeSize->contentSize();
    // Must come before the first draw, or refill() would bring back this piece's look instead of
    // the layout's.
    firstState_.capture(root, {m_pSpriteIcon, m_pSpriteFrame});
    onResetWnd();
    return true;
}

void QX_NodeItemDebris::refill(unsigned long long pieceUid) {
    if (!firstState_.isTaken()) {
        QX_LOG("QX_NodeItemDebris: the cell cannot show piece %llu, it keeps its piece", pieceUid);
        return;
    }
    // The redraw returns early for an unknown stack, so without this step the former piece's
    // stars, count and texts would stay on the cell.
    firstState_.restore();
    uid_ = pieceUid;
    templateId_ = 0;
    onResetWnd();
}

// The throw-away cell finds no stack but still loads the layout, and its init() fills size_. If
// loading fails the width stays negative, so the next call tries again.
kite::Size QX_NodeItemDebris::getSize() {
    if (size_.width < 0) {
        kite::RefPtr<QX_NodeItemDebris> probe(create(0));
        (void)probe;
    }
    return size_;
}

void QX_NodeItemDebris::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* piece = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = piece != nullptr ? items->getItemTemplateByID(piece->getItemID()) : nullptr;
    if (tmpl == nullptr) return;
    templateId_ = tmpl->getItemID();
    const std::vector<kite::Sprite*> row = stars();
    // With a template star of 3, indices 0 to 2 are shown and 3 to 6 hidden.
    for (size_t i = 0; i < row.size(); ++i)
        NSGameHelper::setShown(row[i], static_cast<int>(i) < tmpl->getItemStar());
    // With 12 pieces held and 10 needed this reads "12/10" and the compose node shows; at "9/10"
    // it is hidden.
    char text[64];
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(piece->getItemNumber()),
                  static_cast<int>(tmpl->getComposeNum()));
    NSGameHelper::setText(m_pTTFCount, text);
    // A template that needs no piece composes nothing: no button.
    NSGameHelper::setShown(m_pNodeCompose, tmpl->getComposeNum() != 0 && piece->getItemNumber() >= tmpl->getComposeNum());
    NSGameHelper::setText(m_pTTFDescription, tmpl->getItemDesc());
    NSGameHelper::setItemIconDetailByUid(uid_, m_pSpriteIcon, m_pTTFName, m_pSpriteFrame, false);
}

void QX_NodeItemDebris::onComposeClicked(kite::Object*) {
    // Comes before the lookup, so the tutorial call is made even when the stack has gone since the
    // last draw.
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* piece = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = piece != nullptr ? items->getItemTemplateByID(piece->getItemID()) : nullptr;
    if (tmpl == nullptr) return;
    if (tmpl->getComposeNum() == 0) {
        QX_LOG("QX_NodeItemDebris: piece %u composes nothing", static_cast<unsigned int>(tmpl->getItemID()));
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", kComposeWaitSeconds);
    // The request names the piece's template id, not the uid of this stack.
    QX_ItemMgr::senditem_compound(piece->getItemID());
}

void QX_NodeItemDebris::onDetailClicked(kite::Object*) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* piece = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = piece != nullptr ? items->getItemTemplateByID(piece->getItemID()) : nullptr;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (tmpl == nullptr || scene == nullptr) return;
    // Opens the details of the item the pieces make, not of the piece itself.
    if (QX_LayerItemDetail* detail = QX_LayerItemDetail::createByType(tmpl->getComposeItemID()))
        scene->addChild(detail, kDetailZ);
}
