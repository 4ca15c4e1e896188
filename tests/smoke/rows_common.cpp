// Smoke rows of the core runtime: the windows it raises itself.
#include "HeartBitReconnectLink.h"
#include "QX_ClientSocket.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "SmokeTable.h"

// The heart-beat's disconnect box: its button leaves for the login background.
QX_SMOKE_WINDOW(QX_MessageBox2, "disconnect box", [](smoke::Context&) -> kite::Node* {
    HeartBitReconnectLink* link = HeartBitReconnectLink::create(QX_ClientSocket::getInstance()->getHeartBit());
    QX_MessageBox2* box = QX_Message::sharedQX_Message()->showMessage(
        "", "服务器断开, 请重新连接", "确定", link, KITE_OBJECT_CALL(HeartBitReconnectLink::onClicked));
    if (box) box->addChild(link);
    return box;
}).hidden({"onConfirmClicked", "onBackClicked"}).endsGameLink();  // the login page ends the link
