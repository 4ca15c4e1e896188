// The role header bar at the top of the home scene.
//
// What stands so far are the two class-wide switches that the windows use:
//  - setMenuEnable(enable, window name) records a window's switch in one
//    process-wide table (entries are never removed) and then enables the home
//    header's "headinfo" menu exactly when every recorded switch is on. Windows
//    opened over the home scene call it with false when built and true when
//    destroyed, passing their own class name.
//  - showRoleInfoHeader(show) sets the home header's visibility and returns the
//    previous one; outside the home scene it does nothing and returns false.
// The home header is the first header found (depth first, in child order) in
// the tree of the home layer, the running scene's child of tag 101.
#pragma once

#include <string>

#include "QX_ResWindow.h"

namespace kite {
class Menu;
}

class QX_LayerRoleInfoHeader : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerRoleInfoHeader)
    bool init() override;

    static void setMenuEnable(bool enable, const char* windowName);
    static bool showRoleInfoHeader(bool show);

    // Binds "headinfo" (the header's buttons) and hands the rest to the base.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    kite::Menu* getHeadInfoMenu() const { return headInfo_.get(); }

private:
    static QX_LayerRoleInfoHeader* homeHeader();
    // True when every recorded switch is on (also with none recorded).
    static bool isMenuEnabledByAll();

    kite::WeakRef<kite::Menu> headInfo_;  // a node of the header's own layout; a bound header starts by the table
};
