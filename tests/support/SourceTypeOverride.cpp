#include "SourceTypeOverride.h"

#include "NSGameHelper.h"
#include "kite/base/Singletons.h"

namespace {

bool g_overridden = false;
int g_value = 0;

}  // namespace

void qxtest::SourceTypeOverride::set(int type) {
    kite::Singletons::registerReset("QX_SourceType", [] { SourceTypeOverride::clear(); });
    g_overridden = true;
    g_value = type;
}

void qxtest::SourceTypeOverride::clear() {
    g_overridden = false;
    g_value = 0;
}

// The game's source type, in place of its own: the override while one is set.
int QX_SourceType::current() { return g_overridden ? g_value : NSGameHelper::kBuildSrcType; }
