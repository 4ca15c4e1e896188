#include "QX_InCharge.h"

namespace NSDataExchange {
bool g_bInCharge = false;
}
