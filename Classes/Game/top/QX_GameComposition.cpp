/*
 * Runs the three installers one after another, base links first.
 */
#include "QX_GameComposition.h"

void QX_GameComposition::install() {
    installBaseLinks();
    installFeatureFactories();
    installDataLinks();
}
