// The rule texts of the feature pages (config/rules.xml, nodes "Rules|Rule"),
// one per function type, plain or rich-text mark-up.
//
// The table is read when the singleton is made; a missing table is logged
// once, then and there, and leaves every rule window empty.
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_RuleData;
namespace kite {
class Node;
class ObjectArray;
}

class QX_FunctionRule : public kite::Object, public kite::Singleton<QX_FunctionRule> {
public:
    static constexpr const char* kTable = "config/rules.xml";

    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // Clears the list and reads the table (the singleton does it when made);
    // false only when the file cannot be opened.
    bool readConfig();
    // The first rule of the type in file order, or null.
    QX_RuleData* getRuleByType(int type) const;
    // A rich-text box or a plain text label of the rule's content in the size; null without a rule.
    kite::Node* craeteRuleNodeByType(int type, const kite::Size& size) const;
    kite::ObjectArray* getRules() const { return rules_.get(); }

private:
    friend class kite::Singleton<QX_FunctionRule>;
    // Out of line: the rule list is an array only declared here.
    QX_FunctionRule();
    ~QX_FunctionRule() override;
    kite::RefPtr<kite::ObjectArray> rules_;
};
