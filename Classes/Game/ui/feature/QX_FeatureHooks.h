// What the feature framework asks of the layers above it, beyond the base's
// shared questions (QX_BaseHooks).
//
// Each is a hook (QX_Hook) that the top's composition installs at launch; one
// that is not installed logs its name and does nothing.
#pragma once

#include "QX_Hook.h"

class QX_FeatureHooks {
public:
    // Ends the data singletons that go with the feature registry, after it and
    // the modal-dialog queue (QX_FunctionMgr::destroyInstance): the refill
    // offers, the story configuration, the system mail templates, the rule
    // texts and the chapter configuration, in this order.
    static QX_Hook<void()> endRegistryData;
};
