/*
 * Loads one item template from its XML element and works out attribute values for a level and
 * rank. init takes the element's own attributes first, then walks the children for base values and
 * the suit id. The getAtrribute overloads look up a base in that map and hand it to
 * calculateAttribute, which holds the growth formula; attributeAsInt then makes such a value fit
 * an int.
 */
#include "QX_ItemTemplate.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "QX_ItemData.h"
#include "QX_Log.h"
#include "QX_OrderedAttributes.h"
#include "QX_XmlNode.h"

QX_ItemTemplate::QX_ItemTemplate(unsigned short id, unsigned char type, int suitId)
    : id_(id), type_(type), star_(1), suitId_(static_cast<unsigned short>(suitId)) {}

bool QX_ItemTemplate::isSearchPathName(const char* name) {
    if (name == nullptr || name[0] == '/' || name[0] == '\\') return false;
    // Checks one path step at a time, with both slash kinds as separators. "a/../b" is refused at
    // its second step, while "a..b/c" passes because its first step is four characters long.
    for (const char* step = name; *step;) {
        size_t length = std::strcspn(step, "/\\");
        if (length == 2 && step[0] == '.' && step[1] == '.') return false;
        step += length;
        if (*step) ++step;
    }
    return true;
}

void QX_ItemTemplate::readPicture(const char* text, std::string& out, const char* what) {
    if (isSearchPathName(text)) {
        out = text;
        return;
    }
    QX_LOG("QX_ItemTemplate: item %u refuses the %s picture \"%s\" (absolute or with \"..\")",
           static_cast<unsigned int>(id_), what, text);
    // A refused name also drops a picture set earlier, whereas an absent attribute leaves it.
    out.clear();
}

bool QX_ItemTemplate::init(QX_XmlNode* node) {
    QX_OrderedAttributes a(node);
    if (a.empty()) return false;
    using N = QX_OrderedAttributes;
    if (const char* v = a.next("Id")) setItemID(static_cast<unsigned short>(N::number(v)));
    if (const char* v = a.next("Type")) setItemType(static_cast<unsigned char>(N::number(v)));
    if (const char* v = a.next("Name")) setItemName(v);
    if (const char* v = a.next("Desc")) setItemDesc(v);
    if (const char* v = a.next("Icon")) readPicture(v, icon_, "icon");
    if (const char* v = a.next("Card")) readPicture(v, card_, "card");
    if (const char* v = a.next("Star")) setItemStar(static_cast<unsigned char>(N::number(v)));
    if (const char* v = a.next("RankMax")) setItemRankMax(static_cast<unsigned char>(N::number(v)));
    if (const char* v = a.next("Cost")) setItemCost(static_cast<unsigned short>(N::number(v)));
    if (const char* v = a.next("Stack")) setItemStack(std::strcmp(v, "false") != 0);
    if (const char* v = a.next("ComposeItemID")) setComposeItemID(static_cast<unsigned short>(N::number(v)));
    if (const char* v = a.next("ComposeNeedNum")) setComposeNum(static_cast<unsigned short>(N::number(v)));
    if (const char* v = a.next("ComposeCommonMaxNum"))
        setComposeCommonMaxNum(static_cast<unsigned short>(N::number(v)));

    kite::ObjectArray* children = node->getChilden();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        // Only elements count here; other nodes among the children are passed over.
        if (child == nullptr || !child->isElement()) continue;
        const char* name = child->getName()->cString();
        QX_OrderedAttributes c(child);
        if (std::strcmp(name, "Attribute") == 0) {
            // When Type is absent or not first, the cursor stays put and number(null) gives 0, so
            // a lone Value="5" is stored as 5 under type 0.
            const char* type = c.next("Type");
            const char* value = c.next("Value");
            setAttribute(static_cast<int>(N::number(type)), static_cast<unsigned short>(N::number(value)));
        } else if (std::strcmp(name, "Suit") == 0) {
            if (const char* id = c.next("id")) setSuitID(static_cast<unsigned short>(N::number(id)));
        }
    }
    return true;
}

float QX_ItemTemplate::calculateAttribute(int type, int base, unsigned char level, unsigned char rank) {
    if (type != 1 && type != 2) return static_cast<float>(base);
    // Base 100 at level 11 and rank 10 gives 100 x 2.0 x 4 = 800.
    const double grown =
        base * (1.0 + (static_cast<int>(level) - 1) * 0.1) * std::pow(4.0, static_cast<int>(rank) * 0.1);
    return static_cast<float>(grown);
}

float QX_ItemTemplate::calculateAttribute(int type, int base, QX_ItemData* item) {
    if (item == nullptr) return static_cast<float>(base);
    return calculateAttribute(type, base, item->getItemLevel(), item->getItemRank());
}

int QX_ItemTemplate::attributeAsInt(double value) {
    // NaN has to be caught first: it fails both range tests below and would reach the cast, which
    // is undefined for values an int can't hold.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float QX_ItemTemplate::getAtrribute(int type, QX_ItemData* item) const {
    // find is used because operator[] would insert a missing type, which a const method can't do.
    auto it = attributes_.find(type);
    return calculateAttribute(type, it == attributes_.end() ? 0 : it->second, item);
}

float QX_ItemTemplate::getAtrribute(int type, unsigned char level, unsigned char rank) const {
    auto it = attributes_.find(type);
    return calculateAttribute(type, it == attributes_.end() ? 0 : it->second, level, rank);
}
