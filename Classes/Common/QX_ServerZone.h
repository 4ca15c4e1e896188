// Time in the game server's zone (UTC + nServerZone hours).
//
// "Now" is the server clock (QX_ClientSocket::getServerTime: the server's Unix
// time, 0 until the first heart-beat reply), except for getseflzone, which
// reads the device clock.
#pragma once

#include <cstdint>

// The game server's offset from UTC, in hours.
extern const int nServerZone;

// The server clock now (0 while no client or no heart-beat).
int64_t getServerNow();
// The Unix time at which the server's zone shows hour:minute:second on the
// current UTC date; an hour below the offset is the UTC hour hour + 24 - offset
// of that date.
int64_t gettime_tWithServerZone(int hour, int minute, int second);
// Today's weekday in the server's zone, 0 Sunday to 6 Saturday.
int getwadWithServerZone();
// The device's own offset from UTC in whole hours, in -12 to 12.
int getseflzone();
