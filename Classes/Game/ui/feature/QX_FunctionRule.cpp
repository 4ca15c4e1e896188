/*
 * Loads the rule table into a list once, then searches that list for each request and builds a
 * text node from the rule found. The list owns the rules, so a rule pointer handed out may die
 * when readConfig() runs again.
 */
#include "QX_FunctionRule.h"

#include "NSGameHelper.h"
#include "QX_Log.h"
#include "QX_RuleData.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "RichText.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"

QX_FunctionRule::QX_FunctionRule() : rules_(kite::ObjectArray::create()) {
    if (!readConfig()) QX_LOG("[Error]:Load rule config failed");
}

QX_FunctionRule::~QX_FunctionRule() = default;

bool QX_FunctionRule::readConfig() {
    // Cleared before the file is opened, so a failed reload leaves no rules rather than the old
    // ones.
    rules_->removeAllObjects();
    QX_XmlFile* file = QX_XmlFile::create(kTable);
    if (file == nullptr) return false;
    kite::RefPtr<QX_XmlFile> hold(file);
    kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
    file->queryNodesByName("Rules|Rule", nodes.get());
    for (kite::Object* o : nodes->items())
        if (QX_RuleData* rule = QX_RuleData::create(dynamic_cast<QX_XmlNode*>(o))) rules_->addObject(rule);
    return true;
}

QX_RuleData* QX_FunctionRule::getRuleByType(int type) const {
    for (kite::Object* o : rules_->items()) {
        QX_RuleData* rule = static_cast<QX_RuleData*>(o);
        // With two rules of one type the earlier in the file wins; the later one is never returned
        // here.
        if (rule->getType() == type) return rule;
    }
    return nullptr;
}

kite::Node* QX_FunctionRule::craeteRuleNodeByType(int type, const kite::Size& size) const {
    QX_RuleData* rule = getRuleByType(type);
    if (rule == nullptr) return nullptr;
    if (rule->getRichText()) return NSGameHelper::createRichBox(rule->getContent(), size, false);
    return NSGameHelper::createLabelText(rule->getContent(), size);
}
