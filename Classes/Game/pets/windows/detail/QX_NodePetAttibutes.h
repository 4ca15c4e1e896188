// The detailed-attributes section: the panel QX_LayerPetAttibutes, for an
// owned team pet only once the server's detail has arrived (10416 -> 10417).
#pragma once

#include "QX_NodeDeploy.h"
#include "QX_ReplyRegistration.h"

class QX_MsgBuffer;
class SocketResponse;

class QX_NodePetAttibutes : public QX_NodeDeploy {
public:
    KITE_CREATE(QX_NodePetAttibutes)
    bool init() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_detail(QX_MsgBuffer* buffer);

protected:
    void buildContent() override;
    const char* title() const override { return "详细属性"; }

private:
    QX_ReplyRegistration replies_{this, &QX_NodePetAttibutes::onMsgRecv, {10417}};
};
