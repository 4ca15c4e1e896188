#include "QX_RegistReply.h"

#include "QX_AccountReplies.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_ServerList.h"

bool QX_RegistReply::accept(long status, const std::string& body) {
    QX_Message* messages = QX_Message::sharedQX_Message();
    messages->removeALLMessage();
    if (status != 200) {
        QX_LOG("couldn't connect to the account server.");
        messages->showMessage(QX_AccountReplies::kRegisterFailTitle, "服务器连接失败, 请检查网络.",
                              QX_AccountReplies::kConfirmButton);
        return false;
    }
    const QX_CodeReply reply = QX_AccountReplies::readCode(status, body);
    if (!reply.ok) {
        if (const char* text = QX_AccountReplies::resultText(5, status, reply.result)) messages->showMessage(text);
        return false;
    }
    QX_ServerList::getInstance()->setIsGuest(false);
    return true;
}
