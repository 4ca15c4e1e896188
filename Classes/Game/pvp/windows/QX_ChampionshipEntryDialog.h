// The arena station banner (type 403; the big world and the PvP command list).
#pragma once

#include "QX_NodeBannerEntry.h"

class QX_ChampionshipEntryDialog : public QX_NodeBannerEntry {
public:
    // Null when the initialisation fails.
    static QX_ChampionshipEntryDialog* create();
    static constexpr int kFunctionType = 403;
};
