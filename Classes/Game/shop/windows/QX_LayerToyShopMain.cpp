/*
 * Remembers the last chosen position and counts calls, repeats included.
 */
#include "QX_LayerToyShopMain.h"

#include "QX_Log.h"

void QX_LayerToyShopMain::onChooseEquip(int position) {
    lastChosen_ = position;
    ++chooseCount_;
    QX_LOG("QX_LayerToyShopMain::onChooseEquip: %d", position);
}
