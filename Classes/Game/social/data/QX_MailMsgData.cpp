#include "QX_MailMsgData.h"

#include "QX_SaveMsgText.h"
#include "QX_XmlNode.h"

using namespace QX_SaveMsgText;

bool QX_MailMsgData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    title_ = getText(node, "title");
    text_ = getText(node, "chat");
    time_ = getU32(node, "time");
    return true;
}

bool QX_MailMsgData::saveEmail(xmlNode* node) {
    if (node == nullptr) return false;
    putText(node, "title", getTitle());
    putText(node, "chat", getMsgData());
    putInt(node, "time", getTime());
    return true;
}
