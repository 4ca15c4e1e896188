// The rule window: the rule text of one function type in a frame above a
// full-screen touch blocker, closed through the window stack.
//
// Layout "res/functiong_layer_rule.ccbi": "m_pTitle" (label), "scale9sprite"
// (the frame), "m_pNodeRule" (the holder of the text, stretched to the screen
// height); the menu handler "onCloseClick".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class NineSliceSprite;
class TtfLabel;
}  // namespace kite

class QX_LayerFunctionRule : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerFunctionRule> {
public:
    static constexpr const char* kLayoutFile = "res/functiong_layer_rule.ccbi";

    KITE_CREATE(QX_LayerFunctionRule)
    static QX_LayerFunctionRule* create(int ruleType);
    bool init() override;

    // Shows the rule of the type at the holder's top left; without one the holder keeps what it had.
    void setRuleType(int type);
    void onCloseClick(kite::Object* sender);

    static const kite::LayoutDeclaration& declaration();

    kite::Node* getRuleHolder() const { return m_pNodeRule; }
    kite::TtfLabel* getTitle() const { return m_pTitle; }

private:
    kite::TtfLabel* m_pTitle = nullptr;
    kite::NineSliceSprite* scale9sprite = nullptr;
    kite::Node* m_pNodeRule = nullptr;
};
