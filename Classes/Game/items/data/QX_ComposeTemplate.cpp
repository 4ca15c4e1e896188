/*
 * Builds one formula from an XML element: numbers come from attributes with a fallback for empty
 * ones, and the material list is split at its commas.
 */
#include "QX_ComposeTemplate.h"

#include <cstdlib>
#include <string>

#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

QX_ComposeTemplate::QX_ComposeTemplate(unsigned short id, std::vector<unsigned short> materials)
    : id_(id), materials_(std::move(materials)) {
    // A longer list made in code keeps its first five ids, the same limit the XML reader has.
    if (materials_.size() > static_cast<size_t>(kMaxMaterials)) materials_.resize(kMaxMaterials);
}

namespace {
unsigned long attribute(QX_XmlNode* node, const char* name, unsigned long fallback) {
    const char* text = node->queryAttributeByName(name)->cString();
    // Only an empty text takes the fallback; a text that does not begin with a number gives 0
    // through strtoul.
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoul(text, nullptr, 10);
}
}  // namespace

bool QX_ComposeTemplate::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = static_cast<unsigned short>(attribute(node, "id", 0));
    type_ = static_cast<unsigned short>(attribute(node, "type", 3));
    target_ = static_cast<unsigned short>(attribute(node, "target", 0));
    coin_ = static_cast<unsigned int>(attribute(node, "coin", 0));
    materials_.clear();
    const std::string list = node->queryAttributeByName("material")->cString();
    size_t at = 0;
    while (at < list.size() && materials_.size() < static_cast<size_t>(kMaxMaterials)) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string part = list.substr(at, comma - at);
        // Empty parts are dropped and do not use up the limit: "12,,7" gives 12 and 7.
        if (!part.empty()) materials_.push_back(static_cast<unsigned short>(std::strtoul(part.c_str(), nullptr, 10)));
        at = comma + 1;
    }
    return true;
}
