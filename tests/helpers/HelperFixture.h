// The fixture of the helper tests: a running scene, card properties for stars
// 1 to 3, pet templates with three forms, owned pets and items, and pictures
// the texture cache knows by name.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "EngineFixture.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/testing/EngineTestHooks.h"

// SetUp fills the shared managers and the static helpers add to them, so a test starts with
// templates but without pets or items and adds those it needs. The helpers find things by number
// and create nothing missing: a template comes before its pet or item, and a pet before its place
// in a team.
class HelperTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        for (int star = 1; star <= 3; ++star) {
            std::string s = std::to_string(star);
            // Each star gets names and a colour derived from its number, so a test can tell which
            // property was used: star 2 has "card_frame_2.png" and a head colour with red 20.
            QX_CardProperty* p = new QX_CardProperty(static_cast<unsigned char>(star));
            p->setCardFrame(("card_frame_" + s + ".png").c_str());
            p->setHeadFrameColor(kite::Color3B(static_cast<unsigned char>(star * 10), 0, 0));
            p->setHeadFrames(("pet_head_" + s + ".png").c_str(), ("item_head_" + s + ".png").c_str());
            p->setCircleFrames(("pet_circle_" + s + ".png").c_str(), ("item_circle_" + s + ".png").c_str());
            p->setRankFrames(("rank_a_" + s + ".png").c_str(), ("rank_b_" + s + ".png").c_str(),
                             ("rank_c_" + s + ".png").c_str());
            QX_CardPropertyMgr::getInstance()->addCardProperty(p);
            // The manager keeps the property; this gives up the reference from new. The other
            // helpers hand their objects over in the same way.
            p->release();
            // These eight prefixes must match the names set on the property above, or a sprite
            // would ask for a frame the cache does not have.
            for (const char* f : {"card_frame_", "pet_head_", "item_head_", "pet_circle_", "item_circle_", "rank_a_",
                                  "rank_b_", "rank_c_"})
                frame(f + s + ".png");
        }
        // The glows beside the head of a card that broke through (quality 10 to 19, and 20 on).
        kite::LayoutRegistry::getInstance()->registerLayout(
            kite::LayoutRegistry::layoutFileName(QX_CardPropertyMgr::kBreakthroughGlow), kite::LayoutDocument());
        // An empty document is enough for the layout to be found by name.
        kite::LayoutRegistry::getInstance()->registerLayout(QX_CardPropertyMgr::kSaintGlow, kite::LayoutDocument());
        // Pet templates 1001 (star 1), 1002 (star 2), 1003 (star 3) and the experience card 3.
        for (unsigned short tid : {1001, 1002, 1003, 3}) addTemplate(tid, tid == 3 ? 1 : static_cast<unsigned char>(tid - 1000));
    }

    // Frames are 40 by 40, unlike the pictures below, which are 60 by 80 unless told otherwise.
    static void frame(const std::string& name) {
        kite::EngineTestHooks::addFrame(name, kite::Size(40, 40));
    }
    static void picture(const std::string& name, float w = 60, float h = 80) {
        kite::TextureCache::getInstance()->registerImageSize(name, kite::Size(w, h));
    }
    // Builds a template whose three forms have distinct names and pictures: for 1002, form 3 is
    // "名1002_3" with "face_1002_3.png" and "card_1002_3.png". Both pictures are registered with
    // the texture cache at the default size.
    static void addTemplate(unsigned short tid, unsigned char star) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(tid);
        t->setPetStar(star);
        t->setPetName(("pet" + std::to_string(tid)).c_str());
        for (int form = 1; form <= 3; ++form) {
            std::string f = std::to_string(tid) + "_" + std::to_string(form);
            t->setPetForm(form, ("名" + f).c_str(), ("face_" + f + ".png").c_str(), ("card_" + f + ".png").c_str());
            picture("face_" + f + ".png");
            picture("card_" + f + ".png");
        }
        QX_PetMgr::getInstance()->addPetTemplate(t);
        t->release();
    }
    // The pet refers to its template by tid alone, so tid should be one added by SetUp or by
    // addTemplate.
    static QX_PetData* addPet(unsigned long long uid, unsigned short tid, unsigned short rank = 0,
                              bool homeland = false) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(tid);
        p->setPetQuallity(rank);
        p->setIsHomelandPet(homeland);
        QX_PetMgr::getInstance()->addPetData(p);
        p->release();
        // A borrowed pointer: the reference from new is gone, so it is good only while the manager
        // holds the pet. The item helpers return theirs on the same terms.
        return p;
    }
    static QX_ItemTemplate* addItemTemplate(unsigned short id, unsigned char star, int suit = 0) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, 1, suit);
        t->setItemStar(star);
        t->setItemName(("item" + std::to_string(id)).c_str());
        t->setItemIcon(("icon_" + std::to_string(id) + ".png").c_str());
        // Icons are registered at 50 by 50, so id 7 yields "icon_7.png" in a size of its own.
        picture("icon_" + std::to_string(id) + ".png", 50, 50);
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
        return t;
    }
    static QX_ItemData* addItem(unsigned long long uid, unsigned short id, bool equipment, bool used = false,
                                unsigned short rank = 0, unsigned char pos = 1) {
        QX_ItemData* item = new QX_ItemData(uid, id, pos);
        item->setUsed(used);
        item->setItemRank(rank);
        // Whether the item is equipment is told to the manager only; the helper sets nothing on
        // the item for it.
        QX_ItemMgr::getInstance()->addItemData(item, equipment);
        item->release();
        return item;
    }
    static void putInTeam(int index, unsigned long long uid) {
        // The slot takes whatever the lookup returns, so the pet must already be with the manager
        // under this uid, and index must name an existing slot.
        QX_TeamData::getInstance()->getTeamSlot(index)->pet = QX_PetMgr::getInstance()->getPetDataByUID(uid);
    }
    // The name of the frame a sprite shows (its picture's path for a whole-image frame).
    static std::string shown(kite::Sprite* s) {
        // A sprite without a frame gives an empty string, so a test can compare the result without
        // checking for null.
        kite::SpriteFrame* f = s->displayFrame();
        if (f == nullptr) return "";
        // The frame's own name wins over the texture path, which tells apart frames that share a
        // texture.
        if (!f->name().empty()) return f->name();
        // A whole-image frame has no name, so a pet's face answers with a path such as
        // "face_1002_1.png". Without a texture the result is empty too.
        return f->texture() ? f->texture()->path() : "";
    }
};
