#include "QX_GameComposition.h"

#include "QX_BaseHooks.h"

void QX_GameComposition::installBaseLinks() {}
