// One engine frame for the socket tests: the director's frame step, which
// turns raised resume marks into resumes and runs the dispatcher.
#pragma once

#include "kite/scene/Director.h"

struct SocketFrameDriver {
    static void step() { kite::Director::getInstance()->step(1.0f / 60.0f); }
};
