/*
 * Shows one reward in a popup: its card, its star row and its name with the count. Each static
 * creator goes through make, which constructs the window and runs one of three init methods; these
 * differ only in the layout file they hand to build. build loads the layout, stores the reward and
 * calls onResetWnd, which draws from the stored fields and ends in showStars. The buttons report
 * to a weakly held target given through setTarget, and both the confirm and the once-more button
 * then remove the window.
 */
#include "QX_LayerRewardOne.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemCard.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_NodePetCard.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RewardPopupSupport.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

// The strings are the names used on the layout's side, so renaming a member here must leave its
// string as it is. The function-local static is built on the first call and shared by every later
// window.
const kite::LayoutDeclaration& QX_LayerRewardOne::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerRewardOne>()
            .member("card", &QX_LayerRewardOne::card)
            .member("name", &QX_LayerRewardOne::name)
            .member("m_pNodeStar", &QX_LayerRewardOne::m_pNodeStar)
            .member("star1", &QX_LayerRewardOne::star1)
            .member("star2", &QX_LayerRewardOne::star2)
            .member("star3", &QX_LayerRewardOne::star3)
            .member("star4", &QX_LayerRewardOne::star4)
            .member("star5", &QX_LayerRewardOne::star5)
            .member("star6", &QX_LayerRewardOne::star6)
            .member("star7", &QX_LayerRewardOne::star7)
            .member("m_pNodeRewardNum2", &QX_LayerRewardOne::m_pNodeRewardNum2)
            .member("m_pNodeRewardNum3", &QX_LayerRewardOne::m_pNodeRewardNum3)
            .controlHandler("onCommitClicked", &QX_LayerRewardOne::onCommitClicked)
            .controlHandler("onShareClicked", &QX_LayerRewardOne::onShareClicked)
            .controlHandler("onOnceMoreClicked", &QX_LayerRewardOne::onOnceMoreClicked)
            .build();
    return decl;
}

// The destructor makes the matching call under the same name. The pair also balances when an init
// fails, because make deletes the half-built window and so runs the destructor.
QX_LayerRewardOne::QX_LayerRewardOne() { QX_LayerRoleInfoHeader::setMenuEnable(false, kName); }

QX_LayerRewardOne::~QX_LayerRewardOne() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

// Init is a template argument, so one body serves all three creators; the init methods are
// virtual, and the call through the member pointer still dispatches virtually. A failed init
// yields null. On success the window is autoreleased, so the caller must add it to a parent or
// retain it to keep it.
template <bool (QX_LayerRewardOne::*Init)(unsigned char, unsigned short, unsigned int, unsigned char)>
QX_LayerRewardOne* QX_LayerRewardOne::make(unsigned char kind, unsigned short templateId, unsigned int count,
                                           unsigned char rank) {
    QX_LayerRewardOne* w = new QX_LayerRewardOne();
    if (!(w->*Init)(kind, templateId, count, rank)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

QX_LayerRewardOne* QX_LayerRewardOne::create(unsigned char kind, unsigned short templateId, unsigned int count,
                                             unsigned char rank) {
    return make<&QX_LayerRewardOne::init>(kind, templateId, count, rank);
}

// Picks the effect layout only. The kind still decides which card is drawn, so a pet needs kind 2
// here as well.
QX_LayerRewardOne* QX_LayerRewardOne::createPet(unsigned char kind, unsigned short templateId, unsigned int count,
                                                unsigned char rank) {
    return make<&QX_LayerRewardOne::initPet>(kind, templateId, count, rank);
}

QX_LayerRewardOne* QX_LayerRewardOne::createItem(unsigned char kind, unsigned short templateId, unsigned int count,
                                                 unsigned char rank) {
    return make<&QX_LayerRewardOne::initItem>(kind, templateId, count, rank);
}

bool QX_LayerRewardOne::init(unsigned char kind, unsigned short templateId, unsigned int count, unsigned char rank) {
    return build(kLayoutFile, kind, templateId, count, rank);
}

bool QX_LayerRewardOne::initPet(unsigned char kind, unsigned short templateId, unsigned int count,
                                unsigned char rank) {
    return build(kEffectLayoutFile, kind, templateId, count, rank);
}

bool QX_LayerRewardOne::initItem(unsigned char kind, unsigned short templateId, unsigned int count,
                                 unsigned char rank) {
    return build(kEffectLayoutFile, kind, templateId, count, rank);
}

// Returns false as soon as the base init or the layout fails, before any reward field is stored.
bool QX_LayerRewardOne::build(const char* file, unsigned char kind, unsigned short templateId, unsigned int count,
                              unsigned char rank) {
    if (!QX_ResWindow::init()) return false;
    if (!QX_RewardPopupSupport::addBlockerAndLayout(this, NSGameHelper::createDisableTouchLayer(), file)) return false;
    // The star members are read only after the layout step, which is what binds them; copied
    // earlier, they would all be null.
    kite::Sprite* stars[7] = {star1, star2, star3, star4, star5, star6, star7};
    for (int i = 0; i < 7; ++i) stars_[i] = stars[i];
    // The row's resting x is taken once, before the first showStars moves the row. Later shifts
    // start from this value, so repeated resets do not add up.
    if (m_pNodeStar) starRowX_ = m_pNodeStar->positionX();
    type_ = kind;
    typeId_ = templateId;
    num_ = count;
    rank_ = rank;
    // Must follow the four assignments above, since the drawing reads the reward from the fields
    // and not from parameters.
    onResetWnd();
    return true;
}

void QX_LayerRewardOne::showStars(unsigned char star) {
    // A star above 7 has no member of its own: seven stars, no shift.
    const int shown = star > 7 ? 7 : star;
    for (int i = 0; i < 7; ++i)
        NSGameHelper::setShown(stars_[i], i < shown);
    if (m_pNodeStar) {
        // Half a star's width for each missing star keeps the visible ones centred. With 5 stars
        // and a row 140 wide: (7 - 5) x 0.5 / 7 x 140 = 20 to the right.
        const float shift = (7 - shown) * 0.5f / 7.0f * m_pNodeStar->contentSize().width;
        m_pNodeStar->setPosition(starRowX_ + shift, m_pNodeStar->position().y);
    }
}

// Redraws the whole popup from type_, typeId_, num_ and rank_. The setters only change those
// fields, so a change shows after this runs again. It first hides both count marks and empties the
// card holder, so nothing of an earlier reward remains.
void QX_LayerRewardOne::onResetWnd() {
    char buf[256] = "";
    NSGameHelper::setShown(m_pNodeRewardNum2, false);
    NSGameHelper::setShown(m_pNodeRewardNum3, false);
    if (card) card->removeAllChildren();
    unsigned char star = 0;
    bool known = false;
    if (type_ == 1) {
        if (card) {
            QX_ItemCard* itemCard = QX_ItemCard::create(0, false);
            itemCard->setItemID(typeId_);
            card->addChild(itemCard);
        }
        // An unknown template leaves known false, the text empty and the star at 0.
        if (QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(typeId_)) {
            known = true;
            star = tmpl->getItemStar();
            const char* n = tmpl->getItemName();
            // Rank 10 has to be tested before the general non-zero case, which would otherwise
            // print it as "+10". Rank 3 with count 2 gives the item's name followed by "+3*2".
            if (rank_ == 10) {
                std::snprintf(buf, sizeof buf, "[完美]%s*%u", n, num_);
            } else if (rank_ != 0) {
                std::snprintf(buf, sizeof buf, "%s+%d*%u", n, static_cast<int>(rank_), num_);
            } else {
                std::snprintf(buf, sizeof buf, "%s*%u", n, num_);
            }
        }
    } else if (type_ == 2) {
        if (card) {
            if (QX_NodePetCard* petCard = QX_NodePetCard::create(typeId_, rank_)) card->addChild(petCard);
        }
        QX_PetMgr* mgr = QX_PetMgr::getInstance();
        if (mgr->hasPetTemplate(typeId_)) {
            QX_PetTemplate* tmpl = mgr->getPetTemplateByID(typeId_);
            known = true;
            star = tmpl->getPetStar();
            // The name depends on the form that belongs to the rank, and null is replaced by an
            // empty string because it goes to a %s below.
            const char* n = tmpl->getPetNameByShape(NSGameHelper::getShapeTypeByRank(rank_));
            if (n == nullptr) n = "";
            // Only the last digit of the rank is printed: rank 23 reads "+3", while rank 20 has no
            // plus part.
            if (rank_ % 10 != 0) {
                std::snprintf(buf, sizeof buf, "[%s+%d]*%u", n, rank_ % 10, num_);
            } else {
                std::snprintf(buf, sizeof buf, "[%s]*%u", n, num_);
            }
            if (num_ == 2 && m_pNodeRewardNum2) m_pNodeRewardNum2->setVisible(true);
            if (num_ == 3 && m_pNodeRewardNum3) m_pNodeRewardNum3->setVisible(true);
        }
    } else {
        QX_LOG("unkown type: %d, typeId: %d", static_cast<int>(type_), static_cast<int>(typeId_));
    }
    showStars(star);
    if (name) {
        name->setString(buf);
        // The colour is set only for a template that was found; otherwise the label keeps the
        // colour it has.
        if (known) NSGameHelper::setColorByStar(name, star);
    }
}

// The sound waits for the end of the entry, so building the window alone plays nothing.
void QX_LayerRewardOne::onEnterFinished() {
    QX_ResWindow::onEnterFinished();
    QX_RewardPopupSupport::playSoundEntry(kSoundEntry);
}

void QX_LayerRewardOne::setTarget(kite::Object* target, kite::ObjectHandler confirm, kite::ObjectHandler onceMore) {
    target_ = kite::WeakRef<kite::Object>(target);
    confirm_ = confirm;
    onceMore_ = onceMore;
}

void QX_LayerRewardOne::onCommitClicked(kite::Object*, unsigned int) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    // The strong reference keeps the target alive through its own callback. If the target is
    // already gone or no callback was set, the window is just removed.
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && confirm_) (target.get()->*confirm_)(this);
    removeFromParent(true);
}

void QX_LayerRewardOne::onShareClicked(kite::Object*, unsigned int) {}

// Unlike confirm, this leaves the tutorial step alone. The callback runs before the removal, so it
// still finds the window in its parent.
void QX_LayerRewardOne::onOnceMoreClicked(kite::Object*, unsigned int) {
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && onceMore_) (target.get()->*onceMore_)(this);
    removeFromParent(true);
}
