// The trainer road's banner on the big world map (type 406): the station
// banner without press scaling, its activity look always on. Accepts only the
// road interface; a click opens the road as every banner does.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_NodeBannerEntry.h"

class QX_TrainerRoadNodeEntry : public QX_EntranceOf<QX_NodeBannerEntry, QX_FunctionTrainerRoad> {
public:
    bool init() override;
    void onResetWnd() override;
};
