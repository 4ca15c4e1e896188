// The pet manager's reader of the card table, "config/card.xml": every root
// child named "general" with attributes becomes a template. Only the fields the
// pet views read are kept so far (type id, the three forms' names, faces and
// cards, star, base attack and hit points); the skills, destinies and talents
// of the children wait for the pet subsystem.
//
// The attributes are read in a fixed order with one cursor: when the attribute
// under the cursor has the expected name it is taken and the cursor moves on,
// otherwise the next expected name is tried on the same attribute. So an
// attribute out of order is ignored, and a name outside the list ends the
// reading of the ones after it. Numbers are read from their leading decimal
// digits (0 when none). The first template of a type id stays.
#include "QX_PetMgr.h"

#include <cstdlib>
#include <cstring>
#include <libxml/tree.h>
#include <string>

#include "QX_Log.h"
#include "QX_PetTemplate.h"
#include "QX_XmlReader.h"

namespace {

const char* const kOrder[] = {"pettypeid", "petname",        "petname2", "petname3",  "petface",   "petface2",
                              "petface3",  "petcard",        "petcard2", "petcard3",  "petdescription",
                              "gestar",    "petkingdom",     "petAttack", "petHpMax", "petCost",   "rankgod",
                              "ranksaint"};
constexpr int kNames = sizeof(kOrder) / sizeof(kOrder[0]);

std::string content(xmlAttr* a) {
    xmlChar* v = xmlNodeListGetString(a->doc, a->children, 1);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

unsigned long leadingNumber(const std::string& s) {
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + static_cast<unsigned long long>(c - '0');
        if (v > 0xFFFFFFFFull) v = 0xFFFFFFFFull;
    }
    return static_cast<unsigned long>(v);
}

}  // namespace

bool QX_PetMgr::initTemplete(const char* path) {
    xmlDoc* doc = QX_XmlReader::readXml(path);
    if (doc == nullptr) {
        QX_LOG("init general templete failed.");
        return false;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(n->name), "general") != 0) continue;
        if (n->properties == nullptr) {
            QX_LOG("Error:empty general in templete.");
            continue;
        }
        std::string values[kNames];
        xmlAttr* cursor = n->properties;
        for (int k = 0; k < kNames && cursor; ++k) {
            if (std::strcmp(reinterpret_cast<const char*>(cursor->name), kOrder[k]) != 0) continue;
            values[k] = content(cursor);
            cursor = cursor->next;
        }
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(static_cast<unsigned short>(leadingNumber(values[0])));
        t->setPetName(values[1].c_str());
        for (int form = 1; form <= 3; ++form)
            t->setPetForm(form, values[form].c_str(), values[3 + form].c_str(), values[6 + form].c_str());
        t->setPetStar(static_cast<unsigned char>(leadingNumber(values[11]) & 0xFF));
        t->setPetAttack(static_cast<unsigned int>(leadingNumber(values[13])));
        t->setPetHpMax(static_cast<unsigned int>(leadingNumber(values[14])));
        addPetTemplate(t);
        t->release();
    }
    xmlFreeDoc(doc);
    return true;
}
