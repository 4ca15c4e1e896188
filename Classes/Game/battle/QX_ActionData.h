// The battle action table. Only the singleton stands so far: the loading
// scene makes it once so that it exists before any battle; the table itself
// ("config/action/battle_action.xml") is read with the battle.
#pragma once

#include "kite/base/Object.h"

class QX_ActionData : public kite::Object {
public:
    static QX_ActionData* getInstance();
    static void destroyInstance();
    static bool isAlive();

private:
    QX_ActionData() = default;
};
