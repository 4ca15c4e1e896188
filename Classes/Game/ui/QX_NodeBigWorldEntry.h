// The big-world entry unit (type 305, home member node_package): binds no
// data source (accepting any), shows the level look by its own type and goes to the big world
// on a click. The level push 10107 redraws it at once.
#pragma once

#include "QX_NodeEntryUint.h"

class QX_NodeBigWorldEntry : public QX_NodeEntryUint {
public:
    static QX_NodeBigWorldEntry* create();
    QX_NodeBigWorldEntry();
    ~QX_NodeBigWorldEntry() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void goFunction() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    static constexpr int kFunctionType = 305;
};
