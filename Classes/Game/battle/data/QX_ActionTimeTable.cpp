/*
 * Fills a flat 20 by 20 grid of pauses from XML and answers lookups by an ordered pair of action
 * types. load() starts from zeros and sends each valid element through set(), so a later element
 * for the same pair replaces the earlier. The range checks in delay() and set() keep the index
 * inside the array for callers other than load().
 */
#include "QX_ActionTimeTable.h"

#include <cstdlib>
#include <cstring>
#include <libxml/tree.h>
#include <string>

#include "QX_Log.h"
#include "QX_XmlReader.h"

namespace {

bool named(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && n->name != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

// The text of the first child element of that name ("" when absent).
std::string childText(const xmlNode* parent, const char* name) {
    for (const xmlNode* c = parent->children; c; c = c->next) {
        if (!named(c, name)) continue;
        // xmlNodeGetContent hands over an allocated copy, which has to be freed here once the
        // string holds it.
        xmlChar* text = xmlNodeGetContent(c);
        std::string s = text ? reinterpret_cast<const char*>(text) : "";
        xmlFree(text);
        return s;
    }
    return "";
}

}  // namespace

bool QX_ActionTimeTable::load() {
    // Cleared before the read, so a reload keeps no old pair and a failed one leaves zeros.
    delays_.fill(0.0f);
    xmlDoc* doc = QX_XmlReader::readXml(kTable);
    if (doc == nullptr) {
        QX_LOG("QX_ActionTimeTable: %s cannot be read", kTable);
        return false;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (!named(n, "actiontime")) continue;
        // A missing or non-numeric child reads as 0, so an element without "actionType2" sets the
        // pair (a, 0).
        const int a = std::atoi(childText(n, "actionType1").c_str());
        const int b = std::atoi(childText(n, "actionType2").c_str());
        const float t = static_cast<float>(std::atof(childText(n, "time").c_str()));
        if (a < 0 || a >= kTypes || b < 0 || b >= kTypes) {
            QX_LOG("QX_ActionTimeTable: the pair %d, %d lies outside 0..19 and is left out", a, b);
            continue;
        }
        set(a, b, t);
    }
    xmlFreeDoc(doc);
    return true;
}

float QX_ActionTimeTable::delay(int first, int second) const {
    if (first < 0 || first >= kTypes || second < 0 || second >= kTypes) return 0.0f;
    // Row by first type, column by second: delay(3, 5) reads slot 65, while delay(5, 3) reads slot
    // 103, so the order of the arguments matters.
    return delays_[static_cast<size_t>(first * kTypes + second)];
}

void QX_ActionTimeTable::set(int first, int second, float seconds) {
    if (first < 0 || first >= kTypes || second < 0 || second >= kTypes) return;
    delays_[static_cast<size_t>(first * kTypes + second)] = seconds;
}
