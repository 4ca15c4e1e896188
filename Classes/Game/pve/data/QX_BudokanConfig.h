// The crystal tower's floors (config/Budokan_dungeon.xml), in file order. The
// tower's feature interface reads it once, when it is built; a missing or
// unreadable file leaves no floors (logged), so every floor id reads as passed.
#pragma once

#include "QX_BudokanChapterData.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_BudokanConfig : public kite::Object {
public:
    static constexpr const char* kFile = "config/Budokan_dungeon.xml";

    // A new autoreleased table read from kFile (empty when the file cannot be read).
    static QX_BudokanConfig* create();
    QX_BudokanConfig();
    // Reads the floors of `file`; false (no floors) when it cannot be read or holds none.
    bool init(const char* file = kFile);
    // The first floor with that id, or null.
    QX_BudokanChapterData* getChapterDataByID(unsigned short id) const;
    unsigned int getChapterCount() const { return floors_->count(); }
    QX_BudokanChapterData* getChapterAt(unsigned int index) const;

private:
    kite::RefPtr<kite::ObjectArray> floors_;
};
