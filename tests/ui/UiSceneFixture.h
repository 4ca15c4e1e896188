// A running scene for widget tests, and a recorder of clicks and sounds.
#pragma once

#include <string>
#include <vector>

#include "UiFixture.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ClickSoundDelegate.h"

// Every click sound and callback lands in one ordered list.
struct EventLog {
    // The list lives inside a function, so this header needs no separate definition for it. It
    // outlasts each test, which is why the scene fixture clears it before and after.
    static std::vector<std::string>& events() {
        static std::vector<std::string> e;
        return e;
    }
};

class RecordingSound : public kite::ClickSoundDelegate {
public:
    void execute(kite::Node*) override { EventLog::events().push_back("sound:" + targetSound()); }
};

class Clicks : public kite::Object {
public:
    void onItem(kite::Object*) { EventLog::events().push_back("item"); }
    void onOther(kite::Object*) { EventLog::events().push_back("other"); }
    // The event number becomes part of the entry, so event 1 is recorded as control:1.
    void onControl(kite::Object*, unsigned int ev) { EventLog::events().push_back("control:" + std::to_string(ev)); }
};

class UiSceneTest : public UiTest {
protected:
    void SetUp() override {
        // The base resets every singleton, so it has to run before the director gets its scene.
        UiTest::SetUp();
        EventLog::events().clear();
        auto make = []() -> kite::ClickSoundDelegate* {
            auto* d = new RecordingSound();
            d->autorelease();
            return d;
        };
        kite::ClickSoundDelegate::setFactory(kite::ClickSoundKind::Menu, make);
        kite::ClickSoundDelegate::setFactory(kite::ClickSoundKind::Button, make);
        scene = kite::Scene::create();
        kite::Director::getInstance()->runFirstScene(scene);
        // adopt takes over the hold that comes with new, leaving clicks as the only owner.
        clicks = kite::RefPtr<Clicks>::adopt(new Clicks());
    }
    void TearDown() override {
        // The scene ends while clicks is still alive, so widgets that target it go first.
        kite::Director::getInstance()->endScenes();
        clicks.reset();
        EventLog::events().clear();
        UiTest::TearDown();
    }
    static std::vector<std::string>& events() { return EventLog::events(); }
    kite::Scene* scene = nullptr;
    kite::RefPtr<Clicks> clicks;
};
