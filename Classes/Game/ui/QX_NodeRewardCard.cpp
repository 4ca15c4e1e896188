/*
 * Draws two reward views from layout files: a card for an item or a pet with name, rank and level,
 * and a unit for an item with its count. Each loads its layout in init, where the declaration
 * binds named nodes to members, then keeps only plain ids and numbers and looks the template up
 * again on each redraw. A card is filled by setDetail, which stores the values and redraws; a unit
 * takes its values in init and redraws there.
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

bool g_sizeMeasured = false;
kite::Size g_nodeSize;

void setCardText(kite::TtfLabel* label, const char* name, unsigned short rank, unsigned int level, unsigned char star) {
    if (label == nullptr) return;
    char buf[256];
    // Only the last digit of the rank is shown: rank 23 at level 40 reads +3 and 40 on the line
    // under the name. Text beyond 255 bytes is cut off by snprintf.
    std::snprintf(buf, sizeof buf, "%s\n品阶:+%d  等级:%d", name ? name : "", rank % 10, static_cast<int>(level));
    label->setString(buf);
    NSGameHelper::setColorByStar(label, star);
}

}  // namespace

const kite::LayoutDeclaration& QX_NodeRewardCard::declaration() {
    // Built on the first call and kept until the program ends, so layoutDeclaration() can hand out
    // its address.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeRewardCard>()
                                                    .member("m_pNodeSize", &QX_NodeRewardCard::m_pNodeSize)
                                                    .member("m_pNodeItem", &QX_NodeRewardCard::m_pNodeItem)
                                                    .member("m_pNodePet", &QX_NodeRewardCard::m_pNodePet)
                                                    .member("m_pText", &QX_NodeRewardCard::m_pText)
                                                    .build();
    return decl;
}

const kite::LayoutDeclaration* QX_NodeRewardCard::layoutDeclaration() const { return &declaration(); }

bool QX_NodeRewardCard::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Taken from a node of the layout, so the card's size is set there; without that node size_
    // keeps its earlier value.
    if (m_pNodeSize) size_ = m_pNodeSize->contentSize();
    return true;
}

QX_NodeRewardCard* QX_NodeRewardCard::create(QX_RewardDataDetail* detail) {
    if (detail == nullptr) return nullptr;
    QX_NodeRewardCard* card = create();
    if (card) card->setDetail(detail->getKind(), detail->getTemplateID(), detail->getRank(), detail->getLevel());
    return card;
}

kite::Size QX_NodeRewardCard::getNodeSize() {
    // The size is measured on one probe card and then shared. The flag is set only after a probe
    // was made, so a failed try returns an empty size and the next call tries again.
    if (!g_sizeMeasured) {
        QX_NodeRewardCard* probe = create();
        if (probe == nullptr) return kite::Size();
        g_nodeSize = probe->getSize();
        g_sizeMeasured = true;
        // Clearing the flag is enough, since g_nodeSize is measured anew before it is next
        // returned.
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

void QX_NodeRewardCard::onResetWnd() {
    // Kind 1 is drawn as an item and kind 2 as a pet; any other kind leaves the card as it is.
    if (kind_ == 1) {
        updateItem();
    } else if (kind_ == 2) {
        updatePet();
    }
}

void QX_NodeRewardCard::updatePet() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // Asked before the lookup because tmpl is used below without a test of its own. An unknown id
    // leaves the picture and text as they were.
    if (!mgr->hasPetTemplate(templateId_)) return;
    QX_PetTemplate* tmpl = mgr->getPetTemplateByID(templateId_);
    if (m_pNodePet) {
        // Emptied first, so a second setDetail replaces the picture and does not stack another on
        // top of it.
        m_pNodePet->removeAllChildren();
        if (QX_NodePetCard* card = QX_NodePetCard::create(templateId_, rank_)) m_pNodePet->addChild(card);
    }
    // The name follows the pet's shape, which is derived from the full rank, while the text shows
    // only the rank's last digit.
    setCardText(m_pText, tmpl->getPetNameByShape(NSGameHelper::getShapeTypeByRank(rank_)), rank_, level_,
                tmpl->getPetStar());
}

void QX_NodeRewardCard::updateItem() {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    // An unknown item id leaves the card unchanged, as with pets.
    if (tmpl == nullptr) return;
    if (m_pNodeItem) {
        m_pNodeItem->removeAllChildren();
        if (QX_NodeItemIcon* icon = QX_NodeItemIcon::create(templateId_, rank_)) m_pNodeItem->addChild(icon);
    }
    setCardText(m_pText, tmpl->getItemName(), rank_, level_, tmpl->getItemStar());
}

// ---- QX_NodeRewardUnit

const kite::LayoutDeclaration& QX_NodeRewardUnit::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeRewardUnit>()
                                                    .member("m_pItemFrame", &QX_NodeRewardUnit::m_pItemFrame)
                                                    .member("m_pItemIcon", &QX_NodeRewardUnit::m_pItemIcon)
                                                    .member("m_pItemName", &QX_NodeRewardUnit::m_pItemName)
                                                    .member("scroller", &QX_NodeRewardUnit::scroller)
                                                    .build();
    return decl;
}

const kite::LayoutDeclaration* QX_NodeRewardUnit::layoutDeclaration() const { return &declaration(); }

QX_NodeRewardUnit* QX_NodeRewardUnit::create(unsigned short templateId, unsigned short count) {
    QX_NodeRewardUnit* unit = new QX_NodeRewardUnit();
    if (!unit->init(templateId, count)) {
        delete unit;
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

bool QX_NodeRewardUnit::init(unsigned short templateId, unsigned short count) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Lets touches pass through the scroller, so nodes beneath it, such as a surrounding list, can
    // still react to them.
    if (scroller) scroller->setSwallowsTouches(false);
    templateId_ = templateId;
    count_ = count;
    // An id without a template fails the init, so create returns null and no blank unit appears.
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(templateId) == nullptr) return false;
    onResetWnd();
    return true;
}

void QX_NodeRewardUnit::onResetWnd() {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    if (tmpl == nullptr) return;
    if (m_pItemName) {
        char buf[256];
        // A count of 0 or 1 shows the bare name; a count of 5 adds " X5" to it.
        if (count_ < 2) {
            std::snprintf(buf, sizeof buf, "%s", tmpl->getItemName());
        } else {
            std::snprintf(buf, sizeof buf, "%s X%d", tmpl->getItemName(), static_cast<int>(count_));
        }
        m_pItemName->setString(buf);
        NSGameHelper::setColorByStar(m_pItemName, tmpl->getItemStar());
    }
    NSGameHelper::setSpriteFrame(m_pItemIcon, tmpl->getItemIcon());
    NSGameHelper::setHeadFrame(m_pItemFrame, tmpl->getItemStar(), 1, 0, true);
}
