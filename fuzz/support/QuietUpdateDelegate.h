// An update system's delegate that records nothing, for the targets that feed
// the update check arbitrary replies.
#pragma once

#include "QX_UpdateDelagete.h"
#include "kite/base/Object.h"

namespace qxfuzz {

class QuietUpdateDelegate : public kite::Object, public QX_UpdateDelagete {
public:
    void onError(int) override {}
    void onProgress(int) override {}
    void onSuccess() override {}
    void onUpdateComplated() override {}
    void onNoPatchUpdate() override {}
};

}  // namespace qxfuzz
