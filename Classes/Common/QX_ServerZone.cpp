/*
 * Computes server-zone times by arithmetic on Unix seconds with a fixed offset; the device's own
 * zone matters only in getseflzone().
 */
#include "QX_ServerZone.h"

#include <ctime>

#include "QX_ClientSocket.h"
#include "kite/services/Clock.h"

const int nServerZone = 8;

int64_t getServerNow() {
    if (!QX_ClientSocket::isAlive()) return 0;
    return static_cast<int64_t>(QX_ClientSocket::getInstance()->getServerTime());
}

int64_t gettime_tWithServerZone(int hour, int minute, int second) {
    int64_t now = getServerNow();
    // Rounds down for negative times too: -1 gives (-1 - 86399) / 86400 = -1, where plain division
    // would give day 0.
    int64_t day = now >= 0 ? now / 86400 : (now - 86399) / 86400;
    int utcHour = hour < nServerZone ? hour + 24 - nServerZone : hour - nServerZone;
    return day * 86400 + static_cast<int64_t>(utcHour) * 3600 + minute * 60 + second;
}

int getwadWithServerZone() {
    std::tm t{};
    // Reading the shifted clock as UTC gives the zone's weekday: Sunday 20:00 UTC becomes Monday
    // 04:00, so 1.
    if (!kite::Clock::utcTime(getServerNow() + static_cast<int64_t>(nServerZone) * 3600, t)) return 0;
    return t.tm_wday;
}

int getseflzone() {
    std::tm local{};
    if (!kite::Clock::localTime(kite::Clock::nowSeconds(), local)) return 0;
    // The division drops part hours: an offset of 19800 seconds (5:30) gives 5.
    long hours = local.tm_gmtoff / 3600;
    if (hours < -12) hours = -12;
    if (hours > 12) hours = 12;
    return static_cast<int>(hours);
}
