/*
 * Moves one mail record between its members and three named attributes. init, saveEmail and
 * appendXml must use the same names, or a saved record reads back with empty text or a zero time.
 */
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
    putText(node, "title", title_);
    putText(node, "chat", text_);
    putInt(node, "time", time_);
    return true;
}

void QX_MailMsgData::appendXml(std::string& out) const {
    TextWriter w{out};
    w.text("title", title_);
    w.text("chat", text_);
    w.number("time", time_);
}
