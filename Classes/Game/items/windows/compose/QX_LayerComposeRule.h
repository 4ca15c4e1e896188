// The rules of compose: kind 1 (the hub's) "res/compose_layer_rule.ccbi", any
// other kind (the compose page's) "res/gui_compose_rule.ccbi", over a touch
// blocker that leaves the top and bottom strips free.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerComposeRule : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerComposeRule> {
public:
    static constexpr const char* kHubLayout = "res/compose_layer_rule.ccbi";
    static constexpr const char* kPageLayout = "res/gui_compose_rule.ccbi";

    static QX_LayerComposeRule* create(int kind);
    using QX_ResWindow::init;
    bool init(int kind);
    static const kite::LayoutDeclaration& declaration();
    static const char* layoutOf(int kind) { return kind == 1 ? kHubLayout : kPageLayout; }
    void onClosedClicked(kite::Object* sender);
    int getKind() const { return kind_; }

protected:
    QX_LayerComposeRule() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    int kind_ = 0;
};
