/*
 * Builds a card look from the attributes of one table node. Texts are fetched by name, the star
 * and the colour parts go through the cursor's number rule, and frame names are stored unchecked.
 */
#include "QX_CardProperty.h"

#include "QX_AttributeCursor.h"
#include "QX_Log.h"
#include "QX_XmlNode.h"
#include "kite/base/StringObject.h"

namespace {

// An absent attribute and an empty one give the same result, so a row without "star" gets star 0.
std::string attribute(QX_XmlNode* node, const char* name) {
    kite::StringObject* s = node->queryAttributeByName(name);
    return s ? s->str() : std::string();
}

}  // namespace

const char* QX_CardProperty::getHeadFrame(int kind) const {
    if (kind == 1) return itemHead_.c_str();
    if (kind != 0) QX_LOG("ERROR QX_CardProperty::getHeadFrame %d", kind);
    return petHead_.c_str();
}

QX_CardProperty* QX_CardProperty::createFromNode(QX_XmlNode* node) {
    if (node == nullptr) return nullptr;
    QX_CardProperty* p = new QX_CardProperty(static_cast<int>(QX_AttributeCursor::number(attribute(node, "star"))));
    p->setCardFrame(attribute(node, "cardFrame").c_str());
    std::string color = attribute(node, "headFrameColor");
    // Skipping an empty colour keeps the constructor's black.
    if (!color.empty()) p->setHeadFrameColor(parseColor(color));
    p->setCircleFrames(attribute(node, "petCircleIcon").c_str(), attribute(node, "itemCircleIcon").c_str());
    p->setHeadFrames(attribute(node, "MonsterHeadFrame").c_str(), attribute(node, "ItemHeadFrame").c_str());
    p->setRankFrames(attribute(node, "rankFrame1").c_str(), attribute(node, "rankFrame2").c_str(),
                     attribute(node, "rankFrame3").c_str());
    return p;
}

kite::Color3B QX_CardProperty::parseColor(const std::string& text) {
    unsigned char rgb[3] = {0, 0, 0};
    size_t start = 0;
    // "300,,5" gives 44, 0, 5: 300 keeps its low 8 bits and the empty part reads as 0. After the
    // last part, start passes the text's size and ends the loop early.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        rgb[i] = static_cast<unsigned char>(QX_AttributeCursor::number(text.substr(start, comma - start)) & 0xFF);
        start = comma + 1;
    }
    return kite::Color3B(rgb[0], rgb[1], rgb[2]);
}
