/*
 * Keeps one compose slot's widgets in step with the material put into it. setTID(), setUID() and
 * clear() change the stored ids and then call reset(), which draws the slot as filled when the uid
 * is not 0 and as empty otherwise. The kind picks the pet or the item manager for drawing and for
 * the getters. setKind() and bind() do not redraw, so they have to come before the call that
 * should show their effect.
 */
#include "ComposeUint.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

namespace {
// Shared by all slots and taken once, since setActivated(false) darkens the icon and a later
// reading could return the dark colour.
bool normalKnown = false;
kite::Color3B normalColour;
}  // namespace

void ComposeUint::bind(kite::TtfLabel* name, kite::Sprite* icon, kite::Sprite* frame, kite::Node* background) {
    name_ = name;
    icon_ = icon;
    frame_ = frame;
    background_ = background;
}

// Drops the widgets but keeps the ids and the kind, so a later bind() and reset() can draw the
// same material again.
void ComposeUint::releaseAll() {
    name_ = nullptr;
    icon_ = nullptr;
    frame_ = nullptr;
    background_ = nullptr;
}

// The uid wins over the template: with both set the material is drawn, and setUID(0) brings the
// slot back to its template.
void ComposeUint::reset() {
    if (icon_ && !normalKnown) {
        normalColour = icon_->color();
        normalKnown = true;
    }
    if (uid_ != 0) {
        if (kind_ == 1 && QX_PetMgr::getInstance()->getPetDataByUID(uid_) != nullptr)
            NSGameHelper::setMonsterIconDetailByUid(uid_, icon_.get(), name_.get(), frame_.get(), false);
        else if (kind_ == 2 && QX_ItemMgr::getInstance()->getItemDataByUID(uid_) != nullptr)
            NSGameHelper::setItemIconDetailByUid(uid_, icon_.get(), name_.get(), frame_.get(), false);
        setActivated(true);
        return;
    }
    if (frame_) frame_->removeAllChildren();
    if (tid_ != 0) {
        if (kind_ == 1 && QX_PetMgr::getInstance()->getPetTemplateByID(tid_) != nullptr)
            NSGameHelper::setMonsterIconDetailByTid(tid_, 0, icon_.get(), name_.get(), frame_.get(), false);
        else if (kind_ == 2 && QX_ItemMgr::getInstance()->getItemTemplateByID(tid_) != nullptr)
            NSGameHelper::setItemIconDetailByTid(tid_, 0, icon_.get(), name_.get(), frame_.get(), false);
    } else if (name_) {
        name_->setString("");
    }
    // Comes last so that the empty look is laid over whatever the template drawing put on the
    // icon, name and frame.
    setActivated(false);
}

void ComposeUint::setActivated(bool activated) {
    activated_ = activated;
    if (activated) {
        if (icon_) {
            icon_->setColor(normalKnown ? normalColour : icon_->color());
            icon_->setVisible(true);
        }
        NSGameHelper::setShown(name_, true);
        NSGameHelper::setShown(background_, true);
        return;
    }
    if (frame_) NSGameHelper::setHeadFrame(frame_.get(), 1, 1, 0, false);
    if (icon_) {
        icon_->setColor(kite::Color3B(68, 68, 68));
        icon_->setVisible(false);
    }
    NSGameHelper::setShown(name_, false);
    NSGameHelper::setShown(background_, false);
}

void ComposeUint::setTID(unsigned short templateId) {
    tid_ = templateId;
    reset();
}

void ComposeUint::setUID(unsigned long long uid) {
    uid_ = uid;
    reset();
}

// Both ids are zeroed before the single redraw, and the kind stays as it was.
void ComposeUint::clear() {
    tid_ = 0;
    uid_ = 0;
    reset();
}

// Kind 1 is looked up as a pet and any other kind as an item, here and in the two getters below.
unsigned char ComposeUint::getItemRank() const {
    if (uid_ == 0) return 0;
    if (kind_ == 1) {
        QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(uid_);
        return pet != nullptr ? static_cast<unsigned char>(pet->getPetQuallity()) : 0;
    }
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    return item != nullptr ? item->getItemRank() : 0;
}

unsigned short ComposeUint::getMaterialTID() const {
    if (uid_ == 0) return 0;
    if (kind_ == 1) {
        QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(uid_);
        return pet != nullptr ? pet->getPetTypeID() : 0;
    }
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    return item != nullptr ? item->getItemID() : 0;
}

unsigned char ComposeUint::getMaterialStar() const {
    if (uid_ == 0) return 0;
    if (kind_ == 1) return QX_PetMgr::getInstance()->getPetTemplateStarByUID(uid_);
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    // An item's star is held by its template, so this takes two lookups, uid to item and item to
    // template, and either one may find nothing.
    QX_ItemTemplate* tmpl = item != nullptr ? QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID()) : nullptr;
    return tmpl != nullptr ? tmpl->getItemStar() : 0;
}
