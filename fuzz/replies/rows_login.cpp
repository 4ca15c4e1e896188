// Reply rows of the player record and the formation.
#include "QX_GameHooks.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "ReplyTable.h"

namespace {

// The record as the game has it: its links to the feature registry installed.
void record(replyfuzz::Context&) {
    QX_GameHooks::install();
    QX_RoleData::getInstance();  // registers its 31 ids
}
void formation(replyfuzz::Context&) { QX_TeamData::getInstance(); }  // registers its 6 ids

// The formation with three pets and three items known, pet 1 in slot 1 wearing item 1,
// so that replies naming them reach the paths that find a pet or an item.
void filledFormation(replyfuzz::Context&) {
    QX_TeamData* team = QX_TeamData::getInstance();
    for (unsigned long long uid = 1; uid <= 3; ++uid) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        pet->setPetTypeID(static_cast<unsigned short>(1000 + uid));
        QX_PetMgr::getInstance()->addPetData(pet);
        pet->release();
        QX_ItemData* item =
            new QX_ItemData(uid, static_cast<unsigned short>(5000 + uid), static_cast<unsigned char>(uid * 3));
        QX_ItemMgr::getInstance()->addItemData(item, true);
        item->release();
    }
    team->petUpByPetID(1, 1);
    team->equipUpByItemUID(0, 1);
}

}  // namespace

QX_REPLY_FUZZ_ROW(10102, "role info", record);
QX_REPLY_FUZZ_ROW(10106, "purchase of tries", record);
QX_REPLY_FUZZ_ROW(10107, "level push", record);
QX_REPLY_FUZZ_ROW(10108, "experience push", record);
QX_REPLY_FUZZ_ROW(10109, "coins push", record);
QX_REPLY_FUZZ_ROW(10110, "berries push", record);
QX_REPLY_FUZZ_ROW(10111, "gems push", record);
QX_REPLY_FUZZ_ROW(10112, "bonus gems push", record);
QX_REPLY_FUZZ_ROW(10113, "VIP level push", record);
QX_REPLY_FUZZ_ROW(10114, "energy push", record);
QX_REPLY_FUZZ_ROW(10115, "adventure tries push", record);
QX_REPLY_FUZZ_ROW(10116, "arena tries push", record);
QX_REPLY_FUZZ_ROW(10117, "plunder tries push", record);
QX_REPLY_FUZZ_ROW(10118, "random-match tries push", record);
QX_REPLY_FUZZ_ROW(10119, "single-match tries push", record);
QX_REPLY_FUZZ_ROW(10121, "title push", record);
QX_REPLY_FUZZ_ROW(10122, "free encounters push", record);
QX_REPLY_FUZZ_ROW(10123, "Weibo shares push", record);
QX_REPLY_FUZZ_ROW(10125, "settings block", record);
QX_REPLY_FUZZ_ROW(10129, "coin purchase value", record);
QX_REPLY_FUZZ_ROW(10131, "pay mask and receipt", record);
QX_REPLY_FUZZ_ROW(10142, "rename result", record);
QX_REPLY_FUZZ_ROW(10151, "push setting", record);
QX_REPLY_FUZZ_ROW(10181, "token reply", record);
QX_REPLY_FUZZ_ROW(10186, "energy and adventure maxima", record);
QX_REPLY_FUZZ_ROW(10191, "store receipt", record);
QX_REPLY_FUZZ_ROW(10196, "receipt", record);
QX_REPLY_FUZZ_ROW(10531, "activation result", record);
QX_REPLY_FUZZ_ROW(11802, "invite info", record);
QX_REPLY_FUZZ_ROW(11958, "pay mask and receipt (second)", record);
QX_REPLY_FUZZ_ROW(12702, "challenge tries", record);

// Each formation reply twice: on an empty formation (row 0 of the id) and on a
// filled one (row 1: flags bits 4-7 = 1).
QX_REPLY_FUZZ_ROW(10408, "place a pet", formation);
QX_REPLY_FUZZ_ROW(10408, "place a pet, formation filled", filledFormation);
QX_REPLY_FUZZ_ROW(10410, "swap two slots", formation);
QX_REPLY_FUZZ_ROW(10410, "swap two slots, formation filled", filledFormation);
QX_REPLY_FUZZ_ROW(10412, "positions list", formation);
QX_REPLY_FUZZ_ROW(10412, "positions list, formation filled", filledFormation);
QX_REPLY_FUZZ_ROW(10420, "another player's team", formation);
QX_REPLY_FUZZ_ROW(10420, "another player's team, formation filled", filledFormation);
QX_REPLY_FUZZ_ROW(10440, "slot fight power", formation);
QX_REPLY_FUZZ_ROW(10440, "slot fight power, formation filled", filledFormation);
QX_REPLY_FUZZ_ROW(10443, "another player's team details", formation);
QX_REPLY_FUZZ_ROW(10443, "another player's team details, formation filled", filledFormation);
