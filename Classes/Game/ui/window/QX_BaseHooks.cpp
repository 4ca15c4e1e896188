/*
 * Defines the single shared instance of each hook; all start without a function, and the text
 * given is the name printed for an uninstalled call.
 */
#include "QX_BaseHooks.h"

QX_Hook<QX_TutorialGuide*()> QX_BaseHooks::tutorialGuide{"QX_BaseHooks::tutorialGuide"};
QX_Hook<kite::Node*(kite::Node* member)> QX_BaseHooks::tutorialStepLayer{"QX_BaseHooks::tutorialStepLayer"};
QX_Hook<int()> QX_BaseHooks::roleLevel{"QX_BaseHooks::roleLevel"};
QX_Hook<int()> QX_BaseHooks::roleVipLevel{"QX_BaseHooks::roleVipLevel"};
QX_Hook<std::string()> QX_BaseHooks::roleName{"QX_BaseHooks::roleName"};
QX_Hook<void(bool show)> QX_BaseHooks::showRoleHeader{"QX_BaseHooks::showRoleHeader"};
