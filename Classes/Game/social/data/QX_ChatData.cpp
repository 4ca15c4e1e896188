/*
 * Converts one chat line to the attributes of its cache record and back. Both save paths run the
 * same template with a different writer, so the XML node and the text form cannot differ in names
 * or order, and init() reads by the same names.
 */
#include "QX_ChatData.h"

#include "QX_SaveMsgText.h"
#include "QX_XmlNode.h"

using namespace QX_SaveMsgText;

QX_ChatData* QX_ChatData::create() {
    QX_ChatData* line = new QX_ChatData();
    line->autorelease();
    return line;
}

// QX_ChatDataMgr reuses line objects while it reads a list, so a field added to the class must be
// reset here too, or a cut line would show the value of an earlier one.
void QX_ChatData::clear() {
    m_strRoleName.clear();
    m_strMessage.clear();
    familyTitle_ = 0;
    title_ = 0;
    time_ = 0;
    roleId_ = 0;
    location_.clear();
    isMale_ = 0;
    head_ = 0;
    channelType_ = 1;
    targetUid_ = 0;
    roleTarget_.clear();
}

bool QX_ChatData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    // The byte fields keep only the low 8 bits of the number read: 257 would become 1.
    familyTitle_ = static_cast<unsigned char>(getU32(node, "m_nFamilyTitle"));
    title_ = static_cast<unsigned char>(getU32(node, "m_nTitle"));
    time_ = static_cast<unsigned long long>(getLong(node, "m_nTime"));
    location_ = getText(node, "m_location");
    m_strRoleName = getText(node, "m_strRoleName");
    roleTarget_ = getText(node, "m_strRoleTarget");
    m_strMessage = getText(node, "m_strMessage");
    isMale_ = static_cast<unsigned char>(getU32(node, "m_isMale"));
    head_ = getU32(node, "m_nHead");
    channelType_ = getU32(node, "m_nChannelType");
    roleId_ = getU32(node, "m_nRoleID");
    targetUid_ = getU32(node, "m_nTargetUID");
    return true;
}

template <class Writer>
void QX_ChatData::writeAttributes(Writer& w) const {
    w.number("m_nFamilyTitle", familyTitle_);
    w.number("m_nTitle", title_);
    // The time has its own writer call because it is 64 bits wide.
    w.time("m_nTime", time_);
    w.text("m_location", location_);
    w.text("m_strRoleName", m_strRoleName);
    w.text("m_strRoleTarget", roleTarget_);
    w.text("m_strMessage", m_strMessage);
    w.number("m_isMale", isMale_);
    w.number("m_nHead", head_);
    w.number("m_nChannelType", channelType_);
    w.number("m_nRoleID", roleId_);
    w.number("m_nTargetUID", targetUid_);
}

bool QX_ChatData::saveEmail(xmlNode* node) {
    if (node == nullptr) return false;
    NodeWriter w{node};
    writeAttributes(w);
    return true;
}

void QX_ChatData::appendXml(std::string& out) const {
    TextWriter w{out};
    writeAttributes(w);
}
