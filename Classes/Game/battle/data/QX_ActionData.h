// The battle action table. Only the singleton stands so far: the loading
// scene makes it once so that it exists before any battle; the table itself
// ("config/action/battle_action.xml") is read with the battle.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ActionData : public kite::Object, public kite::Singleton<QX_ActionData> {
public:
    static bool isAlive() { return existing() != nullptr; }

private:
    friend class kite::Singleton<QX_ActionData>;
    QX_ActionData() = default;
};
