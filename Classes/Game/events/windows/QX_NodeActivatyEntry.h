// The activity-hub hover icon (type 102): accepts only the server-configured
// activities interface (create() binds none). Attention while the event
// manager lists any activity.
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_NodeActivatyEntry : public QX_NodeHoverEntry {
public:
    static QX_NodeActivatyEntry* create();
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void onResetWnd() override;
    static constexpr int kFunctionType = 102;
};
