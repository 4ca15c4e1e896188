// A small window of the kind the game builds: it declares its members and
// handlers once, reads its layout with itself as owner and keeps the timelines.
#pragma once

#include <string>
#include <vector>

#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Layer.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

class TestWindow : public kite::Layer,
                   public kite::LayoutMemberAssigner,
                   public kite::LayoutHandlerResolver,
                   public kite::LayoutDeclarationSource {
public:
    static TestWindow* create(const char* layout) {
        TestWindow* w = new TestWindow();
        if (!w->initWithLayout(layout)) {
            // Deleted directly because the window has not yet been handed to the autorelease pool.
            delete w;
            return nullptr;
        }
        // A caller that wants to keep the window must add it to a parent or hold a reference
        // before the pool drains.
        w->autorelease();
        return w;
    }
    bool initWithLayout(const char* layout) {
        if (!kite::Layer::init()) return false;
        kite::LayoutReader* reader = kite::LayoutReader::create();
        // With this window as owner, the reader can call the assign and resolve methods below
        // during the read, so the members are bound by the time it returns.
        kite::Node* root = reader->readNodeGraphFromFile(layout, this);
        if (!root) return false;
        addChild(root);
        // Keeps the manager alive after the reader, which is held here by a plain local pointer,
        // has gone.
        timelines = reader->timelineManager();
        return true;
    }

    static const kite::LayoutDeclaration& declaration() {
        // Built on first use and then shared by the windows of this class, so it stores pointers
        // to members and not to one window's fields. The names given to on must match those
        // registered with menuHandler or controlHandler.
        static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<TestWindow>()
                                                     .member("m_title", &TestWindow::m_title)
                                                     .member("m_close", &TestWindow::m_close)
                                                     .on("onCloseClick")
                                                     .member("m_ok", &TestWindow::m_ok)
                                                     .on("onOk")
                                                     .member("m_icon", &TestWindow::m_icon)
                                                     .menuHandler("onCloseClick", &TestWindow::onCloseClick)
                                                     .controlHandler("onOk", &TestWindow::onOk)
                                                     .timeline("open", 0.5f)
                                                     .build();
        return d;
    }
    const kite::LayoutDeclaration* layoutDeclaration() const override { return &declaration(); }

    bool onAssignMember(kite::Object* target, const char* name, kite::Node* node) override {
        // Counts refused calls as well, since it comes before the test of the target.
        ++assignCalls;
        // A name meant for another object is turned away before the declaration is asked, so it
        // cannot set a field of this window.
        return target == this && declaration().bindMember(this, name, node);
    }
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* name) override {
        // Null means that this window has no handler to offer for that target.
        return target == this ? declaration().menuHandler(name) : nullptr;
    }
    kite::ControlHandler onResolveControlHandler(kite::Object* target, const char* name) override {
        return target == this ? declaration().controlHandler(name) : nullptr;
    }

    // The handlers just log a word, so a test can tell from the list which ones ran and in what
    // order.
    void onCloseClick(kite::Object*) { calls.push_back("close"); }
    void onOk(kite::Object*, unsigned int) { calls.push_back("ok"); }

    // Plain pointers filled in by the layout; the node tree added as a child owns the nodes, so
    // they are valid only while those nodes live.
    kite::TtfLabel* m_title = nullptr;
    kite::MenuItem* m_close = nullptr;
    kite::ControlButton* m_ok = nullptr;
    kite::Sprite* m_icon = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines;
    std::vector<std::string> calls;
    int assignCalls = 0;
};
