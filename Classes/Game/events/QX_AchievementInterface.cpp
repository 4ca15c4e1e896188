/*
 * Does nothing when the loading scene calls it, so no request starts here.
 */
#include "QX_AchievementInterface.h"

void QX_AchievementInterface::onLoadingScene() {}
