// The rule texts of the feature pages (config/rules.xml, nodes "Rules|Rule"),
// one per function type, plain or rich-text mark-up.
//
// The table is read when the singleton is made; a missing table is logged
// once, then and there, and leaves every rule window empty.
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

class QX_RuleData;
namespace kite {
class Node;
class ObjectArray;
}

class QX_FunctionRule : public kite::Object {
public:
    static constexpr const char* kTable = "config/rules.xml";

    // Made on first use (and the table read).
    static QX_FunctionRule* getInstance();
    // Releases the singleton; the next getInstance() makes a fresh one.
    static void destroyInstance();
    // True while the singleton exists.
    static bool isAlive();

    // Clears the list and reads the table; false only when the file cannot be opened.
    bool readConfig();
    // The first rule of the type in file order, or null.
    QX_RuleData* getRuleByType(int type) const;
    // A rich-text box or a plain text label of the rule's content in the size; null without a rule.
    kite::Node* craeteRuleNodeByType(int type, const kite::Size& size) const;
    kite::ObjectArray* getRules() const { return rules_.get(); }

private:
    QX_FunctionRule();
    kite::RefPtr<kite::ObjectArray> rules_;
};
