#include "QX_RuleFightInterface.h"

void QX_RuleFightInterface::onLoadingScene() {}
