/*
 * Fills a rule from the attributes of one XML node. An attribute that is absent leaves its field
 * at the default, so a sparse node still gives a valid rule.
 */
#include "QX_RuleData.h"

#include <cctype>
#include <cstdlib>

#include "QX_XmlDocument.h"
#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace {
// Looks the name up in the source first, so an absent attribute returns null and is never queried.
const char* attributeOf(QX_XmlNode* node, const char* name) {
    if (QX_XmlDocument::findAttribute(node->source(), name) == nullptr) return nullptr;
    kite::StringObject* value = node->queryAttributeByName(name);
    return value ? value->cString() : nullptr;
}
}  // namespace

QX_RuleData* QX_RuleData::create(QX_XmlNode* node) { return kite::createAutoreleased<QX_RuleData>(node); }

bool QX_RuleData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    if (const char* type = attributeOf(node, "functionType")) type_ = std::atoi(type);
    if (const char* rich = attributeOf(node, "richText")) {
        std::string lower(rich);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values, such as UTF-8 bytes.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        richText_ = lower == "true";
    }
    if (const char* content = attributeOf(node, "content")) content_ = content;
    return true;
}
