// Folder battle/data: the battle's configuration and fight records.
//
// The battle configuration.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_BattleConfigData : public kite::Object, public kite::Singleton<QX_BattleConfigData> {
public:
    static bool isAlive() { return existing() != nullptr; }

private:
    friend class kite::Singleton<QX_BattleConfigData>;
    QX_BattleConfigData() = default;
};
