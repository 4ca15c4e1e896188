/*
 * Fills one chapter record from its XML node: plain attributes first, then the map location and
 * the list of rewards.
 */
#include "QX_ChapterData.h"

#include <cstdlib>

#include "QX_ChapterTableText.h"
#include "kite/base/ObjectArray.h"

// Reads up to two whole numbers split by a comma: "120,45" gives (120, 45), "120" gives (120, 0),
// and null or empty text gives (0, 0).
kite::Point QX_ChapterData::parseLocation(const char* text) {
    float values[2] = {0.0f, 0.0f};
    const char* p = text ? text : "";
    for (int i = 0; i < 2 && *p; ++i) {
        char* end = nullptr;
        values[i] = static_cast<float>(std::strtol(p, &end, 10));
        while (*end && *end != ',') ++end;
        if (*end != ',') break;
        p = end + 1;
    }
    return kite::Point(values[0], values[1]);
}

bool QX_ChapterData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    using namespace QX_ChapterTableText;
    chapterId_ = i32(node, "id");
    name_ = text(node, "name");
    description_ = text(node, "description");
    activateIcon_ = text(node, "activateIcon");
    disableIcon_ = text(node, "disableIcon");
    needLevel_ = i32(node, "activeneedlevel");
    needPass_ = i32(node, "activeneedpass");
    location_ = parseLocation(text(node, "location").c_str());
    // Cleared so that a second init does not add to the earlier rewards.
    rewards_.clear();
    kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
    if (node->queryNodesByName("rewards|reward", found.get())) {
        for (kite::Object* o : found->items()) {
            auto reward = kite::RefPtr<QX_RewardData>::adopt(new QX_RewardData());
            // A reward whose init fails is left out; the chapter itself still loads.
            if (reward->init(dynamic_cast<QX_XmlNode*>(o))) rewards_.push_back(reward);
        }
    }
    return true;
}
