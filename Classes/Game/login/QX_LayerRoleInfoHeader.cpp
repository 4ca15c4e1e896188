/*
 * Keeps one enable switch per window name and lets the home header's menu work only while no
 * window has it turned off. A switch is recorded first and then applied to the header in the
 * running home scene, if there is one. A header that binds its menu later reads the same table, so
 * it makes no difference whether the window or the header comes first.
 */
#include "QX_LayerRoleInfoHeader.h"

#include <cstring>
#include <map>

#include "QX_Log.h"
#include "kite/scene/Director.h"
#include "kite/ui/Menu.h"
#include "kite/scene/Scene.h"
#include "kite/base/Singletons.h"

namespace {

const int kHomeLayerTag = 101;
const int kHeaderMenuPriority = -128;

std::map<std::string, bool>& menuSwitches() {
    static std::map<std::string, bool> switches;
    static bool registered = false;
    if (!registered) {
        // Set before registering, so the reset is registered once; the reset empties the table but
        // leaves this flag on.
        registered = true;
        kite::Singletons::registerReset("QX_LayerRoleInfoHeader.menuSwitches", [] { menuSwitches().clear(); });
    }
    return switches;
}

// The node itself is not tested, and it must not be null. With children A (holding header H1) and
// H2, the answer is H1, because A's whole subtree is searched before H2.
QX_LayerRoleInfoHeader* findHeader(kite::Node* node) {
    for (kite::Node* child : node->children()) {
        if (QX_LayerRoleInfoHeader* header = dynamic_cast<QX_LayerRoleInfoHeader*>(child)) return header;
        if (QX_LayerRoleInfoHeader* header = findHeader(child)) return header;
    }
    return nullptr;
}

kite::Node* homeLayer() {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    return scene ? scene->childByTag(kHomeLayerTag) : nullptr;
}

}  // namespace

bool QX_LayerRoleInfoHeader::init() { return QX_ResWindow::init(); }

bool QX_LayerRoleInfoHeader::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && memberName != nullptr && std::strcmp(memberName, "headinfo") == 0) {
        kite::Menu* menu = dynamic_cast<kite::Menu*>(node);
        // A node of another type is refused and the earlier binding stays.
        if (menu == nullptr) return false;
        headInfo_ = menu;
        menu->setTouchPriority(kHeaderMenuPriority);
        menu->setEnabled(isMenuEnabledByAll());
        return true;
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

QX_LayerRoleInfoHeader* QX_LayerRoleInfoHeader::homeHeader() {
    kite::Node* home = homeLayer();
    return home ? findHeader(home) : nullptr;
}

bool QX_LayerRoleInfoHeader::isMenuEnabledByAll() {
    for (const auto& entry : menuSwitches()) {
        if (!entry.second) return false;
    }
    return true;
}

void QX_LayerRoleInfoHeader::setMenuEnable(bool enable, const char* windowName) {
    if (windowName == nullptr) {
        QX_LOG("QX_LayerRoleInfoHeader::setMenuEnable: no window name");
        return;
    }
    // With A and B both false, setting B to true still leaves the menu off until A is true as
    // well.
    menuSwitches()[windowName] = enable;
    QX_LayerRoleInfoHeader* header = homeHeader();
    kite::Menu* menu = header ? header->headInfo_.get() : nullptr;
    if (menu != nullptr) menu->setEnabled(isMenuEnabledByAll());
}

bool QX_LayerRoleInfoHeader::showRoleInfoHeader(bool show) {
    QX_LayerRoleInfoHeader* header = homeHeader();
    if (header == nullptr) return false;
    // False can mean hidden or no header at all, which matters to a caller that restores the
    // earlier state.
    const bool previous = header->isVisible();
    header->setVisible(show);
    return previous;
}
