// One chat line: who spoke, what, when and on which channel (1 world,
// 2 private, 3 the third channel). A new line has empty texts, zeros and
// channel 1.
//
// It is also the record of the private-chat cache file (QX_SaveMsgFile): one
// `Msg` element whose attributes are, in this order, m_nFamilyTitle,
// m_nTitle, m_nTime, m_location, m_strRoleName, m_strRoleTarget,
// m_strMessage, m_isMale, m_nHead, m_nChannelType, m_nRoleID, m_nTargetUID
// (the time "%lld", the other numbers "%d"). Reading takes what is there: an
// absent attribute gives an empty text or 0 (a line without any has channel 0).
#pragma once

#include <string>

#include "QX_SaveMsgData.h"

class QX_ChatData : public QX_SaveMsgData {
public:
    QX_ChatData() = default;
    static QX_ChatData* create();
    // Back to a new line's values.
    void clear();

    bool init(QX_XmlNode* node) override;
    bool saveEmail(xmlNode* node) override;
    // The same attributes as the text of the cache file's element.
    void appendXml(std::string& out) const;

    virtual unsigned char getFamilyTitle() const { return familyTitle_; }
    virtual void setFamilyTitle(unsigned char v) { familyTitle_ = v; }
    virtual unsigned char getTitle() const { return title_; }
    virtual void setTitle(unsigned char v) { title_ = v; }
    virtual unsigned long long getTime() const { return time_; }
    virtual void setTime(unsigned long long v) { time_ = v; }
    virtual unsigned int getRoleID() const { return roleId_; }
    virtual void setRoleID(unsigned int v) { roleId_ = v; }
    virtual std::string getLocation() const { return location_; }
    virtual void setLocation(const std::string& v) { location_ = v; }
    virtual unsigned char getIsMale() const { return isMale_; }
    virtual void setIsMale(unsigned char v) { isMale_ = v; }
    virtual unsigned int getHead() const { return head_; }
    virtual void setHead(unsigned int v) { head_ = v; }
    virtual unsigned int getChannelType() const { return channelType_; }
    virtual void setChannelType(unsigned int v) { channelType_ = v; }
    virtual unsigned int getTargetUID() const { return targetUid_; }
    virtual void setTargetUID(unsigned int v) { targetUid_ = v; }
    virtual std::string getRoleTarget() const { return roleTarget_; }
    virtual void setRoleTarget(const std::string& v) { roleTarget_ = v; }

    // The speaker's role name and the line as sent.
    std::string m_strRoleName;
    std::string m_strMessage;

private:
    template <class Writer>
    void writeAttributes(Writer& w) const;

    unsigned char familyTitle_ = 0;
    unsigned char title_ = 0;
    unsigned long long time_ = 0;
    unsigned int roleId_ = 0;
    std::string location_;
    unsigned char isMale_ = 0;
    unsigned int head_ = 0;
    unsigned int channelType_ = 1;
    unsigned int targetUid_ = 0;
    std::string roleTarget_;
};
