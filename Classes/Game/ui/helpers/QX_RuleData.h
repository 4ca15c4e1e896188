// One rule text of config/rules.xml: the function type it belongs to, whether
// the content is rich-text mark-up, and the content.
#pragma once

#include <string>

#include "QX_ClientData.h"

class QX_RuleData : public QX_ClientData {
public:
    static QX_RuleData* create(QX_XmlNode* node);
    // Reads functionType, richText ("true" in any case) and content; false only for a null node.
    bool init(QX_XmlNode* node) override;
    virtual int getType() const { return type_; }
    virtual bool getRichText() const { return richText_; }
    virtual const char* getContent() const { return content_.c_str(); }

private:
    int type_ = 0;
    bool richText_ = false;
    std::string content_;
};
