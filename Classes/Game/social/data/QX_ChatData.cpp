#include "QX_ChatData.h"

#include "QX_SaveMsgText.h"
#include "QX_XmlNode.h"

using namespace QX_SaveMsgText;

QX_ChatData* QX_ChatData::create() {
    QX_ChatData* line = new QX_ChatData();
    line->autorelease();
    return line;
}

bool QX_ChatData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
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

bool QX_ChatData::saveEmail(xmlNode* node) {
    if (node == nullptr) return false;
    putInt(node, "m_nFamilyTitle", getFamilyTitle());
    putInt(node, "m_nTitle", getTitle());
    putTime(node, "m_nTime", getTime());
    putText(node, "m_location", getLocation());
    putText(node, "m_strRoleName", m_strRoleName);
    putText(node, "m_strRoleTarget", getRoleTarget());
    putText(node, "m_strMessage", m_strMessage);
    putInt(node, "m_isMale", getIsMale());
    putInt(node, "m_nHead", getHead());
    putInt(node, "m_nChannelType", getChannelType());
    putInt(node, "m_nRoleID", getRoleID());
    putInt(node, "m_nTargetUID", getTargetUID());
    return true;
}
