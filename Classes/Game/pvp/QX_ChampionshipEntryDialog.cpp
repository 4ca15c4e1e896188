/*
 * Makes the banner in two steps: a failed init releases it and gives null, and the type is set
 * only after success.
 */
#include "QX_ChampionshipEntryDialog.h"

QX_ChampionshipEntryDialog* QX_ChampionshipEntryDialog::create() {
    QX_ChampionshipEntryDialog* banner = new QX_ChampionshipEntryDialog();
    if (!banner->init()) {
        banner->release();
        return nullptr;
    }
    banner->autorelease();
    banner->setType(kFunctionType);
    return banner;
}
