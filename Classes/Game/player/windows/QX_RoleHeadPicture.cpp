/*
 * Puts a player's head on a sprite: the pet form named by the head id, or else the card frame of
 * the player's title. templateOf checks and splits the id, and show falls back step by step,
 * returning true only once a frame has been set.
 */
#include "QX_RoleHeadPicture.h"

#include <string>

#include "NSGameHelper.h"
#include "QX_Log.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

const char kGlobalSheet[] = "global.plist";

// The whole image on the sprite; false when it does not load.
bool showImage(kite::Sprite* sprite, const std::string& file) {
    kite::SpriteFrame* frame = NSGameHelper::createSpriteFrame(file.c_str());
    if (frame == nullptr) return false;
    sprite->setDisplayFrame(frame);
    return true;
}

}  // namespace

QX_PetTemplate* QX_RoleHeadPicture::templateOf(unsigned int headId) {
    if (headId == 0) return nullptr;
    // 20001234 splits into form 2 and type 1234.
    const unsigned int form = headId / kShapeFactor;
    const unsigned int typeId = headId % kShapeFactor;
    // The type is checked before the casts below, which would otherwise turn 65537 into 1.
    if (form < 1 || form > 3 || typeId > 65535u) return nullptr;
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    if (!pets->hasPetTemplate(static_cast<unsigned short>(typeId))) return nullptr;
    return pets->getPetTemplateByID(static_cast<unsigned short>(typeId));
}

bool QX_RoleHeadPicture::show(kite::Sprite* sprite, unsigned int headId, unsigned char sex, unsigned char titleId,
                              bool logUnknown) {
    if (sprite == nullptr) return false;
    kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
    // Loaded before the lookup by name further down, which searches this cache.
    frames->addSpriteFramesWithFile(kGlobalSheet);
    QX_TitleTemplete* title = QX_TitleMgr::getInstance()->getTitleByID(titleId);
    // Sex 1 takes the M frame and any other value the F frame; without a title the name stays
    // empty.
    const std::string cardFrame = title == nullptr ? std::string() : (sex == 1 ? title->getMCardFrame() : title->getFCardFrame());
    std::string picture;
    bool havePicture = true;
    if (headId != 0) {
        QX_PetTemplate* tmpl = templateOf(headId);
        if (tmpl == nullptr) {
            if (logUnknown) QX_LOG("玩家自定义头像获取ID错误 %d", static_cast<int>(headId));
            havePicture = false;
        } else {
            picture = tmpl->getPetFaceByShape(static_cast<int>(headId / kShapeFactor));
        }
    } else {
        picture = cardFrame;
    }
    // Tried as an image file first. An unknown id or a failed load goes on to the card frame, this
    // time as a name in the frame cache.
    if (havePicture && showImage(sprite, picture)) return true;
    if (cardFrame.empty()) return false;
    kite::SpriteFrame* frame = frames->spriteFrameByName(cardFrame);
    if (frame == nullptr) return false;
    sprite->setDisplayFrame(frame);
    return true;
}
