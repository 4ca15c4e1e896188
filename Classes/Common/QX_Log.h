// The game's diagnostic log: every line goes to the system log under the tag "main".
#pragma once

#include "kite/base/Log.h"

#define QX_LOG(...) ::kite::systemLog("main", __VA_ARGS__)
