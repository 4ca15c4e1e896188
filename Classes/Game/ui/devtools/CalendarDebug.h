// The developers' calendar tool: replaces the running scene (or runs as the
// first) by a new scene holding the sign-in calendar. Nothing in the system
// creates it.
#pragma once

#include "NSDebugSpace.h"

namespace NSDebugSpace {

class CalendarDebug : public DebugInterface {
public:
    void begin() override;
};

}  // namespace NSDebugSpace
