// Reply fuzz rows of the player record and the team data: each registers all
// its role or team messages when it is made.
#include "ReplyTable.h"

#include "QX_RoleData.h"
#include "QX_TeamData.h"

// The rows down to 10196 cover the same 31 ids as the record rows in rows_login.cpp, but their
// setup does not call QX_GameHooks::install. They therefore exercise the record without asking for
// its links to the feature registry, while the other set asks for them first. Keep the two setups
// different, or one set only repeats the other. The label is the same throughout, so the id is
// what tells these rows apart.
QX_REPLY_FUZZ_ROW(10107, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10108, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10109, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10110, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10111, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10112, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10113, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10114, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10115, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10116, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10117, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10118, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10119, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
// Rows do not build on each other in their setup: this one does not deliver 10102 before a push
// such as 10107, so the pushes above must cope with a record that no role info has filled.
QX_REPLY_FUZZ_ROW(10102, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10121, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10106, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10181, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10186, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10191, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10122, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10531, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(11802, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10151, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10123, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10125, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(12702, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10129, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
// 11958 and 10131 are both labelled as pay mask and receipt in rows_login.cpp. They are separate
// ids, so each keeps a row of its own.
QX_REPLY_FUZZ_ROW(11958, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10131, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10142, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
QX_REPLY_FUZZ_ROW(10196, "player record", [](replyfuzz::Context&) { QX_RoleData::getInstance(); });
// The team rows make only the team data: no pets or items are added and no slot is filled. Replies
// that name a pet or an item therefore take the paths where nothing is found. The filledFormation
// rows in rows_login.cpp cover the opposite case for the same six ids, with pet 1 in slot 1
// wearing item 1.
QX_REPLY_FUZZ_ROW(10412, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
QX_REPLY_FUZZ_ROW(10408, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
QX_REPLY_FUZZ_ROW(10410, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
// This id and 10443 carry another player's team, so they are tried here while the player's own
// formation is still empty.
QX_REPLY_FUZZ_ROW(10420, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
QX_REPLY_FUZZ_ROW(10440, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
QX_REPLY_FUZZ_ROW(10443, "team data", [](replyfuzz::Context&) { QX_TeamData::getInstance(); });
