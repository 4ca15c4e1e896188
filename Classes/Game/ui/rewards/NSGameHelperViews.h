// NSGameHelper, the views by template: a pet's or an item's card (picture,
// quality frame, rank frame and name) and icon (face, name and head frame), by
// template or by an owned pet's or item's id, and the player's head picture.
// Main thread only.
//
// Every sprite or label argument may be null and is then skipped. Views by
// template show pictures by the rank's form (rank / 10 + 1); the +N suffix (N =
// rank mod 10) goes on pet card names and on the names of owned pets and items,
// never on the icon views by template. Each is false for an unknown template or
// id (nothing changed).
#pragma once

namespace kite {
class Sprite;
class TextLabel;
}  // namespace kite

namespace NSGameHelper {

bool setMonsterCardDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* card, kite::TextLabel* name,
                               kite::Sprite* quality, kite::Sprite* rankFrame);
bool setMonsterCardDetailByUid(unsigned long long uid, kite::Sprite* card, kite::TextLabel* name,
                               kite::Sprite* quality, kite::Sprite* rankFrame);
bool setItemCardDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* card, kite::TextLabel* name,
                            kite::Sprite* quality, kite::Sprite* rankFrame);
bool setItemCardDetailByUid(unsigned long long uid, kite::Sprite* card, kite::TextLabel* name,
                            kite::Sprite* quality, kite::Sprite* rankFrame);
bool setMonsterIconDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* icon, kite::TextLabel* name,
                               kite::Sprite* frame, bool circle);
bool setMonsterIconDetailByUid(unsigned long long uid, kite::Sprite* icon, kite::TextLabel* name,
                               kite::Sprite* frame, bool circle);
bool setItemIconDetailByTid(unsigned short tid, unsigned short rank, kite::Sprite* icon, kite::TextLabel* name,
                            kite::Sprite* frame, bool circle);
bool setItemIconDetailByUid(unsigned long long uid, kite::Sprite* icon, kite::TextLabel* name, kite::Sprite* frame,
                            bool circle);
// The player's head: a pet face (head id h: template h mod 10000000, form
// h / 10000000) or, for head id 0, the title's card frame by sex. A head whose
// form is outside 1-3 or whose template is unknown logs and changes nothing (false).
bool setRoleIcon(kite::Sprite* sprite, bool male, unsigned int headId, unsigned char titleId);

}  // namespace NSGameHelper
