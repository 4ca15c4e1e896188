// Puts another source type in the build's place for a test (the engine's
// singleton reset between tests takes it away again). Linking this part of the
// test support replaces the game's QX_SourceType::current() by one that
// honours the override; the shipped library never holds it.
#pragma once

namespace qxtest {

struct SourceTypeOverride {
    static void set(int type);
    static void clear();
};

}  // namespace qxtest
