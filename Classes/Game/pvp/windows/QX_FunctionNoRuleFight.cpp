/*
 * Leaves the loading scene hook empty, so it sends nothing.
 */
#include "QX_FunctionNoRuleFight.h"

void QX_FunctionNoRuleFight::onLoadingScene() {}
