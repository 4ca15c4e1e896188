// Widgets under the ownership rule: a scroll view and a table view that keep
// what they still use when their children are cleared, a layout's scroll view
// that holds its children in its container, and timelines that run only while
// their window is on screen and keep the time a step overshoots.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/layout/TimelineManager.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

using namespace kite;

namespace {

// Rows are 40 high, so a view 120 high shows 120 / 40 = 3 of the 20.
struct Rows : TableViewDataSource {
    unsigned int count = 20;
    Size cellSizeForTable(TableView*) override { return Size(100, 40); }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned int) override {
        TableViewCell* c = t->dequeueCell();
        return c ? c : TableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
};

class OwnershipUiTest : public UiSceneTest {};

// Clearing a view's children takes out what the view still uses; each case then uses it.
struct ClearCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // A failed ASSERT inside the function returns from the function alone, which is enough because
    // the test body does nothing after it.
    std::function<void(Rows* rows)> run;
};

class ClearedChildrenTest : public OwnershipUiTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearedChildrenTest, WhatTheViewStillUsesSurvives) {
    // Declared here so that the data source outlives the table that the case creates and holds.
    Rows rows;
    GetParam().run(&rows);
}

INSTANTIATE_TEST_SUITE_P(
    Ownership, ClearedChildrenTest,
    ::testing::Values(
        ClearCase{"ScrollViewOffsetAfterRemoveAllChildren",
                  [](Rows*) {
                      // The view has no parent, so this reference is what carries it over the
                      // drain below.
                      RefPtr<ScrollView> v(ScrollView::create(Size(100, 100)));
                      v->setContentOffset(Point(0, -30));
                      v->removeAllChildren(true);
                      // Carries out releases that the clear left pending. Without it, a container
                      // freed too early could still look alive in the checks that follow.
                      AutoreleasePool::drain();
                      EXPECT_EQ(v->contentOffset(), Point(0, -30));
                      v->setContentOffset(Point(0, -10));
                      EXPECT_EQ(v->contentOffset(), Point(0, -10));
                  }},
        ClearCase{"TableViewReloadAfterTheContainerIsCleared", [](Rows* rows) {
                      RefPtr<TableView> t(TableView::create(rows, Size(100, 120)));
                      t->reloadData();
                      ASSERT_FALSE(t->cells().empty());
                      // Goes behind the table's back: the cells lose their parent while the table
                      // still lists them, so the next reload works on cells that its own
                      // references must have kept alive.
                      t->container()->removeAllChildren(true);
                      AutoreleasePool::drain();
                      t->reloadData();  // recycles the cells it held
                      EXPECT_EQ(t->cells().size(), 3u);
                      // Equal to the number of cells held, so the reload left neither a stray nor
                      // a missing child.
                      EXPECT_EQ(t->container()->childCount(), 3u);
                  }}),
    [](const ::testing::TestParamInfo<ClearCase>& i) { return std::string(i.param.name); });

TEST_F(OwnershipUiTest, TheLayoutReaderPutsAScrollViewsChildrenInItsContainer) {
    LayoutDocument doc;
    doc.root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    LayoutNodeDesc scroll = LayoutNodeDesc::make(LayoutNodeKind::ScrollView);
    scroll.viewSize = Size(100, 100);
    LayoutNodeDesc a = LayoutNodeDesc::make(LayoutNodeKind::Node);
    a.contentSize = Size(80, 50);
    // The far corner of the child gives the container its size: 0 + 80 wide and 300 + 50 = 350
    // high, well beyond the 100 x 100 view.
    a.position = Point(0, 300);
    scroll.add(a);
    doc.root.add(scroll);
    RefPtr<LayoutReader> reader(LayoutReader::create());
    Node* root = reader->readNodeGraphFromDocument(doc, nullptr);
    ASSERT_NE(root, nullptr);
    ScrollView* v = dynamic_cast<ScrollView*>(root->children().at(0));
    ASSERT_NE(v, nullptr);
    // The child described in the layout must not be counted here; it sits one level down, in the
    // container.
    EXPECT_EQ(v->childCount(), 1u) << "only the container beside nothing";
    ASSERT_EQ(v->container()->childCount(), 1u);
    EXPECT_EQ(v->containerSize(), Size(80, 350)) << "the children make the content size";
    const Point before = v->container()->children()[0]->toWorldSpace(Point());
    // Moving the offset from 0 to -100 must shift the child's world position by the same amount,
    // which a child placed directly in the view would not do.
    v->setContentOffset(Point(0, -100));
    EXPECT_EQ(v->container()->children()[0]->toWorldSpace(Point()), before + Point(0, -100)) << "they scroll";
}

TEST_F(OwnershipUiTest, ATimelineRunsOnlyWhileItsWindowIsOnScreen) {
    LayoutDocument doc;
    doc.root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    // The last field starts the sequence as soon as the layout is read, so the manager is running
    // before its node is in a scene.
    doc.timelines.push_back(LayoutTimeline{"open", 0.5f, "", true});
    RefPtr<LayoutReader> reader(LayoutReader::create());
    RefPtr<Node> root(reader->readNodeGraphFromDocument(doc, nullptr));
    RefPtr<TimelineManager> m(reader->timelineManager());
    ASSERT_TRUE(m->isRunning());
    // Twice the length of the timeline, so it would have completed if time counted while the node
    // is off screen.
    Director::getInstance()->advance(1.0f);
    EXPECT_TRUE(m->lastCompletedSequenceName().empty()) << "read but not shown: the time stands still";
    scene->addChild(root.get());
    // Half of the 0.5 s is now used up.
    Director::getInstance()->advance(0.25f);
    EXPECT_TRUE(m->lastCompletedSequenceName().empty()) << "it counts from the entry";
    // Under a pushed scene it pauses again.
    Director::getInstance()->pushScene(Scene::create());
    Director::getInstance()->advance(1.0f);
    EXPECT_TRUE(m->lastCompletedSequenceName().empty()) << "off screen: no completion";
    Director::getInstance()->popScene();
    // The 0.25 s from before the push still counts: 0.25 + 0.5 = 0.75 s is past the end at 0.5 s.
    // The second spent under the other scene adds nothing.
    Director::getInstance()->advance(0.5f);
    EXPECT_EQ(m->lastCompletedSequenceName(), "open");
}

TEST_F(OwnershipUiTest, AChainedRepeatKeepsTheTimeAStepOvershoots) {
    RefPtr<TimelineManager> m(TimelineManager::create());
    // The sequence names itself as the one to follow, so it repeats until stopped. It does not
    // start by itself, hence the call to runSequence.
    m->addSequence(LayoutTimeline{"loop", 0.25f, "loop", false});
    int runs = 0;
    m->setCompletionFunction([&runs](const std::string&) { ++runs; });
    m->runSequence("loop");
    // The first run ends in the third step, at 0.3 s, and passes 0.05 s on to the second; the runs
    // are due at 0.25, 0.5, 0.75 and 1 s. If the excess were dropped, each run would take three
    // whole steps and ten steps would complete just three.
    for (int i = 0; i < 10; ++i) m->update(0.1f);  // 1 s in steps of 0.1 s: four runs of 0.25 s
    EXPECT_EQ(runs, 4);
}

}  // namespace
