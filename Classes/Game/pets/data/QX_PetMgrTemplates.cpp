// The pet manager's table readers: the card table (templates), the rank costs,
// the level table and the breakthrough recipes. Each looks at the root
// element's children only, whatever the root is called; the fixed attribute
// orders go through the one cursor (QX_AttributeCursor).
#include "QX_PetMgr.h"

#include <libxml/tree.h>
#include <string>

#include "QX_AttributeCursor.h"
#include "QX_DestinyMgr.h"
#include "QX_Log.h"
#include "QX_PetQualityCostSpecialTemplete.h"
#include "QX_PetQualityCostSpecialTempleteValue.h"
#include "QX_PetQualityCostTemplete.h"
#include "QX_PetTemplate.h"
#include "QX_XmlDocHolder.h"
#include "QX_XmlReader.h"
#include "kite/base/ObjectArray.h"

namespace {

typedef QX_AttributeCursor Cursor;

// The card table's attribute order.
enum CardField {
    // The enumerators index both kCardOrder and the values read from it, so a new attribute has to
    // go into both lists at the same position. kCardFields stays last because it serves as the
    // count, 18 here.
    kTypeId, kName, kName2, kName3, kFace, kFace2, kFace3, kCard, kCard2, kCard3, kDescription,
    kStar, kKingdom, kAttack, kHpMax, kCost, kRankGod, kRankSaint, kCardFields
};
const char* const kCardOrder[kCardFields] = {"pettypeid", "petname",  "petname2", "petname3",       "petface",
                                             "petface2",  "petface3", "petcard",  "petcard2",       "petcard3",
                                             "petdescription", "gestar", "petkingdom", "petAttack", "petHpMax",
                                             "petCost",   "rankgod",  "ranksaint"};

long long number(const std::string& s) { return Cursor::number(s); }

// Frees a document when the scope ends.
typedef QX_XmlDocHolder Doc;

}  // namespace

// Builds one template per `general` element. Only a missing card table makes it fail; the names
// document is handed to getTalents, which accepts null.
bool QX_PetMgr::initTemplete(const char* path) {
    Doc table(QX_XmlReader::readXml(path));
    if (table.doc == nullptr) return false;
    // The talents' names; the destiny table is read with them.
    Doc names(QX_XmlReader::readXml(QX_DestinyMgr::kNames));
    QX_DestinyMgr::getInstance();
    for (xmlNode* n = table.firstChild(); n; n = n->next) {
        // libxml2 also lists whitespace and comments as sibling nodes, so each node's name is
        // checked before it is used.
        if (!Cursor::named(n, "general")) continue;
        if (n->properties == nullptr) {
            QX_LOG("Error:empty general in templete.");
            continue;
        }
        // Declared inside the loop so that each card starts with empty strings and no value
        // carries over from the card before.
        std::string v[kCardFields];
        Cursor::readInOrder(n, kCardOrder, kCardFields, v, nullptr);
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(static_cast<unsigned short>(number(v[kTypeId])));
        t->setPetName(v[kName].c_str());
        t->setPetName2(v[kName2].c_str());
        t->setPetName3(v[kName3].c_str());
        // The temporary string that pictureName returns lives to the end of the statement, which
        // is long enough because the setter copies the text.
        t->setPetFace(Cursor::pictureName(v[kFace], "pet face").c_str());
        t->setPetFace2(Cursor::pictureName(v[kFace2], "pet face").c_str());
        t->setPetFace3(Cursor::pictureName(v[kFace3], "pet face").c_str());
        t->setPetCard(Cursor::pictureName(v[kCard], "pet card").c_str());
        t->setPetCard2(Cursor::pictureName(v[kCard2], "pet card").c_str());
        t->setPetCard3(Cursor::pictureName(v[kCard3], "pet card").c_str());
        t->setPetDescription(v[kDescription].c_str());
        // Keeps the low byte of the number: 5 stays 5, and 261 would become 5 as well.
        t->setPetStar(static_cast<unsigned char>(number(v[kStar]) & 0xFF));
        t->setPetKingdom(static_cast<unsigned char>(number(v[kKingdom]) & 0xFF));
        t->setPetAttack(static_cast<unsigned int>(number(v[kAttack])));
        t->setPetHpMax(static_cast<unsigned int>(number(v[kHpMax])));
        t->setPetCost(static_cast<int>(number(v[kCost])));
        t->setRankGodID(static_cast<unsigned short>(number(v[kRankGod])));
        t->setRankSaintID(static_cast<unsigned short>(number(v[kRankSaint])));
        // Child elements may come in any order. The names are matched exactly as the table spells
        // them, including `Atrributes`, so correcting a spelling here alone would stop the match.
        for (xmlNode* c = n->children; c; c = c->next) {
            if (Cursor::named(c, "Atrributes")) t->getTalents(c, names.doc);
            else if (Cursor::named(c, "skills")) t->getSkills(c);
            else if (Cursor::named(c, "destinys")) t->getDestinys(c);
        }
        addPetTemplate(t);  // the first template of an id stays
        // Gives up the reference held since new; from here on the template lives through the one
        // that addPetTemplate took.
        t->release();
    }
    return true;
}

// Appends the rows in file order and does not empty qualityCosts_ first, so it is meant to run
// once on a given list. A `rank` element without attributes is skipped silently.
bool QX_PetMgr::initQualityCost() {
    Doc table(QX_XmlReader::readXml("config/card_rank.xml"));
    if (table.doc == nullptr) return false;
    static const char* const kOrder[] = {"star", "quality", "coin"};
    for (xmlNode* n = table.firstChild(); n; n = n->next) {
        if (!Cursor::named(n, "rank") || n->properties == nullptr) continue;
        std::string v[3];
        Cursor::readInOrder(n, kOrder, 3, v, nullptr);
        QX_PetQualityCostTemplete* row = new QX_PetQualityCostTemplete();
        row->setStar(static_cast<unsigned char>(number(v[0]) & 0xFF));
        row->setQuality(static_cast<unsigned short>(number(v[1])));
        // The coins keep the full 64-bit number, while star and quality are narrowed to their
        // field types.
        row->setCoin(number(v[2]));
        qualityCosts_->addObject(row);
        row->release();
    }
    return true;
}

bool QX_PetMgr::initExp() {
    // Cleared before the file is opened, so a failed read leaves zeros instead of old values, and
    // a level that the file omits reads as 0.
    for (unsigned long long& entry : levels_) entry = 0;
    Doc table(QX_XmlReader::readXml("config/card_exp.xml"));
    if (table.doc == nullptr) return false;
    static const char* const kOrder[] = {"value", "exp"};
    for (xmlNode* n = table.firstChild(); n; n = n->next) {
        if (!Cursor::named(n, "level")) continue;
        std::string v[2];
        bool found[2];
        Cursor::readInOrder(n, kOrder, 2, v, found);
        // A row without `value` counts as level 0. For example, value 12 with exp 3400 sets
        // levels_[12] to 3400.
        const long long index = found[0] ? number(v[0]) : 0;
        // kMaxLevel itself is a valid index, so levels_ needs kMaxLevel + 1 entries. Rows outside
        // the range are dropped, which keeps the write below inside the array.
        if (index < 0 || index > kMaxLevel) continue;
        // When two rows name the same level, the later one wins.
        levels_[index] = found[1] ? static_cast<unsigned long long>(number(v[1])) : 0;
    }
    return true;
}

// Reads two levels: each `pet` element becomes a recipe, and its `item` children become that
// recipe's items in file order. reportBreakthrough later searches these recipes by cost id.
bool QX_PetMgr::initGodCost() {
    Doc table(QX_XmlReader::readXml("config/card_breakthrough.xml"));
    if (table.doc == nullptr) return false;
    static const char* const kItemOrder[] = {"typeid", "num"};
    for (xmlNode* n = table.firstChild(); n; n = n->next) {
        if (!Cursor::named(n, "pet") || n->properties == nullptr) continue;
        QX_PetQualityCostSpecialTemplete* recipe = new QX_PetQualityCostSpecialTemplete();
        std::string id;
        // A recipe without an id keeps cost id 0. It is still stored, but reportBreakthrough does
        // not search for id 0.
        if (Cursor(n).take("id", id)) recipe->setCostID(static_cast<unsigned short>(number(id)));
        for (xmlNode* c = n->children; c; c = c->next) {
            if (!Cursor::named(c, "item") || c->properties == nullptr) continue;
            std::string v[2];
            Cursor::readInOrder(c, kItemOrder, 2, v, nullptr);
            QX_PetQualityCostSpecialTempleteValue* item = new QX_PetQualityCostSpecialTempleteValue();
            item->setItemTypeID(static_cast<unsigned short>(number(v[0])));
            item->setNum(static_cast<unsigned int>(number(v[1])));
            recipe->values()->addObject(item);
            // The recipe's list holds its own reference after addObject, so the one from new is
            // given up here; the recipe itself is handled the same way below.
            item->release();
        }
        godCosts_->addObject(recipe);
        recipe->release();
    }
    return true;
}
