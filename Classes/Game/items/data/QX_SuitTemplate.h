// A suit: a `set` element of config/item/suit.xml with its id, its name, the
// part templates of `group` (comma-separated, at most 6 kept) and its bonus
// steps (`activate` children) in the table's order.
#pragma once

#include <string>
#include <vector>

#include "QX_SuitActivateData.h"
#include "kite/base/Object.h"

namespace kite {
class ObjectArray;
}
class QX_XmlNode;

class QX_SuitTemplate : public kite::Object {
public:
    static constexpr unsigned int kMaxParts = 6;

    QX_SuitTemplate() = default;
    explicit QX_SuitTemplate(int suitId) : id_(suitId) {}
    bool init(QX_XmlNode* node);

    int getId() const { return id_; }
    int getSuitID() const { return id_; }
    const char* getSuitName() const { return name_.c_str(); }
    unsigned int getGroupCount() const { return static_cast<unsigned int>(parts_.size()); }
    const std::vector<unsigned short>& getParts() const { return parts_; }
    const std::vector<kite::RefPtr<QX_SuitActivateData>>& getActivateOptions() const { return steps_; }
    // A step needing that many parts, with no bonus.
    void addActivateOption(int needAmount);

    // Appends every step needing at most `count` parts; true when the array
    // then holds at least one (false for a null array).
    bool getActivateOptionsByPartCount(kite::ObjectArray* out, int count) const;
    // The star of the first part's template (0 when unknown).
    unsigned char getSuitStar() const;

private:
    int id_ = 0;
    std::string name_;
    std::vector<unsigned short> parts_;
    std::vector<kite::RefPtr<QX_SuitActivateData>> steps_;
};
