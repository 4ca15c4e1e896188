// One `function` element of config/functions.xml: the need level, entrance
// pictures, name frames, unlock-tip layout and description of a function type.
//
// Every attribute is read as text; an absent attribute reads as an empty text,
// so a numeric field becomes 0. The string getters return copies.
#pragma once

#include <string>

#include "QX_ClientData.h"

class QX_FunctionItem : public QX_ClientData {
public:
    // Autoreleased; null when init fails (a null node).
    static QX_FunctionItem* create(QX_XmlNode* node);
    bool init(QX_XmlNode* node) override;

    virtual unsigned short getFunctionType() const { return type_; }
    virtual unsigned short getNeedLevel() const { return needLevel_; }
    virtual std::string getFunctionName() const { return name_; }
    virtual std::string getEnableFile() const { return enableFile_; }
    virtual std::string getDisableFile() const { return disableFile_; }
    virtual std::string getActivateCcbi() const { return activateCcbi_; }
    // The `openlable` value.
    virtual std::string getNameEnable() const { return nameEnable_; }
    // The `closelable` value.
    virtual std::string getNameDisable() const { return nameDisable_; }
    virtual std::string getDes() const { return des_; }

    // A 16-bit unsigned number of an attribute text (0 for an empty or non-numeric text).
    static unsigned short toU16(const std::string& text);

private:
    unsigned short type_ = 0;
    unsigned short needLevel_ = 0;
    std::string name_;
    std::string enableFile_;
    std::string disableFile_;
    std::string activateCcbi_;
    std::string nameEnable_;
    std::string nameDisable_;
    std::string des_;
};
