// One message of a mail conversation as the message cache keeps it: a title,
// the text and its time (attributes `title`, `chat`, `time`). Only read back:
// nothing of the game writes these files yet.
#pragma once

#include <string>

#include "QX_SaveMsgData.h"

class QX_MailMsgData : public QX_SaveMsgData {
public:
    QX_MailMsgData() = default;

    bool init(QX_XmlNode* node) override;
    bool saveEmail(xmlNode* node) override;
    // The same attributes as the text of the cache file's element.
    void appendXml(std::string& out) const;

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& v) { title_ = v; }
    virtual std::string getMsgData() const { return text_; }
    virtual void setMsgData(const std::string& v) { text_ = v; }
    virtual unsigned int getTime() const { return time_; }
    virtual void setTime(unsigned int v) { time_ = v; }

private:
    std::string title_;
    std::string text_;
    unsigned int time_ = 0;
};
