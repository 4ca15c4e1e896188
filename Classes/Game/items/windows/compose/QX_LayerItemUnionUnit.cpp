/*
 * Shows one stack of pieces: its count against the number needed, the product's icon and stars,
 * and whether universal pieces can cover the shortfall. The cell remembers only the stack's uid
 * and looks the stack up again on each redraw and click, so a stack that has gone is simply not
 * found. init loads the layout and captures its first state; refill returns to that state before
 * setData draws another stack, which lets one cell serve many stacks.
 */
#include "QX_LayerItemUnionUnit.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

const kite::LayoutDeclaration& QX_LayerItemUnionUnit::declaration() {
    typedef QX_LayerItemUnionUnit U;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<U>()
                                                    .member("size", &U::size)
                                                    .member("m_pItemName", &U::m_pItemName)
                                                    .member("m_pNum", &U::m_pNum)
                                                    .member("star1", &U::star1)
                                                    .member("star2", &U::star2)
                                                    .member("star3", &U::star3)
                                                    .member("star4", &U::star4)
                                                    .member("star5", &U::star5)
                                                    .member("star6", &U::star6)
                                                    .member("star7", &U::star7)
                                                    .member("node_icon", &U::node_icon)
                                                    .member("m_pNodeEnough", &U::m_pNodeEnough)
                                                    .member("m_pNeedPiece", &U::m_pNeedPiece)
                                                    .menuHandler("onSoldClick", &U::onSoldClick)
                                                    .menuHandler("onCheckClick", &U::onCheckClick)
                                                    .build();
    return decl;
}

bool QX_LayerItemUnionUnit::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (size != nullptr) {
        cellSize_ = size->contentSize();
        setContentSize(cellSize_);
    }
    // Captured before any stack is drawn, so that refill has an undrawn layout to go back to. It
    // has to come after loadResource, which binds node_icon.
    firstState_.capture(root, {node_icon});
    return true;
}

// Reuses the cell for another stack. Without a captured state it logs and leaves the present stack
// in place, since a redraw alone would not undo what the earlier stack changed.
void QX_LayerItemUnionUnit::refill(QX_ItemData* stack) {
    if (!firstState_.isTaken()) {
        QX_LOG("QX_LayerItemUnionUnit: the cell cannot show another stack, it keeps its stack");
        return;
    }
    firstState_.restore({icon_.get()});
    // Cleared before the redraw and set again only when onResetWnd gets as far as the icon. If it
    // is still false afterwards, the stack or its template was not found and the old icon is taken
    // off. icon_ keeps pointing to the detached node, and the parent check in onResetWnd then
    // makes the next drawable stack create a new one.
    iconShown_ = false;
    setData(stack);
    // A stack the cell cannot show leaves it as the layout was read: no icon.
    if (!iconShown_ && icon_ && icon_->parent() != nullptr) icon_->removeFromParent();
}

void QX_LayerItemUnionUnit::setData(QX_ItemData* stack) {
    uid_ = stack != nullptr ? stack->getItemUID() : 0;
    onResetWnd();
}

namespace {
// Universal pieces have consecutive template ids for piece stars 2 to 4: star 2 gives the first
// id, star 4 the first plus 2. Other stars give an empty name.
std::string universalName(bool pet, unsigned char pieceStar) {
    if (pieceStar < 2 || pieceStar > 4) return std::string();
    const unsigned short first = pet ? QX_ItemMgr::kFirstUniversalPetPiece : QX_ItemMgr::kFirstUniversalEquipPiece;
    return QX_ItemMgr::getInstance()->getItemNameByTid(static_cast<unsigned short>(first + pieceStar - 2));
}
}  // namespace

void QX_LayerItemUnionUnit::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* stack = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = stack != nullptr ? items->getItemTemplateByID(stack->getItemID()) : nullptr;
    // An unknown stack or template leaves the cell's nodes untouched; clearing up is left to
    // refill.
    if (tmpl == nullptr) return;
    const int need = tmpl->getComposeNum();
    const int allowance = tmpl->getComposeCommonMaxNum();
    const int count = stack->getItemNumber();
    const unsigned short product = tmpl->getComposeItemID();
    const bool pet = tmpl->getItemType() == kPetPieceType;

    if (m_pItemName != nullptr) {
        m_pItemName->setString(tmpl->getItemName());
        NSGameHelper::setColorByStar(m_pItemName, tmpl->getItemStar());
    }
    char text[256];
    std::snprintf(text, sizeof(text), "%d/%d", count, need);
    NSGameHelper::setText(m_pNum, text);

    unsigned char productStar = 0;
    if (pet) {
        QX_PetTemplate* target = QX_PetMgr::getInstance()->getPetTemplateByID(product);
        productStar = target != nullptr ? target->getPetStar() : 0;
        auto* kept = dynamic_cast<QX_NodePet*>(icon_.get());
        // The present icon is kept only if it is a pet icon, still hangs under node_icon and
        // accepts the new product. When the cell changes from equipment to a pet the cast yields
        // null, so a new icon replaces the old one. The equipment branch mirrors this.
        if (node_icon != nullptr && (kept == nullptr || kept->parent() != node_icon || !kept->refill(product, 0, 0, true))) {
            icon_ = QX_NodePet::createRefillable(product, 0, 0, true);
            node_icon->removeAllChildren();
            if (icon_) node_icon->addChild(icon_.get());
        }
    } else {
        QX_ItemTemplate* target = items->getItemTemplateByID(product);
        productStar = target != nullptr ? target->getItemStar() : 0;
        auto* kept = dynamic_cast<QX_NodeItem*>(icon_.get());
        if (node_icon != nullptr && (kept == nullptr || kept->parent() != node_icon || !kept->refill(product))) {
            icon_ = QX_NodeItem::createRefillable(product, false);
            node_icon->removeAllChildren();
            if (icon_) node_icon->addChild(icon_.get());
        }
    }
    if (node_icon != nullptr) {
        QX_NodeSnapshot::keepOnly(node_icon, icon_.get());
        iconShown_ = true;
    }
    const std::vector<kite::Sprite*> row = stars();
    // The stars shown are the product's, not the piece's: a product of star 3 shows the first
    // three, and an unknown product shows none.
    for (size_t i = 0; i < row.size(); ++i)
        NSGameHelper::setShown(row[i], static_cast<int>(i) < productStar);

    // This return must stay ahead of the division by need below.
    if (need == 0) {  // nothing to compose by: no mark, no universal-piece text
        NSGameHelper::setShown(m_pNodeEnough, false);
        NSGameHelper::setShown(m_pNeedPiece, false);
        return;
    }
    if (count / need >= 1) {
        NSGameHelper::setShown(m_pNodeEnough, true);
        NSGameHelper::setShown(m_pNeedPiece, false);
        return;
    }
    const int rem = count;
    const std::string universal = universalName(pet, tmpl->getItemStar());
    bool enough = false;
    // Universal pieces may fill at most the allowance. With need 50 and allowance 10, a count of
    // 42 passes (42 >= 40) and 8 owned universal pieces complete it; a count of 39 is not enough
    // however many are owned.
    if (rem >= need - allowance) {
        // Owned universal pieces: by the product pet's star 3 to 5, or by the piece's star 2 to 4.
        const unsigned int owned = pet ? items->getUniversalPieceCount(productStar, true)
                                       : (tmpl->getItemStar() >= 2 && tmpl->getItemStar() <= 4
                                              ? items->getUniversalPieceCount(
                                                    static_cast<unsigned char>(tmpl->getItemStar() + 1), false)
                                              : 0u);
        enough = static_cast<unsigned int>(rem) + owned >= static_cast<unsigned int>(need);
    }
    // When the pieces suffice the text gives the number still missing, 8 in the case above;
    // otherwise it gives the allowance, 10.
    if (enough)
        std::snprintf(text, sizeof(text), kExtraText, need - rem, universal.c_str());
    else
        std::snprintf(text, sizeof(text), kAllowanceText, allowance, universal.c_str());
    NSGameHelper::setShown(m_pNodeEnough, enough);
    if (m_pNeedPiece != nullptr) {
        m_pNeedPiece->setString(text);
        m_pNeedPiece->setVisible(true);
    }
}

// Asks the server to compose from this stack, despite the handler's name. The request carries the
// stack's template id, not its uid, and the waiting message goes up before it is sent.
void QX_LayerItemUnionUnit::onSoldClick(kite::Object*) {
    QX_ItemData* stack = uid_ != 0 ? QX_ItemMgr::getInstance()->getItemDataByUID(uid_) : nullptr;
    if (stack == nullptr) return;
    QX_Message::sharedQX_Message()->showMessage("", kComposeWaitSeconds);
    QX_ItemMgr::senditem_compound(stack->getItemID());
}

// Opens the details of the product rather than of the piece. The panel is added to the running
// scene, not to the cell, so it is not tied to the cell's position or lifetime.
void QX_LayerItemUnionUnit::onCheckClick(kite::Object*) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* stack = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    QX_ItemTemplate* tmpl = stack != nullptr ? items->getItemTemplateByID(stack->getItemID()) : nullptr;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (tmpl == nullptr || scene == nullptr) return;
    kite::Node* detail = nullptr;
    if (tmpl->getItemType() == kPetPieceType)
        detail = QX_LayerPetDetail::create(static_cast<int>(tmpl->getComposeItemID()), 1);
    else
        detail = QX_LayerItemDetail::createByType(tmpl->getComposeItemID());
    if (detail != nullptr) scene->addChild(detail, kDetailZ);
}
