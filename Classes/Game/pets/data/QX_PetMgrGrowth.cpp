// The pet manager's growth and sale messages: selling, feeding, rank-up and
// breakthrough, and the detail and restore requests of the windows.
#include "QX_PetMgr.h"

#include <string>
#include <vector>

#include "QX_DEHelpers.h"
#include "QX_ItemData.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetQualityCostSpecialTemplete.h"
#include "QX_PetQualityCostSpecialTempleteValue.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "kite/base/ObjectArray.h"

namespace {

// Looks the singleton up on each call instead of keeping the pointer between replies.
QX_Message* messages() { return QX_Message::sharedQX_Message(); }

// The 64-bit id a material is sent as; false for an element that is no item or pet record.
bool materialId(kite::Object* o, unsigned long long* id) {
    // The two record types are tried in turn, and *id is written only when one matches. A null
    // element fails both casts and returns false like a foreign type.
    if (QX_ItemData* item = dynamic_cast<QX_ItemData*>(o)) {
        *id = item->getItemUID();
        return true;
    }
    if (QX_PetData* pet = dynamic_cast<QX_PetData*>(o)) {
        *id = pet->getPetID();
        return true;
    }
    return false;
}

// Called for codes other than 1. A code without a case, such as 7 or the 0 that recvpet_eat keeps
// when the reply is empty, gets the default text.
const char* eatFailureText(unsigned char code) {
    switch (code) {
        case 2: return "被吞噬精灵有已上阵精灵";
        case 3: return "被吞噬精灵超过8个";
        case 4: return "该精灵等级，大于或等于了训练师等级";
        case 5: return "该精灵经验已满";
        case 6: return "数据不存在";
        case 8: return "经验卡牌不能吞噬其他卡牌";
        case 9: return "不能吞噬炼金工厂守护神";
        default: return "未知原因";
    }
}

// Code 13 has no case because recvpet_up_rank answers it with its own message before asking here.
const char* rankFailureText(unsigned char code) {
    switch (code) {
        case 2: return "升品失败, 精灵已达到最高品阶";
        case 3: return "升品失败, 主精灵不存在";
        case 4: return "升品失败, 被吞噬精灵不存在";
        case 5: return "升品失败, 不是同一种精灵, 不能吞噬";
        case 6: return "升品失败, 金币不足";
        case 8: return "升品失败, 材料不足.";
        case 9: return "升品失败, 不能跨阶升品";
        case 12: return "炼金工厂守护神不能作为材料";
        default: return "升品失败,请检查您的升品条件.";
    }
}

// Writes a 16-bit count and then the 64-bit ids in list order. The count is narrowed from size_t,
// so a caller has to bound the list first, as sendpet_sell does with kMaxSellIds.
bool sendIds(const QX_RequestIds& ids, const std::vector<unsigned long long>& uids) {
    return QX_Request::send(ids, [&](QX_MsgBuffer& b) {
        b.writeU16(static_cast<unsigned short>(uids.size()));
        for (unsigned long long uid : uids) b.WriteUINT64(uid);
    });
}

}  // namespace

// ---- Requests

bool QX_PetMgr::sendpet_sell() {
    // Gathers the ids of the pets marked ready for sale, in list order, and leaves the size limit
    // to the overload below. With no pet marked, the empty list is passed on as it is.
    std::vector<unsigned long long> uids;
    const unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i) {
        QX_PetData* pet = static_cast<QX_PetData*>(pets_->objectAtIndex(i));
        if (pet->getReadyForSold()) uids.push_back(pet->getPetID());
    }
    return sendpet_sell(uids);
}

bool QX_PetMgr::sendpet_sell(const std::vector<unsigned long long>& uids) {
    // The limit is all or nothing: a list that is too long is refused whole, not cut to the first
    // ids.
    if (uids.size() > kMaxSellIds) {
        QX_LOG("sendpet_sell: %zu pets are more than one request carries (%u); not sent", uids.size(), kMaxSellIds);
        return false;
    }
    return sendIds(kPetSell, uids);
}

bool QX_PetMgr::sendpet_eat(unsigned long long petUid, kite::ObjectArray* materials) {
    // Every id is resolved before eatMaterials_ is touched, so a refused call leaves the list of
    // an earlier request as it was. A null materials pointer counts as an empty list.
    std::vector<unsigned long long> ids;
    const unsigned int n = materials ? materials->count() : 0;
    if (n > kMaxEatIds) {
        QX_LOG("sendpet_eat: %u materials are more than one request carries (%u); not sent", n, kMaxEatIds);
        return false;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long id = 0;
        if (!materialId(materials->objectAtIndex(i), &id)) {
            QX_LOG("sendpet_eat: material %u is no item or pet record; not sent", i);
            return false;
        }
        ids.push_back(id);
    }
    // The list the reply works on: a copy, so that the caller's later changes do not reach it.
    eatMaterials_ = kite::ObjectArray::create();
    // The records themselves are kept, not just their ids, because recvpet_eat removes pets by
    // object identity.
    for (unsigned int i = 0; i < n; ++i) eatMaterials_->addObject(materials->objectAtIndex(i));
    return QX_Request::send(kPetEat, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(petUid);
        b.writeU16(static_cast<unsigned short>(ids.size()));
        for (unsigned long long id : ids) b.WriteUINT64(id);
    });
}

// The main pet goes first and the material second; recvpet_up_rank reads the two ids back in the
// same order.
bool QX_PetMgr::sendpet_up_rank(unsigned long long mainUid, unsigned long long materialUid) {
    return QX_Request::send(kPetUpRank, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(mainUid);
        b.WriteUINT64(materialUid);
    });
}

bool QX_PetMgr::sendpet_detail(unsigned long long petUid) {
    return QX_Request::send(kPetDetail, [&](QX_MsgBuffer& b) { b.WriteUINT64(petUid); });
}

bool QX_PetMgr::sendpet_restore(unsigned long long petUid) {
    return QX_Request::send(kPetRestore, [&](QX_MsgBuffer& b) { b.WriteUINT64(petUid); });
}

// ---- Replies

void QX_PetMgr::recvpet_sell(QX_MsgBuffer* b) {
    // Only code 1 goes to removePetAfterSell. Any other code, and a reply without one, goes to
    // clearPetForSell, so the sale marks do not wait on a reply that failed.
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("SC_GER_SELL: the reply has no code");
        clearPetForSell();
        return;
    }
    if (code == 1) {
        removePetAfterSell();
        return;
    }
    clearPetForSell();
    QX_LOG("SC_GER_SELL errorcode:%d", static_cast<int>(code));
}

void QX_PetMgr::recvpet_eat(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) {
        QX_LOG("recvpet_eat: the reply has no code");
        code = 0;  // an unknown code
    } else {
        // The value is read but not used: its absence is logged, and the code alone decides what
        // follows.
        unsigned long long value = 0;
        if (!b->readU64(&value)) QX_LOG("recvpet_eat: the reply has no value");
    }
    // The materials leave the manager whatever the code.
    kite::RefPtr<kite::ObjectArray> materials = eatMaterials_;
    // The local reference keeps the list alive past this reset. A second reply without a new
    // request then finds no list and removes nothing.
    eatMaterials_.reset();
    if (code != 1) {
        messages()->removeALLMessage();
        messages()->showMessage("吞噬失败", eatFailureText(code), "确定");
        return;
    }
    const unsigned int n = materials ? materials->count() : 0;
    for (unsigned int i = 0; i < n; ++i) {
        kite::Object* material = materials->objectAtIndex(i);
        unsigned long long id = 0;
        // The id serves the log line alone. The result can be ignored because sendpet_eat accepted
        // only elements that have an id.
        materialId(material, &id);
        QX_LOG("remove general %llu", id);
        // Only a material that is itself a record of the list goes: an item whose id equals a pet's stays apart.
        if (pets_->containsObject(material)) pets_->removeObject(material);
    }
}

void QX_PetMgr::recvpet_up_rank(QX_MsgBuffer* b) {
    unsigned char code = 0;
    // Without a code this returns before removeALLMessage, so messages already on screen stay.
    if (!b->readU8(&code)) return;
    messages()->removeALLMessage();
    if (code != 1) {
        QX_LOG("升品失败,errcode:%d", static_cast<int>(code));
        if (code == 13) messages()->showMessage("精灵需要转生");
        else messages()->showMessage("", rankFailureText(code), "确定");
        return;
    }
    QX_LOG("升品成功");
    unsigned long long mainUid = 0, materialUid = 0;
    if (!b->readU64(&mainUid) || !b->readU64(&materialUid)) {
        QX_LOG("recvpet_up_rank: the pet ids are cut short");
        return;
    }
    // Held to the end: removing the material never ends the main record under us.
    kite::RefPtr<QX_PetData> main = find(mainUid);
    if (!main) {
        QX_LOG("recvpet_up_rank: main pet %llu not in the list", mainUid);
        return;
    }
    // Done before the material is examined, so it takes effect for all three outcomes below: same
    // pet, material found, material not found.
    main->clearDetailAttributes();
    // Without this test, find(materialUid) would return the main pet itself and the branch below
    // would remove it from the list.
    if (materialUid == mainUid) {
        QX_LOG("recvpet_up_rank: the material %llu is the main pet; nothing removed", materialUid);
        return;
    }
    if (QX_PetData* material = find(materialUid)) {
        // The type id is read before the removal, since the raw pointer may not outlive its record
        // once that has left the list.
        vqConsumeItem(2, material->getPetTypeID(), 1, "进化消耗");
        removePetByUID(materialUid);
        return;
    }
    // A material id that matches no pet in the list is taken as a breakthrough, which is paid in
    // recipe items instead of a pet.
    reportBreakthrough(main.get());
}

// Picks a recipe by the main pet's quality and reports its items as consumed. For example, at
// quality 10 with a template whose god id is 7, the recipe with cost id 7 is looked up; at quality
// 20 the saint id is used. Any other quality, or a missing template, leaves the id at 0 and ends
// in the log line.
void QX_PetMgr::reportBreakthrough(const QX_PetData* main) {
    const QX_PetTemplate* tmpl = templateOf(main);
    unsigned short recipeId = 0;
    if (tmpl != nullptr) {
        if (main->getPetQuallity() == 10) recipeId = tmpl->getRankGodID();
        else if (main->getPetQuallity() == 20) recipeId = tmpl->getRankSaintID();
    }
    // Id 0 names no recipe (a recipe element without an id reads as 0 too).
    const QX_PetQualityCostSpecialTemplete* recipe = nullptr;
    if (recipeId != 0) {
        const unsigned int n = godCosts_->count();
        // The search stops at the first match, so among recipes that share an id the one earliest
        // in the file counts.
        for (unsigned int i = 0; i < n && recipe == nullptr; ++i) {
            auto* r = static_cast<QX_PetQualityCostSpecialTemplete*>(godCosts_->objectAtIndex(i));
            if (r->getCostID() == recipeId) recipe = r;
        }
    }
    if (recipe == nullptr) {
        QX_LOG("Pet rank up err! rank:%d", static_cast<int>(recipeId));
        return;
    }
    kite::ObjectArray* items = recipe->values();
    // Reports at most kRecipeItemsReported items, from the front of the recipe; a shorter recipe
    // is reported whole.
    const unsigned int n = items->count() < kRecipeItemsReported ? items->count() : kRecipeItemsReported;
    for (unsigned int i = 0; i < n; ++i) {
        auto* item = static_cast<QX_PetQualityCostSpecialTempleteValue*>(items->objectAtIndex(i));
        // The first argument is 1 for recipe items, while recvpet_up_rank passes 2 for a consumed
        // pet. The count comes from the recipe.
        vqConsumeItem(1, item->getItemTypeID(), static_cast<int>(item->getNum()), "宠物转生");
    }
}
