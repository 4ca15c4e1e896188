/*
 * Formats a friend record for the rows and starts the team comparison from one, keeping no state.
 */
#include "QX_FriendRowHelpers.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ClientSocket.h"
#include "QX_Message.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"

namespace QX_FriendRowHelpers {

void showPowerAndLevel(kite::TextLabel* power, kite::TextLabel* level, const QX_DataFriend& record) {
    NSGameHelper::setFormattedText(power, "%llu", record.getFightPower());
    NSGameHelper::setFormattedText(level, "LV.%d", static_cast<int>(record.getLevel()));
}

std::string nameWithLocation(const QX_DataFriend& record) {
    const std::string location = record.getLocation();
    return location.empty() ? record.name : record.name + "[" + location + "]";
}

std::string logoutAge(const QX_DataFriend& record) {
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    const long long now = socket ? socket->getServerTime() : 0;
    // Both times are signed 64-bit before the subtraction, so a logout 5 seconds ahead of the
    // server clock gives -5 and not a huge unsigned number.
    return NSGameHelper::convertDeltaTime2Data(static_cast<int>(now - static_cast<long long>(record.getLogoutTime())));
}

void compareWith(const QX_DataFriend* record) {
    if (record == nullptr) return;
    // The player's own id is turned away here, before any request goes out.
    if (record->getRoleID() == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) {
        QX_Message::sharedQX_Message()->showMessage("不能对比自己");
        return;
    }
    QX_TeamData::sendpet_view_other(record->getRoleID(), 0);
}

}  // namespace QX_FriendRowHelpers
