// The rule texts of the feature pages (config/rules.xml).
//
// Only the singleton's life stands so far (the feature registry ends it before
// every fetch of the player's data); its table is not read yet.
#pragma once

#include "kite/base/Object.h"

class QX_FunctionRule : public kite::Object {
public:
    // Made on first use.
    static QX_FunctionRule* getInstance();
    // Releases the singleton; the next getInstance() makes a fresh one.
    static void destroyInstance();
    // True while the singleton exists.
    static bool isAlive();

private:
    QX_FunctionRule() = default;
};
