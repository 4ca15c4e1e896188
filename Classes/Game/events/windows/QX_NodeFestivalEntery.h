// The festival's activity button (type 601): the feature-as-activity button
// that enters only for a festival interface (the Valentine's day button
// derives from it). It reads no reply.
#pragma once

#include "QX_FunctionEntery2ActivatyEntery.h"

class QX_NodeFestivalEntery : public QX_FunctionEntery2ActivatyEntery {
public:
    void onEntranceClicked(kite::Object* sender) override;
    void onMsgDeliver(int, QX_MsgBuffer*) override {}
};
