// The destiny table (config/Bond.xml) by destiny id, and the attribute names of
// config/description/card_property.xml that talents, bonuses and detailed
// attributes carry. Read once, on first use (the card-table reader reaches it
// for the names, so the pet manager builds it at the latest), and kept for the
// whole run: the loading scene does not rebuild it (purgeData is the tests'
// reset).
#pragma once

#include <libxml/tree.h>
#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_DestinyAttribute;
class QX_DestinyData;

class QX_DestinyMgr : public kite::Singleton<QX_DestinyMgr> {
public:
    static constexpr const char* kTable = "config/Bond.xml";
    static constexpr const char* kNames = "config/description/card_property.xml";

    // The record, or null after a log line.
    QX_DestinyData* getDestinyDataByID(int id) const;
    // Gives the attribute its name from the attribute-name document (null: the
    // name stays as it is). The walk, over the root's `Attribute` children in
    // order: each one's attributes are looked at in their order; at `Type`, an
    // integer other than the attribute's type moves on to the next element; at
    // `Name`, the text becomes the name and the walk ends. So the first element
    // whose `Type`, written before its `Name`, matches gives the name (and an
    // element that writes `Name` first gives it whatever its type).
    void getDestinyAttribute(QX_DestinyAttribute* attribute, xmlDoc* names) const;
    // An `Attribute` element of a table (its `Type` integer and `Value` decimal,
    // in any order) as a new record (one reference for the caller), named from
    // the attribute-name document.
    QX_DestinyAttribute* readAttribute(const xmlNode* element, xmlDoc* names) const;
    // Deletes the table; the next getInstance() reads it again.
    static void purgeData() { destroyInstance(); }

private:
    friend class kite::Singleton<QX_DestinyMgr>;
    QX_DestinyMgr();
    ~QX_DestinyMgr();
    void readTable();

    std::map<int, kite::RefPtr<QX_DestinyData>> destinies_;
};
