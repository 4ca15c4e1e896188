// The view: "show all" scaling, the viewport, view <-> world; the application's
// run entry and hooks.
#include "kite/scene/View.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/scene/Application.h"
#include "kite/scene/Director.h"

namespace {

using kite::Point;
using kite::Rect;
using kite::Size;

// One row of the scaling table. The frame and the viewport are in frame units, and scale is the
// number of frame units per design unit.
struct ViewCase {
    const char* name;
    Size frame, design;
    float scale;
    Rect viewport;
    Point viewTopLeftInWorld;  // world point of the viewport's top-left corner
};

// The scale is the smaller of the two frame-to-design ratios, so no part of the design is cut off.
// For 720 x 1280 on 640 x 1136 the ratios are 1.125 and about 1.127; 1.125 wins, the height
// becomes 1136 * 1.125 = 1278, and the 2 units left over split into 1 above and 1 below.
TEST(View, ShowAllScalesTheWholeDesignAreaIntoTheFrame) {
    const ViewCase cases[] = {
        {"same size", {640, 960}, {640, 960}, 1.0f, {0, 0, 640, 960}, {0, 960}},
        {"720 x 1280 on 640 x 1136", {720, 1280}, {640, 1136}, 1.125f, {0, 1, 720, 1278}, {0, 1136}},
        {"768 x 1024 on 640 x 960: bars left and right", {768, 1024}, {640, 960}, 1024.0f / 960, {42.67f, 0, 682.67f, 1024},
         {0, 960}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        kite::RefPtr<kite::View> v = kite::View::create(c.frame);
        v->setDesignResolution(c.design);
        EXPECT_FLOAT_EQ(v->scale(), c.scale);
        EXPECT_EQ(v->designSize(), c.design);
        EXPECT_EQ(v->visibleSize(), c.design);
        EXPECT_EQ(v->visibleOrigin(), Point(0, 0));
        EXPECT_FLOAT_EQ(v->contentScale(), 1.0f);
        Rect vp = v->viewport();
        EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 0.5);
        EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 0.5);
        EXPECT_NEAR(vp.size.width, c.viewport.size.width, 0.5);
        EXPECT_NEAR(vp.size.height, c.viewport.size.height, 0.5);
        // View y grows downwards and world y upwards, so the viewport's top-left corner lands at x
        // 0 and y equal to the design height, with the bars already taken off.
        Point w = v->viewToWorld(vp.origin);
        EXPECT_NEAR(w.x, c.viewTopLeftInWorld.x, 1e-3);
        EXPECT_NEAR(w.y, c.viewTopLeftInWorld.y, 1e-3);
        Point round = v->worldToView(v->viewToWorld(Point(123, 456)));
        EXPECT_NEAR(round.x, 123, 1e-3);
        EXPECT_NEAR(round.y, 456, 1e-3);
    }
}

// A design with a zero side is refused with one log line. The frame then serves as the design,
// which makes the scale 1.
TEST(View, RefusesAnEmptyDesignAndFallsBackToTheFrame) {
    kite::RefPtr<kite::View> v = kite::View::create(Size(320, 480));
    kite::LogCapture logs;
    v->setDesignResolution(Size(0, 960));
    EXPECT_EQ(logs.count(), 1u);
    EXPECT_EQ(v->designSize(), Size(320, 480));
    EXPECT_FLOAT_EQ(v->scale(), 1.0f);
}

class DirectorView : public qxtest::EngineTest {};

TEST_F(DirectorView, TheWindowIsTheDesignSize) {
    kite::Director* d = kite::Director::getInstance();
    EXPECT_FALSE(d->hasView());
    EXPECT_EQ(d->winSize(), Size(0, 0));
    // Without a view the conversion hands the point back unchanged.
    EXPECT_EQ(d->viewToWorld(Point(3, 4)), Point(3, 4));
    kite::View* v = kite::View::create(Size(720, 1280));
    v->setDesignResolution(Size(640, 1136));
    d->setView(v);
    EXPECT_TRUE(d->hasView());
    EXPECT_EQ(d->winSize(), Size(640, 1136));
    EXPECT_FLOAT_EQ(d->frameInterval(), 1.0f / 60);
    EXPECT_FALSE(d->showsStats());
}

// The value given at construction is what onLaunch() returns, and it decides the result of run():
// 0 for true, 1 for false.
class App : public kite::Application {
public:
    explicit App(bool ok) : ok_(ok) {}
    bool onLaunch() override {
        ++launches;
        return ok_;
    }
    void onEnterBackground() override { kite::Director::getInstance()->stopLoop(); }
    void onEnterForeground() override { kite::Director::getInstance()->startLoop(); }
    int launches = 0;

private:
    bool ok_;
};

TEST_F(DirectorView, RunCallsLaunchAndTheHooksAreCallable) {
    App good(true);
    EXPECT_EQ(kite::Application::current(), &good);
    EXPECT_EQ(good.run(), 0);
    EXPECT_EQ(good.launches, 1);
    EXPECT_TRUE(good.hasLaunched());
    good.onEnterBackground();
    EXPECT_FALSE(kite::Director::getInstance()->isLoopRunning());
    good.onEnterForeground();
    EXPECT_TRUE(kite::Director::getInstance()->isLoopRunning());
    {
        // Once this inner application ends, current() is null although good still lives: an
        // earlier application is not put back.
        App bad(false);
        EXPECT_EQ(bad.run(), 1);
        EXPECT_FALSE(bad.hasLaunched());
    }
    EXPECT_EQ(kite::Application::current(), nullptr);
}

}  // namespace
