// The gifts hover icon (type 110): any data source. When bound to the gifts
// interface its badge shows the claimable rewards of kinds 1 to 3; a tick
// every 5 s redraws it, so a reward that becomes claimable shows without a
// reply. A click shows the gifts window as the sub layer (no level gate).
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_NodeGiftEntry : public QX_NodeHoverEntry {
public:
    QX_NodeGiftEntry();
    ~QX_NodeGiftEntry() override;
    bool init() override;
    void onResetWnd() override;
    void onEntranceClicked(kite::Object* sender) override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // The claimable count of the bound gifts interface (0 without one).
    int claimableCount() const;
    static constexpr float kRedrawSeconds = 5.0f;

private:
    void onRedrawTick(float) { onResetWnd(); }
};
