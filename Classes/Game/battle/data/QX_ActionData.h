// The battle action table ("config/action/battle_action.xml"), read once on
// first use: action templates by id. An id of 101 or more that the table lacks
// gets a placeholder (a story step); a missing id below that gets none.
#pragma once

#include <map>

#include "QX_Action.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ActionData : public kite::Object, public kite::Singleton<QX_ActionData> {
public:
    static constexpr const char* kTable = "config/action/battle_action.xml";

    static bool isAlive() { return existing() != nullptr; }

    QX_Action* getActionByID(unsigned char id);
    size_t count() const { return actions_.size(); }
    // Adds or replaces a template (tests and tools).
    void addAction(QX_Action* action);

private:
    friend class kite::Singleton<QX_ActionData>;
    QX_ActionData();
    void readTable();

    std::map<unsigned char, kite::RefPtr<QX_Action>> actions_;
};
