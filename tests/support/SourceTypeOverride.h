// Puts another source type in the build's place for a test (the engine's
// singleton reset between tests takes it away again).
#pragma once

#include "NSGameHelper.h"
#include "kite/base/Singletons.h"

namespace qxtest {

struct SourceTypeOverride {
    static void set(int type) {
        kite::Singletons::registerReset("QX_SourceType", [] { SourceTypeOverride::clear(); });
        QX_SourceType::overridden_ = true;
        QX_SourceType::value_ = type;
    }
    static void clear() {
        QX_SourceType::overridden_ = false;
        QX_SourceType::value_ = 0;
    }
};

}  // namespace qxtest
