// The item manager. Only the template lookup that the analytics bridge uses
// stands so far, and it answers "no template" for every id until the item
// table is read here.
#pragma once

#include "kite/base/Singleton.h"

class QX_ItemTemplate;

class QX_ItemMgr : public kite::Singleton<QX_ItemMgr> {
public:
    // getInstance() makes the manager empty on first use; destroyInstance()
    // deletes it, and the next getInstance() builds a fresh, empty one.

    // The item template with that id, or null when the item table has none.
    QX_ItemTemplate* getItemTemplateByID(unsigned short id) const;

private:
    friend class kite::Singleton<QX_ItemMgr>;
    QX_ItemMgr() = default;
};
