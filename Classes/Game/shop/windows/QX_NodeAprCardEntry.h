// The month-card hover icon (type 111): accepts only the month-card interface.
// Attention while a card with days left has today's reward waiting; the
// notification "aprcard_open_status_changed" redraws it.
#pragma once

#include "QX_EntranceOf.h"
#include "QX_FunctionAprCardInterface.h"
#include "QX_NodeHoverEntry.h"

class QX_NodeAprCardEntry : public QX_EntranceOf<QX_NodeHoverEntry, QX_FunctionAprCardInterface> {
public:
    QX_NodeAprCardEntry();
    ~QX_NodeAprCardEntry() override;
    void onResetWnd() override;
    static constexpr const char* kNotification = "aprcard_open_status_changed";

private:
    void onStatusChanged(kite::Object*) { dirty(); }
};
