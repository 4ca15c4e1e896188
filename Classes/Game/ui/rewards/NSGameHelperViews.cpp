/*
 * Fills sprites and labels passed in by the caller with the picture, name and frames of a pet, an
 * item or the player's head. The by-uid functions find the owned object and hand its template id
 * and rank to their by-tid twin, which does the drawing. For icons the by-uid function then adds
 * the rank suffix itself, by reading the label's text back. Lookups come before the setters, so a
 * false return leaves the nodes as they were.
 */
#include "NSGameHelperViews.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_CardPropertyMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"

namespace NSGameHelper {

namespace {

// setRoleIcon loads this sheet before it shows a title's card frame.
const char* const kGlobalSheet = "global.plist";

// setColorByStar takes a node, so the label is cast at run time; an object that is no node would
// arrive there as null.
void colourLabel(kite::TextLabel* label, unsigned char star) {
    if (label) setColorByStar(dynamic_cast<kite::Node*>(label), star);
}

// Only the last digit of the rank shows: rank 23 gives "+3", rank 20 gives no suffix. A null name
// counts as empty text.
std::string withRankSuffix(const char* name, int rank) {
    std::string text = name ? name : "";
    if (rank % 10 != 0) text += "+" + std::to_string(rank % 10);
    return text;
}

// Owned pets without a log line for a missing one.
QX_PetData* findPet(unsigned long long uid) { return QX_PetMgr::getInstance()->find(uid); }

// Asks hasPetTemplate first, so getPetTemplateByID is reached only for an id the manager knows;
// any other id gives null.
QX_PetTemplate* findPetTemplate(unsigned short tid) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return mgr->hasPetTemplate(tid) ? mgr->getPetTemplateByID(tid) : nullptr;
}

}  // namespace

// The rank's form picks the picture and the name, while the star picks the quality frame and the
// name's colour. Rank 23 shows form 3 with "+3" after that form's name.
bool setMonsterCardDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* card, kite::TextLabel* name,
                               kite::Sprite* quality, kite::Sprite* rankFrame) {
    QX_PetTemplate* tmpl = findPetTemplate(tid);
    if (tmpl == nullptr) return false;
    int form = getShapeTypeByRank(rank);
    unsigned char star = tmpl->getPetStar();
    setSpriteFrame(card, tmpl->getPetCardByShape(form));
    setQualityFrameByStar(quality, star);
    setRankFrame(rankFrame, star, rank);
    setText(name, withRankSuffix(tmpl->getPetNameByShape(form), rank));
    colourLabel(name, star);
    return true;
}

// The pet's quality value is passed on as the rank. False means either that no such pet is owned
// or that its template is unknown.
bool setMonsterCardDetailByUid(unsigned long long uid, kite::Sprite* card, kite::TextLabel* name,
                               kite::Sprite* quality, kite::Sprite* rankFrame) {
    QX_PetData* pet = findPet(uid);
    if (pet == nullptr) return false;
    return setMonsterCardDetailByTid(pet->getPetTypeID(), pet->getPetQuallity(), card, name, quality, rankFrame);
}

// Items have no forms, so the rank reaches only the rank frame; the name is written without suffix
// or star colour.
bool setItemCardDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* card, kite::TextLabel* name,
                            kite::Sprite* quality, kite::Sprite* rankFrame) {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(tid);
    if (tmpl == nullptr) return false;
    setSpriteFrame(card, tmpl->getItemIcon());
    setQualityFrameByStar(quality, tmpl->getItemStar());
    setRankFrame(rankFrame, tmpl->getItemStar(), rank);
    setText(name, tmpl->getItemName());
    return true;
}

// Adds nothing after the by-tid call, so an owned item's card carries the plain template name.
bool setItemCardDetailByUid(unsigned long long uid, kite::Sprite* card, kite::TextLabel* name,
                            kite::Sprite* quality, kite::Sprite* rankFrame) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid);
    if (item == nullptr) return false;
    return setItemCardDetailByTid(item->getItemID(), item->getItemRank(), card, name, quality, rankFrame);
}

// Leaves the suffix off, so that the by-uid twin can append it exactly once.
bool setMonsterIconDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* icon, kite::TextLabel* name,
                               kite::Sprite* frame, bool circle) {
    QX_PetTemplate* tmpl = findPetTemplate(tid);
    if (tmpl == nullptr) return false;
    int form = getShapeTypeByRank(rank);
    setSpriteFrame(icon, tmpl->getPetFaceByShape(form));
    setText(name, tmpl->getPetNameByShape(form));
    colourLabel(name, tmpl->getPetStar());
    if (frame) setHeadFrame(frame, tmpl->getPetStar(), 0, rank, circle);
    return true;
}

bool setMonsterIconDetailByUid(unsigned long long uid, kite::Sprite* icon, kite::TextLabel* name,
                               kite::Sprite* frame, bool circle) {
    QX_PetData* pet = findPet(uid);
    if (pet == nullptr) return false;
    int rank = pet->getPetQuallity();
    if (!setMonsterIconDetailByTid(pet->getPetTypeID(), static_cast<unsigned short>(rank), icon, name, frame, circle))
        return false;
    // Must follow the by-tid call, which has just written the name of the right form. Reading it
    // back saves a second template lookup: rank 12 turns that name into the name plus "+2". The
    // null test is needed because the label is dereferenced here.
    if (rank % 10 != 0 && name) setText(name, withRankSuffix(name->string(), rank));
    return true;
}

bool setItemIconDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* icon, kite::TextLabel* name,
                            kite::Sprite* frame, bool circle) {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(tid);
    if (tmpl == nullptr) return false;
    if (icon) {
        setSpriteFrame(icon, tmpl->getItemIcon());
        // An icon may be filled more than once, so the old glow has to go before a new one is
        // added, or the effects would pile up. This drops every child of the icon, including those
        // put there by other code.
        icon->removeAllChildren();
        kite::Node* glow = QX_CardPropertyMgr::creatEffectByRank(rank);
        if (glow) icon->addChild(glow);
    }
    setText(name, tmpl->getItemName());
    colourLabel(name, tmpl->getItemStar());
    if (frame) setHeadFrame(frame, tmpl->getItemStar(), 1, rank, circle);
    return true;
}

bool setItemIconDetailByUid(unsigned long long uid, kite::Sprite* icon, kite::TextLabel* name, kite::Sprite* frame,
                            bool circle) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid);
    if (item == nullptr) return false;
    int rank = item->getItemRank();
    if (!setItemIconDetailByTid(item->getItemID(), static_cast<unsigned short>(rank), icon, name, frame, circle))
        return false;
    // Same read-back as for pets: the plain name is already in the label, and only a rank that
    // doesn't end in 0 changes it.
    if (rank % 10 != 0 && name) setText(name, withRankSuffix(name->string(), rank));
    return true;
}

// Head id 20000123 splits into form 2 and template 123; 40000001 would be form 4 and is refused.
// The title is consulted only for head id 0, so a bad head id doesn't fall back to the title's
// picture.
bool setRoleIcon(kite::Sprite* sprite, bool male, unsigned int headId, unsigned char titleId) {
    if (sprite == nullptr) return false;
    if (headId != 0) {
        unsigned int tid = headId % 10000000u;
        int form = static_cast<int>(headId / 10000000u);
        // A form outside 1-3 names no pet picture: it counts as no template (not as form 1).
        const bool knownForm = form >= 1 && form <= 3;
        // The remainder can be as large as 9999999, more than an unsigned short holds. Without the
        // range test, 65537 would wrap to 1 and show another pet's face.
        QX_PetTemplate* tmpl = knownForm && tid <= 65535u ? findPetTemplate(static_cast<unsigned short>(tid)) : nullptr;
        if (tmpl == nullptr) {
            QX_LOG("玩家自定义头像获取ID错误 %d", static_cast<int>(headId));
            return false;
        }
        setSpriteFrame(sprite, tmpl->getPetFaceByShape(form));
        return true;
    }
    QX_TitleTemplete* title = QX_TitleMgr::getInstance()->getTitleByID(titleId);
    if (title == nullptr) return false;
    // The sheet goes into the cache before the lookup, so that a title frame stored in it can be
    // found by name.
    kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlobalSheet);
    showFrameOrImage(sprite, male ? title->getMCardFrame() : title->getFCardFrame());
    return true;
}

}  // namespace NSGameHelper
