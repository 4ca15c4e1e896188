// One bonus step of a suit: the parts worn together that it needs and its
// attribute bonuses (QX_SuitAttribute), in the table's order.
#pragma once

#include <vector>

#include "QX_SuitAttribute.h"
#include "kite/base/Object.h"

namespace kite {
class ObjectArray;
}
class QX_XmlNode;

class QX_SuitActivateData : public kite::Object {
public:
    QX_SuitActivateData() = default;
    explicit QX_SuitActivateData(int needAmount) : needAmount_(needAmount) {}
    // An `activate` element: needAmount and its `attr` children (type, value).
    bool init(QX_XmlNode* node);

    int getNeedAmount() const { return needAmount_; }
    void addAttribute(int type, int value);
    const std::vector<kite::RefPtr<QX_SuitAttribute>>& getAttributes() const { return attributes_; }
    // Appends the attributes to the array (nothing for a null array).
    void getActivateAttr(kite::ObjectArray* out) const;

private:
    int needAmount_ = 0;
    std::vector<kite::RefPtr<QX_SuitAttribute>> attributes_;
};
