/*
 * Defines the hook object with the name it logs while nothing is installed.
 */
#include "QX_FeatureHooks.h"

QX_Hook<void()> QX_FeatureHooks::endRegistryData{"QX_FeatureHooks::endRegistryData"};
