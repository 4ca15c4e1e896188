/*
 * Draws a feature's entrance button and handles its click. The bound data source gives a function
 * type, the type finds a configuration item, and the item's need level picks the enabled or
 * disabled look. The flag enabled_ remembers that choice and decides whether a click goes to the
 * feature or shows a toast with the level it needs.
 */
#include "QX_FunctionEntranceWnd.h"

#include <cstdio>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_TutorialGuide.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/SpriteMenuItem.h"

const kite::LayoutDeclaration& QX_FunctionEntranceWnd::declaration() {
    // Built once, on the first call, and shared by all entrances: it holds member pointers, not
    // the fields of one object.
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_FunctionEntranceWnd>()
            .member("open_status", &QX_FunctionEntranceWnd::open_status)
            .member("node_effect", &QX_FunctionEntranceWnd::node_effect)
            .member("node_flag_1", &QX_FunctionEntranceWnd::node_flag_1)
            .member("node_flag_2", &QX_FunctionEntranceWnd::node_flag_2)
            .member("flag_1", &QX_FunctionEntranceWnd::flag_1)
            .member("flag_2", &QX_FunctionEntranceWnd::flag_2)
            .member("MenuIcon", &QX_FunctionEntranceWnd::MenuIcon)
            .on("onEntranceClicked")
            .member("sprite_name", &QX_FunctionEntranceWnd::sprite_name)
            .member("node_event", &QX_FunctionEntranceWnd::node_event)
            .member("node_namebg", &QX_FunctionEntranceWnd::node_namebg)
            .menuHandler("onEntranceClicked", &QX_FunctionEntranceWnd::onEntranceClickedHandler)
            .timeline("Default Timeline", 0.5f)
            .timeline("starequip", 0.5f)
            .build();
    return decl;
}

QX_FunctionEntranceWnd::QX_FunctionEntranceWnd() = default;
QX_FunctionEntranceWnd::~QX_FunctionEntranceWnd() = default;

bool QX_FunctionEntranceWnd::init() {
    if (!CCFunctionWnd::init()) return false;
    // A layout that cannot be loaded does not fail init. The entrance then exists without its
    // nodes, so code that uses them must allow for null.
    if (kite::Node* root = loadResource(layoutFile())) addChild(root);
    onInitializedWnd();
    return true;
}

void QX_FunctionEntranceWnd::onInitializedWnd() { onResetWnd(); }

kite::ObjectHandler QX_FunctionEntranceWnd::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    // Handler names are resolved only when this entrance itself is the target.
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

QX_FunctionItem* QX_FunctionEntranceWnd::functionItemOf(int type) {
    // Refuses the 0 that boundFunctionType() gives for no feature, and keeps the cast from
    // wrapping: 65537 would become 1.
    if (type <= 0 || type > 0xFFFF) return nullptr;
    return QX_FunctionConfigure::getInstance()->queryFunctionItemByType(static_cast<unsigned short>(type));
}

// Gives 0 both when nothing is bound and when the data source is not a CCFunctionInterface.
int QX_FunctionEntranceWnd::boundFunctionType() const {
    NSGameFunction::CCFunctionInterface* function =
        dynamic_cast<NSGameFunction::CCFunctionInterface*>(getDataSource());
    return function ? function->getFunctionType() : 0;
}

void QX_FunctionEntranceWnd::hideMarks(bool withEvent) {
    NSGameHelper::setShown(open_status, false);
    NSGameHelper::setShown(node_flag_1, false);
    NSGameHelper::setShown(node_flag_2, false);
    // Without withEvent the event node keeps its state while the other marks are hidden.
    if (withEvent && node_event) node_event->setVisible(false);
}

void QX_FunctionEntranceWnd::levelLook(int type) {
    QX_FunctionItem* item = functionItemOf(type);
    if (item == nullptr) return;
    // Inclusive: an item with need level 20 is enabled at 20 and disabled at 19. A type without an
    // item changes neither the look nor enabled_.
    if (QX_BaseHooks::roleLevel() >= item->getNeedLevel())
        setEnable();
    else
        setDisable();
}

void QX_FunctionEntranceWnd::onResetWnd() {
    // Without a data source the look and enabled_ stay as they were, but the marks are still
    // hidden.
    if (getDataSource() != nullptr) levelLook(boundFunctionType());
    hideMarks(true);
}

bool QX_FunctionEntranceWnd::showLook(int type, bool enabled) {
    QX_FunctionItem* item = functionItemOf(type);
    if (item == nullptr) return false;
    // The sheets must be in the cache before hasFrame is asked below, or the picture would be
    // passed over.
    QX_FunctionConfigure::getInstance()->loadResource2SpriteCache();
    const std::string picture = enabled ? item->getEnableFile() : item->getDisableFile();
    // An empty name or an uncached frame leaves the button's current picture in place.
    if (!picture.empty() && kite::SpriteFrameCache::getInstance()->hasFrame(picture))
        NSGameHelper::setMenuItemImage4AllState(MenuIcon.get(), picture.c_str());
    const std::string label = enabled ? item->getNameEnable() : item->getNameDisable();
    NSGameHelper::setSpriteFrameWithFrameCache(sprite_name.get(), label.c_str());
    return true;
}

void QX_FunctionEntranceWnd::setEnable() {
    if (getDataSource() != nullptr) showLook(boundFunctionType(), true);
    // Set even when nothing could be drawn, so a click follows the last state asked for and not
    // the picture on screen.
    enabled_ = true;
}

void QX_FunctionEntranceWnd::setDisable() {
    if (getDataSource() != nullptr) showLook(boundFunctionType(), false);
    enabled_ = false;
}

void QX_FunctionEntranceWnd::showLockedToast(int type) {
    QX_FunctionItem* item = functionItemOf(type);
    if (item == nullptr) return;
    char text[256];
    // kLockedText must take a string and then an int, in this order. snprintf cuts the text at 255
    // bytes and a terminator, so a long feature name shortens the toast.
    std::snprintf(text, sizeof(text), kLockedText, item->getFunctionName().c_str(),
                  static_cast<int>(item->getNeedLevel()));
    QX_Message::sharedQX_Message()->showMessage(text);
}

void QX_FunctionEntranceWnd::onEntranceClicked(kite::Object*) {
    // Done before the binding and enabled_ are looked at, so a click on a locked entrance
    // completes the tutorial step too.
    if (QX_TutorialGuide* tutorial = QX_BaseHooks::tutorialGuide()) tutorial->completeOpenStep();
    NSGameFunction::CCFunctionInterface* function =
        dynamic_cast<NSGameFunction::CCFunctionInterface*>(getDataSource());
    if (getDataSource() == nullptr) return;
    // An enabled entrance whose data source is not a CCFunctionInterface does nothing here and
    // shows no toast.
    if (enabled_) {
        if (function) {
            // The click handler may lead to the interface being released elsewhere; this reference
            // keeps it alive until the call returns.
            kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
            function->onEntryClicked(this);
        }
        return;
    }
    showLockedToast(boundFunctionType());
    QX_LOG("function is not opened");
}
