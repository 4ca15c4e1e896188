// What the friend rows share: the cached row size, the power and level
// texts, the name with its location, the age of a logout, and the team
// comparison with the row's player.
#pragma once

#include <string>

#include "QX_DataFriend.h"
#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

namespace kite {
class TextLabel;
}

namespace QX_FriendRowHelpers {

// The size of a throwaway row of Row, cached once a row could be built
// ((-1, -1) until then).
template <class Row>
kite::Size cachedSize() {
    static kite::Size cached(-1, -1);
    if (cached.width < 0) {
        kite::RefPtr<Row> row = kite::RefPtr<Row>::adopt(new Row());
        if (row->init()) cached = row->getNodeSize();
    }
    return cached;
}

// "%llu" into power, "LV.%d" into level (either may be null).
void showPowerAndLevel(kite::TextLabel* power, kite::TextLabel* level, const QX_DataFriend& record);
// The name, with "[" + location + "]" when there is a location.
std::string nameWithLocation(const QX_DataFriend& record);
// The age text of a logout time against the server clock.
std::string logoutAge(const QX_DataFriend& record);
// "不能对比自己" for the player's own record; else the team comparison (nothing without a record).
void compareWith(const QX_DataFriend* record);

}  // namespace QX_FriendRowHelpers
