#include "QX_Championship.h"

#include "QX_ChampionshipEntryDialog.h"

void QX_Championship::onLoadingScene() {}

NSGameFunction::CCFunctionWnd* QX_Championship::createEntryDialog() { return QX_ChampionshipEntryDialog::create(); }
