// The in-charge flag: true while an SDK payment is under way. The pay shop's
// buy button sets it; the device bridge's foreground hook clears it, and its
// background hook schedules no reminder while it is set. Main thread only.
#pragma once

namespace NSDataExchange {
extern bool g_bInCharge;
}
