/*
 * Reads one road stage from its XML element, with a location parser that the reward boxes share.
 */
#include "QX_TrainerRoadDungeon.h"

#include <cstdlib>

#include "QX_XmlNode.h"

bool QX_TrainerRoadDungeon::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = std::atoi(node->queryAttributeByName("id")->cString());
    hid_ = node->queryAttributeByName("hid")->cString();
    name_ = node->queryAttributeByName("name")->cString();
    location_ = parseLocation(node->queryAttributeByName("location")->cString());
    return true;
}

kite::Point QX_TrainerRoadDungeon::parseLocation(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const long x = std::strtol(begin, &end, 10);
    long y = 0;
    // The second number counts only when a comma directly follows the first: "120,45" gives (120,
    // 45), "120" gives (120, 0) and ",45" gives (0, 45).
    if (end != nullptr && *end == ',') y = std::strtol(end + 1, nullptr, 10);
    return kite::Point(static_cast<float>(x), static_cast<float>(y));
}
