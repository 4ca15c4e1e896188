// One compose formula: its id, its kind (1 pet, 2 equipment; 3 when the
// element does not say), the template it makes, its coin price and the
// template ids of its materials (a template needed twice is listed twice; at
// most five are read from the comma-separated "material" list).
#pragma once

#include <vector>

#include "kite/base/Object.h"

class QX_XmlNode;

class QX_ComposeTemplate : public kite::Object {
public:
    static constexpr int kMaxMaterials = 5;

    QX_ComposeTemplate() = default;
    // A formula made in code (the tests' tables).
    QX_ComposeTemplate(unsigned short id, std::vector<unsigned short> materials);
    // An autoreleased formula of an element, or null.
    static QX_ComposeTemplate* create(QX_XmlNode* node) { return kite::createAutoreleased<QX_ComposeTemplate>(node); }
    // Reads "id", "type", "target", "coin" and "material"; false only for a null node.
    virtual bool init(QX_XmlNode* node);

    unsigned short getComposeID() const { return id_; }
    unsigned short getComposeType() const { return type_; }
    unsigned short getTargetID() const { return target_; }
    unsigned short getMaterialCount() const { return static_cast<unsigned short>(materials_.size()); }
    unsigned int getCostCoin() const { return coin_; }
    const std::vector<unsigned short>& getMaterialsArray() const { return materials_; }

    void setComposeType(unsigned short type) { type_ = type; }
    void setTargetID(unsigned short target) { target_ = target; }
    void setCostCoin(unsigned int coin) { coin_ = coin; }

private:
    unsigned short id_ = 0;
    unsigned short type_ = 3;
    unsigned short target_ = 0;
    unsigned int coin_ = 0;
    std::vector<unsigned short> materials_;
};
