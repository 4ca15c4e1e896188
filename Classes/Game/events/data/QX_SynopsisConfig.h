// The story configuration.
//
// Only the singleton's life stands so far (the feature registry ends it before
// every fetch of the player's data); its table is not read yet.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_SynopsisConfig : public kite::Object, public kite::Singleton<QX_SynopsisConfig> {
public:
    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

private:
    friend class kite::Singleton<QX_SynopsisConfig>;
    QX_SynopsisConfig() = default;
};
