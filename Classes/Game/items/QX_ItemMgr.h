// The item manager. Only the template lookup that the analytics bridge uses
// stands so far, and it answers "no template" for every id until the item
// table is read here.
#pragma once

#include "QX_DataMgr.h"

class QX_ItemTemplate;

class QX_ItemMgr : public QX_DataMgr {
public:
    // The manager, created empty on first use.
    static QX_ItemMgr* getInstance();
    // Deletes the manager; the next getInstance() builds a fresh, empty one.
    static void destroyInstance();

    // The item template with that id, or null when the item table has none.
    QX_ItemTemplate* getItemTemplateByID(unsigned short id) const;

private:
    QX_ItemMgr() = default;
};
