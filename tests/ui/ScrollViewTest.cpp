/*
 * Checks how a scroll view limits its offset, shares touches and reports to its delegate, and
 * which cached images a purge keeps. The touch tests put a view in the fixture's scene, drive it
 * with made-up touches and read the results from the view and from small delegates that count or
 * record calls. The purge test uses no scroll view: it follows one texture through the frame and
 * the sprite that hold it.
 */
#include "kite/ui/ScrollView.h"

#include <gtest/gtest.h>
#include <vector>

#include "UiSceneFixture.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/testing/TouchDriver.h"

using namespace kite;

class ScrollViewTest : public UiSceneTest {};

TEST_F(ScrollViewTest, OffsetsLimitsDelegateAndSwallowing) {
    struct Counter : ScrollViewDelegate {
        int scrolls = 0;
        void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
        void scrollViewDidZoom(ScrollView*) override {}
    } counter;
    ScrollView* v = ScrollView::create(Size(200, 100));
    v->setDirection(ScrollDirection::Vertical);
    v->setContentSize(Size(200, 400));
    // Set after the content size, so the count starts with the offset change below.
    v->setDelegate(&counter);
    v->setPosition(20, 30);
    scene->addChild(v);
    EXPECT_EQ(v->contentSize(), Size(200, 100));  // the node is the view
    EXPECT_EQ(v->containerSize(), Size(200, 400));
    // The lowest offset is view minus content, 100 - 400 = -300, and brings the top of the content
    // into view; offset 0 shows the bottom.
    EXPECT_EQ(v->minContainerOffset(), Point(0, -300));
    EXPECT_EQ(v->maxContainerOffset(), Point(0, 0));
    v->setContentOffset(v->minContainerOffset());  // show the top
    EXPECT_EQ(counter.scrolls, 1);
    // In world coordinates, so it starts at the view's position.
    EXPECT_EQ(v->visibleRect(), Rect(20, 30, 200, 100));

    // Drags move along the direction only, clamped to the limits.
    TouchDriver::drag(Point(50, 50), Point(90, 1000));
    EXPECT_EQ(v->contentOffset(), Point(0, 0));
    EXPECT_GT(counter.scrolls, 1);

    // Swallowing: a later layer below in priority sees the touch only when the view lets it go.
    struct Sink : Layer {
        int began = 0;
        // Counts the touch and claims it by returning true.
        bool touchBegan(Touch*) override { return ++began, true; }
    };
    Sink* sink = createAutoreleased<Sink>();
    // A higher number is served later, so the view gets the touch before the sink does.
    sink->setTouchPriority(1);
    sink->setTouchEnabled(true);
    scene->addChild(sink);
    TouchDriver::tap(Point(50, 50));
    EXPECT_EQ(sink->began, 0);
    v->setSwallowsTouches(false);
    TouchDriver::tap(Point(50, 50));
    EXPECT_EQ(sink->began, 1);
    TouchDriver::tap(Point(500, 500));  // outside the view: the view claims nothing
    EXPECT_EQ(sink->began, 2);
}

TEST_F(ScrollViewTest, TheReleaseTellsTheDelegateOnceMoreWithTheLastStep) {
    struct Watch : ScrollViewDelegate {
        std::vector<bool> dragging;
        // Records the state at the moment of the call, which lets the test tell a call made during
        // the drag from the one at the release.
        void scrollViewDidScroll(ScrollView* v) override { dragging.push_back(v->isDragging()); }
        void scrollViewDidZoom(ScrollView*) override {}
    } watch;
    ScrollView* v = ScrollView::create(Size(200, 100));
    v->setDirection(ScrollDirection::Horizontal);
    v->setContentSize(Size(600, 100));
    v->setDelegate(&watch);
    scene->addChild(v);
    TouchDriver::begin(Point(150, 50));
    TouchDriver::move(Point(120, 50));
    EXPECT_EQ(v->lastStep(), Point(-30, 0));
    // A move to the same point resets the last step to zero but does not call the delegate: the
    // two entries expected below are the first move and the release.
    TouchDriver::move(Point(120, 50));  // the finger rests
    EXPECT_EQ(v->lastStep(), Point(0, 0));
    TouchDriver::end(Point(120, 50));
    // Fatal on failure, because the next lines index the list.
    ASSERT_EQ(watch.dragging.size(), 2u);
    EXPECT_TRUE(watch.dragging[0]);
    EXPECT_FALSE(watch.dragging[1]) << "the release";
    TouchDriver::tap(Point(500, 500));  // outside: no drag, no word
    EXPECT_EQ(watch.dragging.size(), 2u);
    TouchDriver::begin(Point(150, 50));
    EXPECT_EQ(v->lastStep(), Point(0, 0)) << "a new touch starts at rest";
    // A cancelled touch is reported as a release is, even when the finger never moved.
    TouchDriver::cancel(Point(150, 50));
    EXPECT_EQ(watch.dragging.size(), 3u);
}

TEST_F(ScrollViewTest, TheDirectorPurgesUnusedFramesAndTextures) {
    TextureCache::getInstance()->registerImageSize("a.png", Size(4, 4));
    SpriteFrame* kept = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("a.png"));
    SpriteFrameCache::getInstance()->addSpriteFrame(kept, "a");
    kite::EngineTestHooks::addFrame("b", Size(1, 1));
    Sprite* s = Sprite::createWithSpriteFrameName("a");
    scene->addChild(s);
    // Leaves the frames and the sprite with their lasting owners alone, so that the purge can tell
    // what is in use.
    AutoreleasePool::drain();
    Director::getInstance()->purgeCaches();
    // The scene holds the sprite, the sprite its frame and the frame its texture, so "a" stays in
    // both caches. Nothing outside the cache uses "b".
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasFrame("a"));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasFrame("b"));
    EXPECT_NE(TextureCache::getInstance()->textureForKey("a.png"), nullptr);
    s->removeFromParent();
    AutoreleasePool::drain();
    // One purge clears both caches. The frame has to go before the texture is looked at, because
    // the frame still holds it.
    Director::getInstance()->purgeCaches();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasFrame("a"));
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("a.png"), nullptr);
}
