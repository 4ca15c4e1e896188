// Every fuzz target starts with the game composed as launch composes it: the hooks between the game's
// layers and the feature registry's factories (QX_GameComposition).
#include "QX_GameComposition.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QX_GameComposition::install();
    return 0;
}
