/*
 * Lets the base banner build or reset itself first, then turns the activity look on; press scaling
 * goes off once, at init.
 */
#include "QX_TrainerRoadNodeEntry.h"

#include "kite/ui/SpriteMenuItem.h"

bool QX_TrainerRoadNodeEntry::init() {
    if (!QX_NodeBannerEntry::init()) return false;
    if (m_pMenuItemImage) m_pMenuItemImage->setPressScaling(false);
    showActivities(true);
    return true;
}

void QX_TrainerRoadNodeEntry::onResetWnd() {
    QX_NodeBannerEntry::onResetWnd();
    showActivities(true);
}
