/*
 * Both ways of showing a record, the first load and a later refill, end in the same redraw,
 * onResetWnd, which looks the record and its template up and writes stars, name and icon. loadRow
 * snapshots the layout before the first redraw, and refill puts that snapshot back before the next
 * one, so nothing of the previous record stays behind. The icon object lives across redraws in
 * icon_, and iconShown_ tells refill whether the redraw got as far as the icon. A press travels
 * the other way, from reportSelected up to the picker among the row's ancestors.
 */
#include "QX_NodeSelect.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_NodeItem.h"
#include "QX_NodeItemsSelect.h"
#include "QX_NodeMonsterSelect.h"
#include "QX_NodePet.h"
#include "QX_NodeSelectDelegate.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"

QX_NodeSelect* QX_NodeSelect::create(unsigned short type, unsigned long long uid, bool bindTutorial) {
    if (type == kPetRow) return QX_NodeMonsterSelect::create(uid, kPetRow, bindTutorial);
    if (type == kItemRow) return QX_NodeItemsSelect::create(uid, kItemRow, bindTutorial);
    QX_LOG("QX_NodeSelect::create: no row of type %u", static_cast<unsigned int>(type));
    return nullptr;
}

// Each call builds a whole row for uid 0, so a caller that needs the size often should keep it.
// The type is checked first because create would log an unknown one.
kite::Size QX_NodeSelect::getUintSize(unsigned short type) {
    if (type != kItemRow && type != kPetRow) return kite::Size();
    kite::RefPtr<QX_NodeSelect> probe(create(type, 0, false));
    return probe ? probe->getNodeSize() : kite::Size();
}

bool QX_NodeSelect::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // The member is noted before the choice is looked at, so canRefill knows of it even in a row
    // that refused to bind it.
    if (NSGameHelper::isTutorialMember(memberName)) {
        offeredTutorial_ = true;
        if (!bindTutorial_) return false;
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

// Members are bound only while the layout is read, so a row cannot change its choice later. A row
// made with false that met a tutorial member refuses true; one that met none takes either.
bool QX_NodeSelect::canRefill(bool bindTutorial) const {
    return firstState_.isTaken() && (!offeredTutorial_ || bindTutorial == bindTutorial_);
}

void QX_NodeSelect::refill(unsigned long long uid) {
    if (!firstState_.isTaken()) {
        QX_LOG("QX_NodeSelect: the row cannot show %llu, it keeps its record", uid);
        return;
    }
    // This has to precede the redraw: onResetWnd returns early for a missing record and would
    // otherwise leave the old name and stars standing.
    firstState_.restore({icon_.get()});
    uid_ = uid;
    inputed_ = false;
    // Cleared so that after the redraw it speaks for the new record alone; a stale true would keep
    // the former pet's or item's icon on the row.
    iconShown_ = false;
    onResetWnd();
    // A record the row cannot show leaves it as the layout was read: no icon.
    if (!iconShown_ && icon_ && icon_->parent() != nullptr) icon_->removeFromParent();
}

bool QX_NodeSelect::loadRow(const char* layoutFile, unsigned long long uid, unsigned short type) {
    kite::Node* root = loadResource(layoutFile);
    if (root == nullptr) return false;
    uid_ = uid;
    type_ = type;
    if (size_ != nullptr) nodeSize_ = size_->contentSize();
    size_ = nullptr;  // only its size is kept
    addChild(root);
    // Taken before the first redraw, or the snapshot would hold this record's name and stars
    // instead of the layout's own state.
    firstState_.capture(root, {iconPos_});
    onResetWnd();
    return true;
}

// In both branches a missing record or template returns before anything is written, so a plain
// redraw changes nothing in that case.
void QX_NodeSelect::onResetWnd() {
    if (type_ == kPetRow) {
        QX_PetMgr* pets = QX_PetMgr::getInstance();
        QX_PetData* pet = pets->isPetExist(uid_) ? pets->getPetDataByUID(uid_) : nullptr;
        QX_PetTemplate* tmpl = pet != nullptr && pets->hasPetTemplate(pet->getPetTypeID()) ? pets->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
        if (tmpl == nullptr) return;
        const unsigned char star = tmpl->getPetStar();
        setStar(star);
        const char* name = tmpl->getPetName(NSGameHelper::getShapeTypeByRank(pet->getPetQuallity()));
        char text[256];
        // Quality 23 gives the name with "+3", quality 20 the bare name. A text longer than the
        // buffer is cut at 255 characters.
        if (pet->getPetQuallity() % 10 != 0)
            std::snprintf(text, sizeof(text), "%s+%d", name, static_cast<int>(pet->getPetQuallity() % 10));
        else
            std::snprintf(text, sizeof(text), "%s", name);
        NSGameHelper::setText(name_, text);
        if (iconPos_ != nullptr) {
            auto* kept = dynamic_cast<QX_NodePet*>(icon_.get());
            // The kept icon is reused only if it is a pet icon, still hangs in the holder and
            // accepts the new uid. Otherwise a new one takes its place and the holder is emptied
            // first.
            if (kept == nullptr || kept->parent() != iconPos_ || !kept->refill(uid_, true)) {
                icon_ = QX_NodePet::createRefillable(uid_, true);
                iconPos_->removeAllChildren();
                if (icon_) iconPos_->addChild(icon_.get());
            }
            QX_NodeSnapshot::keepOnly(iconPos_, icon_.get());
            iconShown_ = true;
        }
        NSGameHelper::setQualityColor(name_, star);
        return;
    }
    if (type_ != kItemRow) return;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemData* item = items->getItemDataByUID(uid_);
    QX_ItemTemplate* tmpl = item != nullptr ? items->getItemTemplateByID(item->getItemID()) : nullptr;
    if (tmpl == nullptr) return;
    const unsigned char star = tmpl->getItemStar();
    setStar(star);
    char text[256];
    std::snprintf(text, sizeof(text), "%s+%d", tmpl->getItemName(), static_cast<int>(item->getItemRank()));
    NSGameHelper::setText(name_, text);
    if (iconPos_ != nullptr) {
        auto* kept = dynamic_cast<QX_NodeItem*>(icon_.get());
        if (kept == nullptr || kept->parent() != iconPos_ || !kept->refill(uid_)) {
            // kept is reassigned as well as icon_, so that the click setting below reaches a new
            // icon and a reused one alike.
            kept = QX_NodeItem::createRefillable(uid_, false);
            icon_ = kept;
            iconPos_->removeAllChildren();
            if (kept != nullptr) iconPos_->addChild(kept);
        }
        if (kept != nullptr) kept->setOnClickEnable(false);
        QX_NodeSnapshot::keepOnly(iconPos_, icon_.get());
        iconShown_ = true;
    }
    NSGameHelper::setQualityColor(name_, star);
}

// The tutorial call comes before the search for a picker, so it is made even when no picker is
// found. Nothing of the row is used after the picker's callback returns.
void QX_NodeSelect::reportSelected() {
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    if (QX_NodeSelectDelegate* picker = NSGameHelper::findAncestor<QX_NodeSelectDelegate>(this)) {
        if (inputed_)
            picker->onInputedNodeSelected(uid_, type_);
        else
            picker->onNodeSelected(uid_, type_);
        return;
    }
    QX_LOG("QX_NodeSelect: no picker above the row");
}

// With n = 3 the indexes 0 to 2 are shown and 3 to 6 hidden; an n above seven shows all of them.
void QX_NodeSelect::setStar(int n) {
    for (int i = 0; i < kStars; ++i)
        NSGameHelper::setShown(getStar(i), n >= 0 && i < n);
}

// The loop ends at the first other child instead of skipping it: with menu, menu, label, menu only
// the first two change.
void QX_NodeSelect::setMenuVisable(bool visible) {
    if (menus_ == nullptr) return;
    for (kite::Node* child : menus_->children()) {
        if (dynamic_cast<kite::Menu*>(child) == nullptr) break;
        child->setVisible(visible);
    }
}

void QX_NodeSelect::setButtonVisable(bool visible) {
    if (buttons_ == nullptr) return;
    for (kite::Node* child : buttons_->children()) {
        if (dynamic_cast<kite::ControlButton*>(child) == nullptr) break;
        child->setVisible(visible);
    }
}

// A missing menus node reaches setShown as null, so that helper must go on accepting null.
void QX_NodeSelect::setMenuVisableByTag(bool visible, int tag) {
    NSGameHelper::setShown(menus_ != nullptr ? menus_->childByTag(tag) : nullptr, visible);
}

void QX_NodeSelect::setButtonVisableByTag(bool visible, int tag) {
    NSGameHelper::setShown(buttons_ != nullptr ? buttons_->childByTag(tag) : nullptr, visible);
}

void QX_NodeSelect::setButtonEnableByTag(bool enabled, int tag) {
    // The cast also turns a tagged child of another class into null, which setEnabled then
    // receives.
    kite::ControlButton* button = buttons_ != nullptr ? dynamic_cast<kite::ControlButton*>(buttons_->childByTag(tag)) : nullptr;
    NSGameHelper::setEnabled(button, enabled);
}

void QX_NodeSelect::setMenuText(const char* text) {
    NSGameHelper::setText(menuText_, text);
}

void QX_NodeSelect::setButtonEnabled(bool enabled) {
    NSGameHelper::setEnabled(button_, enabled);
}

void QX_NodeSelect::setButtonHighlighted(bool highlighted) {
    // This call goes straight to the button and not through a helper, hence the check here for a
    // layout that binds none.
    if (button_ != nullptr) button_->setHighlighted(highlighted);
}
