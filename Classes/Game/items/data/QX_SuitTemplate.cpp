/*
 * Fills a suit from its table element and answers which bonus steps a number of parts reaches.
 * init reads the id, name and part list, then turns the activate children into steps. The star is
 * not stored: it is asked from the item manager each time.
 */
#include "QX_SuitTemplate.h"

#include <cstdlib>
#include <cstring>

#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

bool QX_SuitTemplate::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = static_cast<int>(std::strtol(node->queryAttributeByName("id")->cString(), nullptr, 10));
    name_ = node->queryAttributeByName("name")->cString();
    const char* group = node->queryAttributeByName("group")->cString();
    // strtol stops at the comma by itself, and an empty piece has length 0 and is skipped:
    // "101,,205" gives 101 and 205.
    while (*group && parts_.size() < kMaxParts) {
        const size_t length = std::strcspn(group, ",");
        if (length > 0) parts_.push_back(static_cast<unsigned short>(std::strtol(group, nullptr, 10)));
        group += length;
        if (*group == ',') ++group;
    }
    kite::ObjectArray* children = node->getChilden();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        if (child == nullptr || !child->isElement() || std::strcmp(child->getName()->cString(), "activate") != 0)
            continue;
        auto step = kite::RefPtr<QX_SuitActivateData>::adopt(new QX_SuitActivateData());
        if (step->init(child)) steps_.push_back(step);
    }
    return true;
}

void QX_SuitTemplate::addActivateOption(int needAmount) {
    steps_.push_back(kite::RefPtr<QX_SuitActivateData>::adopt(new QX_SuitActivateData(needAmount)));
}

bool QX_SuitTemplate::getActivateOptionsByPartCount(kite::ObjectArray* out, int count) const {
    if (out == nullptr) return false;
    // With steps needing 2, 4 and 6 parts, a count of 5 adds the first two.
    for (const auto& step : steps_)
        if (step->getNeedAmount() <= count) out->addObject(step.get());
    return out->count() > 0;
}

unsigned char QX_SuitTemplate::getSuitStar() const {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemTemplate* first = parts_.empty() ? nullptr : items->getItemTemplateByID(parts_[0]);
    return first ? first->getItemStar() : 0;
}
