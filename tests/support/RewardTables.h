// Small item and pet tables for the icon, cell and reward popup tests: item
// templates with a type, star, name, icon and fragment flag, pet templates
// with a star and three named forms, owned items and pets. Adding an id twice
// keeps the first record (the managers' rule), so a setup may run repeatedly.
#pragma once

#include <string>

#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/ObjectArray.h"

namespace qxtest {

struct RewardTables {
    static QX_ItemTemplate* item(unsigned short id, unsigned char type, unsigned char star, const char* name,
                                 bool debris = false) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, type);
        t->setItemStar(star);
        t->setItemName(name);
        t->setItemIcon(("icon_" + std::to_string(id) + ".png").c_str());
        t->setIsDebris(debris);
        QX_ItemMgr::getInstance()->addItemTemplate(t);
        t->release();
        return QX_ItemMgr::getInstance()->getItemTemplateByID(id);
    }
    // Forms are named "<name>1", "<name>2", "<name>3".
    static QX_PetTemplate* pet(unsigned short tid, unsigned char star, const std::string& name) {
        if (QX_PetMgr::getInstance()->hasPetTemplate(tid)) return QX_PetMgr::getInstance()->getPetTemplateByID(tid);
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(tid);
        t->setPetStar(star);
        t->setPetName(name.c_str());
        t->setPetAttack(100);
        t->setPetHpMax(1000);
        for (int form = 1; form <= 3; ++form) {
            const std::string f = std::to_string(form);
            t->setPetForm(form, (name + f).c_str(), ("face_" + std::to_string(tid) + "_" + f + ".png").c_str(),
                          ("card_" + std::to_string(tid) + "_" + f + ".png").c_str());
        }
        QX_PetMgr::getInstance()->addPetTemplate(t);
        t->release();
        return t;
    }
    static QX_ItemData* ownedItem(unsigned long long uid, unsigned short id, unsigned short level, unsigned int count,
                                  unsigned short rank = 0) {
        if (QX_ItemData* held = QX_ItemMgr::getInstance()->getItemDataByUID(uid)) return held;
        QX_ItemData* item = new QX_ItemData(uid, id, 0);
        item->setItemLevel(level);
        item->setItemNumber(count);
        item->setItemRank(rank);
        QX_ItemMgr::getInstance()->addItemData(item, false);
        item->release();
        return item;
    }
    static QX_PetData* ownedPet(unsigned long long uid, unsigned short tid, unsigned short level, unsigned short rank) {
        for (unsigned int i = 0; i < QX_PetMgr::getInstance()->getPetDataArray()->count(); ++i) {
            auto* p = static_cast<QX_PetData*>(QX_PetMgr::getInstance()->getPetDataArray()->objectAtIndex(i));
            if (p->getPetID() == uid) return p;
        }
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(tid);
        p->setPetLevel(level);
        p->setPetQuallity(rank);
        QX_PetMgr::getInstance()->addPetData(p);
        p->release();
        return p;
    }
    // The templates the rows use: items 30007 (coins, type 10, star 3), 10001
    // (equipment, type 2, star 4), 20001 (a fragment, type 20, star 2); pets
    // 1001 (star 3, "龙") and 1002 (star 5, "虎").
    static void standard() {
        item(30007, 10, 3, "金币");
        item(10001, 2, 4, "长剑");
        item(20001, 20, 2, "碎片", true);
        pet(1001, 3, "龙");
        pet(1002, 5, "虎");
    }
};

}  // namespace qxtest
