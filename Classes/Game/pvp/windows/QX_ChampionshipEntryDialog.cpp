#include "QX_ChampionshipEntryDialog.h"

QX_ChampionshipEntryDialog* QX_ChampionshipEntryDialog::create() { return make<QX_ChampionshipEntryDialog>(kFunctionType); }
