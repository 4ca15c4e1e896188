#include "QX_GuardedText.h"

namespace NSDataExchange {
QX_GuardedText g_LocationName;
}
