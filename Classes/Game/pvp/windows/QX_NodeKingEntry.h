// The king-raid hover icon (type 407, placed nowhere): accepts only the king
// interface; attention while the raid is open. The notification
// "king_open_status_changed" redraws it.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionKingInterface.h"
#include "QX_NodeHoverEntry.h"

class QX_NodeKingEntry : public QX_EntranceOf<QX_NodeHoverEntry, QX_FunctionKingInterface> {
public:
    QX_NodeKingEntry();
    ~QX_NodeKingEntry() override;
    void onResetWnd() override;
    static constexpr const char* kNotification = "king_open_status_changed";

private:
    void onStatusChanged(kite::Object*) { dirty(); }
};
