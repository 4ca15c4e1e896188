// The big-world entry unit (type 305, home member node_package): binds no
// data source (accepting any), shows the level look by its own type and goes to the big world
// on a click. The level push 10107 redraws it at once.
#pragma once

#include "QX_NodeEntryUint.h"
#include "QX_ReplyRegistration.h"

class QX_NodeBigWorldEntry : public QX_NodeEntryUint {
public:
    KITE_CREATE(QX_NodeBigWorldEntry)
    QX_NodeBigWorldEntry();
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void goFunction() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    static constexpr int kFunctionType = 305;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeBigWorldEntry::onMsgRecv, {10107}};
};
