// The story configuration.
//
// Only the singleton's life stands so far (the feature registry ends it before
// every fetch of the player's data); its table is not read yet.
#pragma once

#include "kite/base/Object.h"

class QX_SynopsisConfig : public kite::Object {
public:
    // Made on first use.
    static QX_SynopsisConfig* getInstance();
    // Releases the singleton; the next getInstance() makes a fresh one.
    static void destroyInstance();
    // True while the singleton exists.
    static bool isAlive();

private:
    QX_SynopsisConfig() = default;
};
