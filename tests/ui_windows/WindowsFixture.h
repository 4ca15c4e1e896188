// The fixture of the window tests: a running scene (FramePumpTest), small
// layouts registered by name, a window that counts its redraws and tutorial
// checks, and a home layer (tag 101) holding a role header.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "EngineFixture.h"
#include "HomeWithHeader.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/ui/Menu.h"

class CountingWindow : public QX_ResWindow, public kite::LayoutHandlerResolver {
public:
    KITE_CREATE(CountingWindow)
    // A window that reads a layout with itself as owner and adds its root.
    static CountingWindow* createWithLayout(const char* file) {
        CountingWindow* w = new CountingWindow();
        kite::Node* root = w->init() ? w->loadResource(file) : nullptr;
        if (root == nullptr) {
            delete w;
            return nullptr;
        }
        w->addChild(root);
        w->autorelease();
        return w;
    }
    void onResetWnd() override { ++resets; }
    void onCheckTutorial() override {
        ++checks;
        QX_ResWindow::onCheckTutorial();
    }
    // A handler that pops the window, for pressing through the layout's button.
    void onCloseClicked(kite::Object*, unsigned int) { popWindow(true); }
    kite::ControlHandler onResolveControlHandler(kite::Object* target, const char* name) override {
        if (target != this || std::string(name) != "onCloseClicked") return nullptr;
        return KITE_CONTROL_CALL(CountingWindow::onCloseClicked);
    }

    int resets = 0;
    int checks = 0;
};

class WindowsTest : public qxtest::FramePumpTest {
protected:
    static void registerLayout(const std::string& name, const kite::LayoutNodeDesc& root) {
        kite::LayoutDocument doc;
        doc.root = root;
        kite::LayoutRegistry::getInstance()->registerLayout(name, doc);
    }
    // A home layer (tag 101) in the running scene with a header whose
    // "headinfo" menu is bound; the header starts visible.
    QX_LayerRoleInfoHeader* addHomeWithHeader() { return qxtest::addHomeWithHeader(scene()); }
};
