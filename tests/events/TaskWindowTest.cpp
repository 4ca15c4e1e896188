// The task window, its rows and the task entry.
#include <string>
#include <vector>

#include "QX_LayerTaskMain.h"
#include "QX_NodeTaskEntry.h"
#include "QX_NodeTaskItem.h"
#include "QX_SceneMain.h"
#include "QX_TaskConfigure.h"
#include "QX_TutorialMgr.h"
#include "TaskFixture.h"
#include "kite/render/Sprite.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

// A feature that records the go button's opening.
class GoTarget : public NSGameFunction::CCFunctionInterface {
public:
    // The page id that the table gives task 201, so this is the feature its go button looks up.
    int getFunctionType() override { return 303; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override {}
    // A count and not a flag, so that a second opening would show as well.
    void onEntryClicked(kite::Object*) override { ++opened; }
    int opened = 0;
};

// Builds the window through the task feature's own factory method and reaches the rows through the
// table's cells, so the cases see what the running window holds. Records can also be made
// directly, for rows tested without a window or a server.
class TaskWindowTest : public TaskTest {
protected:
    // The local reference ends on return, so the window lives on only as a child of the scene. If
    // the feature made another class, nothing is added and the caller gets null, which is why
    // callers assert on it.
    QX_LayerTaskMain* window() {
        kite::RefPtr<QX_ResWindow> made(tasks()->createFunctionDialog());
        auto* w = dynamic_cast<QX_LayerTaskMain*>(made.get());
        if (w) scene()->addChild(w);
        return w;
    }
    static kite::RefPtr<QX_TaskServerData> record(unsigned int id, unsigned char status, unsigned int value) {
        kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        r->setTaskId(id);
        r->setStatus(status);
        r->setValue(value);
        return r;
    }
    // Null means either that the table has no cell for the index at the moment or that the cell
    // holds no task row under the row tag.
    static QX_NodeTaskItem* rowAt(QX_LayerTaskMain* w, unsigned int idx) {
        kite::TableViewCell* cell = w->getTable()->cellAtIndex(idx);
        return cell ? dynamic_cast<QX_NodeTaskItem*>(cell->childByTag(QX_LayerTaskMain::kRowTag)) : nullptr;
    }
};

TEST_F(TaskWindowTest, TheBadgesAndTheEntryCountCompletedMainAndDailyTasks) {
    // The three lists are main, daily and achievement tasks, each record being id, status and
    // value. Only status 3 counts for a badge, so daily gives 2 and the other two give nothing.
    ASSERT_TRUE(lists({{101, 1, 0}}, {{201, 3, 0}, {202, 3, 0}}, {{301, 1, 0}}));
    QX_LayerTaskMain* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getShowType(), 2);
    EXPECT_TRUE(w->getShowRoleInfoPanel());
    EXPECT_TRUE(shown(w->getDailyBadge()));
    EXPECT_EQ(text(w->getDailyBadgeLabel()), "2");
    EXPECT_FALSE(shown(w->getMainBadge()));
    EXPECT_FALSE(shown(w->getAchievementBadge()));
    // The window starts on the daily tab, so only the two daily records are in the table.
    EXPECT_EQ(w->getTable()->cellCount(), 2u);
    EXPECT_EQ(w->getTable()->cellAtIndex(0)->tag(), 202);  // the higher id first
    // The button of the shown tab is the disabled one; the others stay open to a press.
    EXPECT_FALSE(w->getDailyTab()->isEnabled());
    EXPECT_TRUE(w->getAchievementTab()->isEnabled());

    kite::RefPtr<NSGameFunction::CCFunctionWnd> made(tasks()->createEntryDialog());
    auto* entry = dynamic_cast<QX_NodeTaskEntry*>(made.get());
    ASSERT_NE(entry, nullptr);
    scene()->addChild(entry);
    // The entry was made after the lists arrived, so it is drawn here by hand. The later push has
    // to redraw it without this call.
    entry->onResetWnd();
    EXPECT_TRUE(shown(entry->m_pNodeFlag2.get()));
    EXPECT_EQ(text(entry->m_pTxtFlag2.get()), "2");
    EXPECT_FALSE(shown(entry->m_pNodeFlag1.get()));
    EXPECT_FALSE(shown(entry->m_pNodeEvent.get()));
    EXPECT_FALSE(shown(entry->m_pNodeEvent2.get()));
    // A push that claims both redraws the entry: no flag.
    ASSERT_TRUE(change(2, {{201, 4, 0}, {202, 4, 0}}, {}));
    // The redraw after a push is given two frames before the flags are looked at.
    runFrames(2);
    EXPECT_FALSE(shown(entry->m_pNodeFlag2.get()));
    EXPECT_FALSE(shown(entry->m_pNodeFlag1.get()));
}

TEST_F(TaskWindowTest, ARowShowsItsStateByStatusAndShowType) {
    // Task 201 walks through the four statuses. At status 2, task 101 keeps the completed node and
    // shows no progress text, where 201 shows progress instead. Task 202 has no page to go to, so
    // its go node stays hidden at the same status 2 that shows it for the other two.
    struct Case {
        unsigned int task;
        unsigned char status;
        bool enabled, completedNode, mark, goNode;
        const char* progress;
    } cases[] = {
        {201, 1, true, true, false, false, ""},  {201, 2, false, false, false, true, "12万/20万"},
        {201, 3, true, true, true, false, ""},   {201, 4, false, true, false, false, ""},
        {101, 2, false, true, false, true, ""},  {202, 2, false, false, false, false, "12万/-1"},
    };
    for (const Case& c : cases) {
        // Amounts are shown in units of ten thousand with the remainder dropped: 123456 / 10000
        // gives 12, hence 12万 beside the target of 20万.
        kite::RefPtr<QX_TaskServerData> r = record(c.task, c.status, 123456);
        kite::RefPtr<QX_NodeTaskItem> row(QX_NodeTaskItem::create(r.get(), false));
        ASSERT_TRUE(row);
        // Names the case in a failure message, such as 201/3, because every pass of the loop fails
        // on the same lines.
        const std::string at = std::to_string(c.task) + "/" + std::to_string(c.status);
        EXPECT_EQ(row->getStatusButton()->isEnabled(), c.enabled) << at;
        EXPECT_EQ(shown(row->getCompletedNode()), c.completedNode) << at;
        EXPECT_EQ(shown(row->getCompletedMark()), c.mark) << at;
        EXPECT_EQ(shown(row->getChangePageNode()), c.goNode) << at;
        if (c.task != 202) {
            EXPECT_EQ(text(row->getProgressLabel()), c.progress) << at;
        }
        EXPECT_EQ(text(row->getTitleLabel()), QX_TaskConfigure::getInstance()->getTaskDataById(c.task)->getName()) << at;
        // The holder gets one child however many rewards there are: the whole reward row is a
        // single node, even for the three rewards of 101.
        EXPECT_EQ(row->getRewardHolder()->children().size(), 1u) << at;
    }
    // A task the table does not know leaves the row as laid out.
    kite::RefPtr<QX_TaskServerData> unknown = record(999, 3, 0);
    kite::RefPtr<QX_NodeTaskItem> row(QX_NodeTaskItem::create(unknown.get(), false));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->getRewardHolder()->children().empty());
}

TEST_F(TaskWindowTest, AnOperationsRewardsShowInOneToastAndErrorsShowTheirText) {
    ASSERT_TRUE(lists({}, {{201, 3, 0}}, {}));
    QX_LayerTaskMain* w = window();
    ASSERT_NE(w, nullptr);
    // After the first three fields comes a 16-bit count, 3, and then that many pairs of a kind
    // byte and a 32-bit value. A count that disagrees with the pairs written would put the reader
    // out of step.
    ASSERT_TRUE(reply(20106, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU32(201);
        b.writeU8(0);
        b.writeU16(3);
        b.writeU8(6);
        // The upper 16 bits carry the id and the lower 16 the amount: (20001 << 16) | 3 is read
        // back as 20001, three times.
        b.writeU32((20001u << 16) | 3);
        b.writeU8(7);
        b.writeU32((1001u << 16) | 1);
        b.writeU8(99);  // an unknown kind: a line without a name
        b.writeU32(5);
    }));
    // One toast holds all three lines, each followed by a space, the last one too. The unknown
    // kind shows *1, so the 5 written for it does not reach the text.
    EXPECT_EQ(toastText(), "获得青铜剑碎片*3 获得炎苗兽*1 获得*1 ");
    const struct {
        unsigned char code;
        const char* text;
    } errors[] = {{2, "等级不足"}, {3, "参数错误"}, {4, "状态操作不正确"}, {5, "操作时发生不可预知的错误"}, {6, "-"}};
    for (const auto& e : errors) {
        // Without clearing, the toast of the previous code could still be there and be read as the
        // answer to this one.
        clearBoxes();
        // An error reply is just its code byte. Codes 2 to 5 have a text each, while 6 ends at the
        // plain dash.
        ASSERT_TRUE(reply(20107, [&](QX_MsgBuffer& b) { b.writeU8(e.code); }));
        // The cast prints the code as a number; an unsigned char would go to the stream as a
        // character.
        EXPECT_EQ(toastText(), e.text) << static_cast<int>(e.code);
    }
}

TEST_F(TaskWindowTest, TheRowButtonsSendTheirOperationOrRefuseAStaleStatus) {
    ASSERT_TRUE(lists({}, {{201, 1, 0}, {202, 3, 0}}, {}));
    QX_LayerTaskMain* w = window();
    ASSERT_NE(w, nullptr);
    runFrames(2);
    // 201 stands first despite its lower id, because 202 is completed and completed records sort
    // last.
    QX_NodeTaskItem* open = rowAt(w, 0);
    QX_NodeTaskItem* done = rowAt(w, 1);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(done, nullptr);
    ASSERT_EQ(done->getRecord()->getTaskId(), 202u);
    // Noted before the press, so that requestsFrom gives back only what the press sent.
    size_t from = server.frameCount();
    kite::UiTestDriver::pressButton(open->getStatusButton());
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // The first two bytes are the length of the whole frame, 10, and the last four are the task
    // id, 0xC9 = 201, high byte first.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x00, 0x4E, 0x89, 0x01, 0x00, 0x00, 0x00, 0xC9}));
    // A push moves the claimed task on; the window keeps its rows, whose button then refuses.
    ASSERT_TRUE(change(2, {{202, 4, 0}}, {}));
    clearBoxes();
    from = server.frameCount();
    // The row was found before the push and is still the one on screen. Its button must go by the
    // record's present status, 4, and not by the 3 it was drawn with.
    kite::UiTestDriver::pressButton(done->getStatusButton());
    // Gives a request time to go out, if the button sent one after all, before the frame count is
    // compared.
    runFrames(2);
    EXPECT_EQ(toastText(), QX_NodeTaskItem::kWrongOperationText);
    EXPECT_EQ(server.frameCount(), from);
}

TEST_F(TaskWindowTest, TheShownTabDoesNotReloadAndOnlyTheLastRowCarriesTheTutorialMember) {
    std::vector<TaskRecord> daily;
    // Ids 250 down to 239, already in the order the table shows.
    for (unsigned int i = 0; i < 12; ++i) daily.push_back({250 - i, 1, 0});
    ASSERT_TRUE(lists({{101, 1, 0}}, daily, {}));
    QX_LayerTaskMain* w = window();
    ASSERT_NE(w, nullptr);
    runFrames(2);
    ASSERT_EQ(w->getTable()->cellCount(), 12u);
    // Put straight into the feature's data without a push, so the table can only learn of it by
    // reloading. That makes the cell count tell whether a reload took place.
    tasks()->addDailyTaskData(record(300, 1, 0).get());
    w->onEverydayTaskClicked(nullptr);
    EXPECT_EQ(w->getTable()->cellCount(), 12u);  // the shown tab again: not reloaded
    w->onMainTaskClicked(nullptr);
    EXPECT_EQ(w->getTable()->cellCount(), 1u);
    // With one main task the first row is also the last, so it carries the member.
    EXPECT_TRUE(rowAt(w, 0)->hasTutorialMembers());
    w->onEverydayTaskClicked(nullptr);
    // Coming back from another tab does reload: the twelve records and number 300 make thirteen.
    ASSERT_EQ(w->getTable()->cellCount(), 13u);

    // Looks only at the cells the table holds at the moment, so it has to run again after each
    // scroll. A failed assertion inside leaves just this call, not the test.
    auto check = [&](const char* where) {
        for (kite::TableViewCell* cell : w->getTable()->cells()) {
            auto* row = dynamic_cast<QX_NodeTaskItem*>(cell->childByTag(QX_LayerTaskMain::kRowTag));
            ASSERT_NE(row, nullptr) << where;
            // Thirteen rows, so the last index is 12. A row that kept its mark after the table
            // moved on to other indices would be caught here.
            const bool last = cell->idx() == 12u;
            EXPECT_EQ(row->isLastRow(), last) << where;
            EXPECT_EQ(row->hasTutorialMembers(), last) << where << " " << cell->idx();
        }
    };
    check("top");
    w->getTable()->setContentOffset(w->getTable()->maxContainerOffset());  // the bottom
    runFrames(1);
    check("bottom");
    w->getTable()->setContentOffset(w->getTable()->minContainerOffset());
    runFrames(1);
    check("top again");
}

TEST_F(TaskWindowTest, TheEntryOpensTheWindowWithoutALevelGateAndTheGoButtonOpensTheTasksFeature) {
    ASSERT_TRUE(lists({}, {{201, 2, 5}, {202, 2, 0}}, {}));
    QX_SceneMain* home = QX_SceneMain::create();
    ASSERT_NE(home, nullptr);
    scene()->addChild(home);
    // Set to true first, so that reading false afterwards shows the entry click cleared it.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    tasks()->onEntryClicked(nullptr);  // the player's level is 0, below the table's 3
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());
    auto* w = dynamic_cast<QX_LayerTaskMain*>(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
    ASSERT_NE(w, nullptr);
    runFrames(2);

    auto* target = new GoTarget();
    // With the recorder registered under 303, a press can be counted without opening a real
    // feature.
    QX_FunctionMgr::getInstance()->insertFunction(303, target);
    // The go button is found through the declared handler name, and widgetFor then turns that
    // handler into the widget of one given row.
    const kite::LayoutDeclaration::Handler* go = nullptr;
    for (const auto& h : QX_NodeTaskItem::declaration().handlers())
        if (h.name == "onChangePageClicked") go = &h;
    ASSERT_NE(go, nullptr);
    // Both tasks are at status 2, so the higher id comes first. The count has to stay 0 after the
    // press on 202 and reach 1 after the one on 201.
    for (unsigned int idx : {0u, 1u}) {  // 202 without a page, then 201 with page 303
        QX_NodeTaskItem* row = rowAt(w, idx);
        ASSERT_NE(row, nullptr);
        auto* button = dynamic_cast<kite::ControlButton*>(kite::UiTestDriver::widgetFor(row, row, *go, false));
        ASSERT_NE(button, nullptr);
        kite::UiTestDriver::pressButton(button);
        EXPECT_EQ(target->opened, idx == 0 ? 0 : 1) << row->getRecord()->getTaskId();
    }
}

}  // namespace
