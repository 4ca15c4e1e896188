// Delegates and data sources under the ownership rule: an edit box, a scroll
// view, a table view and a timeline manager hold theirs weakly and retain it
// for each call, so a delegate that closes and frees its own window inside a
// call finishes that call on a live object, and a dead one is never called.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "UiSceneFixture.h"
#include "kite/layout/TimelineManager.h"
#include "kite/testing/TouchDriver.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

using namespace kite;

namespace {

// A window that is every kind of delegate; `closeOn` names the call in which it
// removes itself from its parent (its last hold) and then keeps writing to itself.
struct DelegateWindow : Layer,
                        EditBoxDelegate,
                        TableViewDataSource,
                        TableViewDelegate,
                        TimelineDelegate {
    KITE_CREATE(DelegateWindow)
    std::string closeOn;
    std::vector<std::string> calls;

    void note(const std::string& call) {
        calls.push_back(call);
        if (call == closeOn) {
            removeFromParent(true);
            calls.push_back(call + " done");  // on a freed window ASan stops here
        }
    }
    void editBoxEditingDidEnd(EditBox*) override { note("didEnd"); }
    void editBoxReturn(EditBox*) override { note("return"); }
    void scrollViewDidScroll(ScrollView*) override { note("scroll"); }
    void scrollViewDidZoom(ScrollView*) override {}
    Size cellSizeForTable(TableView*) override { return Size(100, 40); }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned int) override {
        note("cell");
        TableViewCell* c = t->dequeueCell();
        return c ? c : TableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(TableView*) override {
        note("count");
        return 5;
    }
    void tableCellTouched(TableView*, TableViewCell*) override { note("touched"); }
    void timelineCompleted(const std::string&) override { note("completed"); }
};

class WeakDelegateTest : public UiSceneTest {
protected:
    // A window whose only hold is the scene, and a weak watch on it.
    DelegateWindow* openWindow(const std::string& closeOn) {
        DelegateWindow* w = DelegateWindow::create();
        w->closeOn = closeOn;
        scene->addChild(w);
        AutoreleasePool::drain();
        watch = w;
        return w;
    }
    WeakRef<DelegateWindow> watch;
};

struct Case {
    const char* name;
    const char* closeOn;
    // Builds the widget (held by the test), hands it the window and makes the call.
    std::function<void(DelegateWindow*, RefPtr<Node>&)> run;
};

class ClosingDelegateTest : public WeakDelegateTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ClosingDelegateTest, ADelegateThatClosesItsWindowInTheCallFinishesItAndIsNotCalledAgain) {
    RefPtr<Node> widget;
    DelegateWindow* w = openWindow(GetParam().closeOn);
    GetParam().run(w, widget);
    EXPECT_FALSE(watch.alive()) << "the window was freed once the call returned";
    // Asked again with the window gone: nothing is called (ASan would stop on a call).
    if (EditBox* box = dynamic_cast<EditBox*>(widget.get())) {
        EXPECT_EQ(box->delegate(), nullptr);
        box->typeText("again");
    } else if (TableView* table = dynamic_cast<TableView*>(widget.get())) {
        EXPECT_EQ(table->dataSource(), nullptr);
        EXPECT_EQ(table->tableDelegate(), nullptr);
        table->reloadData();
        table->setContentOffset(Point(0, -20));
    } else if (ScrollView* view = dynamic_cast<ScrollView*>(widget.get())) {
        EXPECT_EQ(view->delegate(), nullptr);
        view->setContentOffset(Point(0, -20));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Delegates, ClosingDelegateTest,
    ::testing::Values(
        Case{"EditBoxEditingDidEnd", "didEnd",
             [](DelegateWindow* w, RefPtr<Node>& widget) {
                 RefPtr<EditBox> box(EditBox::create(Size(200, 40)));
                 widget = box;
                 box->setDelegate(w);
                 box->typeText("name");  // didEnd closes the window: return is not asked of it
             }},
        Case{"ScrollViewDidScroll", "scroll",
             [](DelegateWindow* w, RefPtr<Node>& widget) {
                 RefPtr<ScrollView> view(ScrollView::create(Size(100, 100)));
                 widget = view;
                 view->setDelegate(w);
                 view->setContentOffset(Point(0, -10));
             }},
        Case{"TableViewDataSourceCell", "cell",
             [](DelegateWindow* w, RefPtr<Node>& widget) {
                 RefPtr<TableView> table(TableView::create(w, Size(100, 100)));
                 widget = table;
                 table->reloadData();
             }},
        Case{"TableViewDataSourceCount", "count",
             [](DelegateWindow* w, RefPtr<Node>& widget) {
                 RefPtr<TableView> table(TableView::create(w, Size(100, 100)));
                 widget = table;
                 table->reloadData();
             }},
        Case{"TableViewDelegateTouched", "touched",
             [](DelegateWindow* w, RefPtr<Node>& widget) {
                 RefPtr<TableView> table(TableView::create(w, Size(100, 100)));
                 widget = table;
                 table->setTableDelegate(w);
                 table->setPosition(50, 50);
                 w->parent()->addChild(table.get());
                 table->reloadData();
                 TouchDriver::tap(Point(60, 60));
             }},
        Case{"TimelineCompleted", "completed",
             [](DelegateWindow* w, RefPtr<Node>&) {
                 RefPtr<TimelineManager> timelines(TimelineManager::create());
                 timelines->addSequence(LayoutTimeline{"Default Timeline", 0.5f, "", false});
                 timelines->setDelegate(w);
                 timelines->runSequence("Default Timeline");
                 timelines->update(1.0f);
                 EXPECT_EQ(timelines->delegate(), nullptr);
                 timelines->runSequence("Default Timeline");
                 timelines->update(1.0f);  // completes again with no delegate left
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(WeakDelegateTest, ADelegateThatDiedBeforeTheCallIsNeverCalled) {
    RefPtr<EditBox> box(EditBox::create(Size(200, 40)));
    RefPtr<TableView> table;
    RefPtr<TimelineManager> timelines(TimelineManager::create());
    timelines->addSequence(LayoutTimeline{"Default Timeline", 0.5f, "", false});
    {
        DelegateWindow* w = openWindow("");
        box->setDelegate(w);
        table = TableView::create(w, Size(100, 100));
        table->setTableDelegate(w);
        timelines->setDelegate(w);
        w->removeFromParent(true);
    }
    ASSERT_FALSE(watch.alive());
    box->typeText("late");
    table->reloadData();
    table->setContentOffset(Point(0, -20));
    timelines->runSequence("Default Timeline");
    timelines->update(1.0f);
    EXPECT_EQ(table->cells().size(), 0u);
}

TEST_F(WeakDelegateTest, AHandleOfAnImplementationThatIsNoEngineObjectKeepsItsPlainPointer) {
    struct Plain : EditBoxDelegate {
        int returns = 0;
        void editBoxReturn(EditBox*) override { ++returns; }
    } plain;
    RefPtr<EditBox> box(EditBox::create(Size(200, 40)));
    box->setDelegate(&plain);
    box->typeText("x");
    EXPECT_EQ(plain.returns, 1);
    box->setDelegate(nullptr);
    box->typeText("y");
    EXPECT_EQ(plain.returns, 1);
}

}  // namespace
