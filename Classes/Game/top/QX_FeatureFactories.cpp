#include "QX_GameComposition.h"

void QX_GameComposition::installFeatureFactories() {}
