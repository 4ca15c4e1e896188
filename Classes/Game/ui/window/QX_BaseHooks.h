// What the base (ui/window, ui/helpers, ui/feature) asks of the layers above it.
//
// The base knows no subsystem: the player record, the tutorial, the role
// header and the tutorial's overlays live above it. Each question is a hook
// (QX_Hook) that the top's composition installs at launch; one that is not
// installed logs its name and answers nothing (0, false, null, an empty text).
#pragma once

#include <string>

#include "QX_Hook.h"

class QX_TutorialGuide;
namespace kite {
class Node;
}

class QX_BaseHooks {
public:
    // The tutorial's state (the tutorial manager, made on first use), or null.
    static QX_Hook<QX_TutorialGuide*()> tutorialGuide;
    // A new autoreleased overlay for the current tutorial step, shown over the
    // window member the step points at (the dialogue box or the pointer layer,
    // by the step's type), or null.
    static QX_Hook<kite::Node*(kite::Node* member)> tutorialStepLayer;
    // The player's level and VIP level, from the player record.
    static QX_Hook<int()> roleLevel;
    static QX_Hook<int()> roleVipLevel;
    // The player's name, from the player record.
    static QX_Hook<std::string()> roleName;
    // Shows or hides the role header of the home scene.
    static QX_Hook<void(bool show)> showRoleHeader;
};
