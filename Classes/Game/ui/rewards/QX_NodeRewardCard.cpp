/*
 * Shows one reward, an item or a pet, as a picture with a text of name, rank and level. setDetail
 * stores the values and redraws through onResetWnd, which picks the update by kind; that update
 * replaces the child of its holder and rewrites the shared text. The card size is measured once on
 * a probe card and kept for the whole program until the singletons are reset.
 */
#include "QX_NodeRewardCard.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_NodeItemIcon.h"
#include "QX_NodePetCard.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RewardDataDetail.h"
#include "kite/base/Singletons.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Layer.h"

namespace {

// g_nodeSize counts only while this flag is true.
bool g_sizeMeasured = false;
kite::Size g_nodeSize;

void setCardText(kite::TtfLabel* label, const char* name, unsigned short rank, unsigned int level, unsigned char star) {
    if (label == nullptr) return;
    char buf[256];
    // Only the last digit of the rank is shown: rank 23 reads "+3". updatePet picks the name's
    // form from the whole rank.
    std::snprintf(buf, sizeof buf, "%s\n品阶:+%d  等级:%d", name ? name : "", rank % 10, static_cast<int>(level));
    label->setString(buf);
    NSGameHelper::setColorByStar(label, star);
}

}  // namespace

const kite::LayoutDeclaration& QX_NodeRewardCard::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeRewardCard>()
                                                    .member("m_pNodeSize", &QX_NodeRewardCard::m_pNodeSize)
                                                    .member("m_pNodeItem", &QX_NodeRewardCard::m_pNodeItem)
                                                    .member("m_pNodePet", &QX_NodeRewardCard::m_pNodePet)
                                                    .member("m_pText", &QX_NodeRewardCard::m_pText)
                                                    .build();
    return decl;
}

bool QX_NodeRewardCard::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize) size_ = m_pNodeSize->contentSize();
    return true;
}

QX_NodeRewardCard* QX_NodeRewardCard::create(QX_RewardDataDetail* detail) {
    if (detail == nullptr) return nullptr;
    QX_NodeRewardCard* card = create();
    // The values are taken out of the detail here; the card is not given the pointer.
    if (card) card->setDetail(detail->getKind(), detail->getTemplateID(), detail->getRank(), detail->getLevel());
    return card;
}

kite::Size QX_NodeRewardCard::getNodeSize() {
    if (!g_sizeMeasured) {
        QX_NodeRewardCard* probe = create();
        // The flag is still false here, so a failed probe is not remembered and the next call
        // measures again.
        if (probe == nullptr) return kite::Size();
        g_nodeSize = probe->getSize();
        g_sizeMeasured = true;
        // The reset clears just the flag; the next call then overwrites the size and registers
        // again.
        kite::Singletons::registerReset("QX_NodeRewardCard", [] { g_sizeMeasured = false; });
    }
    return g_nodeSize;
}

void QX_NodeRewardCard::setDetail(unsigned short kind, unsigned short templateId, unsigned short rank,
                                  unsigned int level) {
    kind_ = kind;
    templateId_ = templateId;
    rank_ = rank;
    level_ = level;
    onResetWnd();
}

// Kinds other than 1 and 2 leave the card as it is.
void QX_NodeRewardCard::onResetWnd() {
    if (kind_ == 1) {
        updateItem();
    } else if (kind_ == 2) {
        updatePet();
    }
}

void QX_NodeRewardCard::updatePet() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // An unknown template returns before the holder is emptied, so the earlier content stays.
    if (!mgr->hasPetTemplate(templateId_)) return;
    QX_PetTemplate* tmpl = mgr->getPetTemplateByID(templateId_);
    if (m_pNodePet) {
        // Emptying the holder first keeps repeated redraws from stacking cards.
        m_pNodePet->removeAllChildren();
        if (QX_NodePetCard* card = QX_NodePetCard::create(templateId_, rank_)) m_pNodePet->addChild(card);
    }
    setCardText(m_pText, tmpl->getPetNameByShape(NSGameHelper::getShapeTypeByRank(rank_)), rank_, level_,
                tmpl->getPetStar());
}

void QX_NodeRewardCard::updateItem() {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    if (tmpl == nullptr) return;
    if (m_pNodeItem) {
        m_pNodeItem->removeAllChildren();
        // If no icon can be made the holder stays empty, but the text below is still written.
        if (QX_NodeItemIcon* icon = QX_NodeItemIcon::create(templateId_, rank_)) m_pNodeItem->addChild(icon);
    }
    setCardText(m_pText, tmpl->getItemName(), rank_, level_, tmpl->getItemStar());
}
