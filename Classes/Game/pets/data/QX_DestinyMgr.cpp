/*
 * Reads the destiny table once, in the constructor, and serves its records by id. Each `destiny`
 * element becomes a record with its bonuses, and each bonus takes its name from a second document
 * that is open only during the read. readAttribute and getDestinyAttribute also work for a caller
 * that brings its own names document.
 */
#include "QX_DestinyMgr.h"

#include <string>

#include "QX_AttributeCursor.h"
#include "QX_DestinyAttribute.h"
#include "QX_DestinyData.h"
#include "QX_Log.h"
#include "QX_XmlReader.h"

QX_DestinyMgr::QX_DestinyMgr() { readTable(); }

QX_DestinyMgr::~QX_DestinyMgr() = default;

QX_DestinyData* QX_DestinyMgr::getDestinyDataByID(int id) const {
    auto it = destinies_.find(id);
    if (it == destinies_.end()) {
        QX_LOG("ID:%d destiny not exist.", id);
        return nullptr;
    }
    // The map keeps the reference; the pointer is only lent and does not outlast purgeData unless
    // the caller retains it.
    return it->second.get();
}

void QX_DestinyMgr::getDestinyAttribute(QX_DestinyAttribute* attribute, xmlDoc* names) const {
    xmlNode* root = names && attribute ? xmlDocGetRootElement(names) : nullptr;
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (!QX_AttributeCursor::named(n, "Attribute")) continue;
        for (const xmlAttr* a = n->properties; a; a = a->next) {
            if (QX_AttributeCursor::named(a, "Type")) {
                // The break leaves only the attribute loop: for type 3, an element with `Type` 2
                // is left before its `Name` can be taken.
                if (QX_AttributeCursor::number(QX_AttributeCursor::text(a)) != attribute->getType()) break;
            } else if (QX_AttributeCursor::named(a, "Name")) {
                attribute->setName(QX_AttributeCursor::text(a).c_str());
                return;
            }
        }
    }
}

QX_DestinyAttribute* QX_DestinyMgr::readAttribute(const xmlNode* element, xmlDoc* names) const {
    QX_DestinyAttribute* attribute = new QX_DestinyAttribute();
    for (const xmlAttr* a = element ? element->properties : nullptr; a; a = a->next) {
        if (QX_AttributeCursor::named(a, "Type"))
            attribute->setType(static_cast<int>(QX_AttributeCursor::number(QX_AttributeCursor::text(a))));
        else if (QX_AttributeCursor::named(a, "Value"))
            attribute->setValue(QX_AttributeCursor::decimal(QX_AttributeCursor::text(a)));
    }
    // Comes after the loop because the name is looked up by type, and `Type` may be written after
    // `Value`.
    getDestinyAttribute(attribute, names);
    return attribute;
}

// Every root child `destiny`, its attributes in any order, its `Attribute`
// children the bonuses; the first record of an id stays.
void QX_DestinyMgr::readTable() {
    xmlDoc* doc = QX_XmlReader::readXml(kTable);
    if (doc == nullptr) {
        QX_LOG("QX_DestinyMgr: %s cannot be read", kTable);
        return;
    }
    // May be null: the bonuses are then read without names, and the table is still usable.
    xmlDoc* nameDoc = QX_XmlReader::readXml(kNames);
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
        if (!QX_AttributeCursor::named(n, "destiny")) continue;
        QX_DestinyData* destiny = new QX_DestinyData();
        for (const xmlAttr* a = n->properties; a; a = a->next) {
            const std::string v = QX_AttributeCursor::text(a);
            int number = static_cast<int>(QX_AttributeCursor::number(v));
            if (QX_AttributeCursor::named(a, "destinyID")) destiny->setDestinyID(number);
            else if (QX_AttributeCursor::named(a, "destinyType")) destiny->setDestinyType(number);
            else if (QX_AttributeCursor::named(a, "destinyNeed1")) destiny->setDestinyNeed1(number);
            else if (QX_AttributeCursor::named(a, "destinyNeed2")) destiny->setDestinyNeed2(number);
            else if (QX_AttributeCursor::named(a, "destinyNeed3")) destiny->setDestinyNeed3(number);
            else if (QX_AttributeCursor::named(a, "destinyNeed4")) destiny->setDestinyNeed4(number);
            else if (QX_AttributeCursor::named(a, "destinyName")) destiny->setDestinyName(v.c_str());
        }
        for (xmlNode* c = n->children; c; c = c->next) {
            if (!QX_AttributeCursor::named(c, "Attribute")) continue;
            QX_DestinyAttribute* bonus = readAttribute(c, nameDoc);
            destiny->getDestinyAttributeArray()->addObject(bonus);
            bonus->release();
        }
        // Inserted only now, since the id is itself an attribute and may come last. For an id
        // already in the map emplace adds nothing, and the release below frees the new record.
        destinies_.emplace(destiny->getDestinyID(), destiny);
        destiny->release();
    }
    // Both documents can go here, because the records keep their texts in strings of their own.
    if (nameDoc) xmlFreeDoc(nameDoc);
    xmlFreeDoc(doc);
}
