// The PvP command list: the PvE list's frame with the PvP strip
// ("res/obj_command_list_pvp.ccbi") and the arena's entrance in holder "1".
#pragma once

#include "QX_FunctionPveMain.h"

class QX_FunctionPvpMain : public QX_FunctionPveMain {
public:
    KITE_CREATE(QX_FunctionPvpMain)
    bool init() override;
    bool initFunctions() override;

    static constexpr const char* kStripLayout = "res/obj_command_list_pvp.ccbi";
};
