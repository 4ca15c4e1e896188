// The task interface's lists, change pushes and achievement popup chain.
#include <string>
#include <vector>

#include "QX_AchievementComplate.h"
#include "QX_SceneMain.h"
#include "QX_TaskConfigure.h"
#include "TaskFixture.h"
#include "kite/base/Log.h"
#include "kite/scene/Scene.h"

namespace {

// Checks how the task interface takes in full lists (20104) and change pushes (20108), and how
// completed achievements pass from its queue to popups on the home layer. Kinds 1, 2 and 3 stand
// for the main, daily and achievement lists. A push that completes achievements queues them and
// arms a delay; when it ends the first popup shows, provided there is a home layer, and the end of
// one popup brings on the next. The popup tests make the chain idle before they push, and move
// time on with advance.
typedef TaskTest TaskListsTest;

TEST_F(TaskListsTest, TheLoadReadsThreeSortedListsAndReportsDailyTasksAndAchievements) {
    ASSERT_TRUE(lists({{101, 1, 0}}, {{201, 2, 5}, {202, 3, 1}, {203, 4, 0}, {204, 1, 0}}, {{301, 1, 0}, {302, 3, 0}}));
    QX_TaskSystemInterface* t = tasks();
    EXPECT_EQ(t->getMainTaskCount(), 1u);
    EXPECT_EQ(t->getDailyTaskCount(), 4u);
    EXPECT_EQ(t->getAchievementCount(), 2u);
    // Along the sorted list the statuses run 1, 4, 2, 3, so neither the id nor a rising status
    // gives this order. The reports below name 201 before 204, as received, and so do not follow
    // the sorting.
    EXPECT_EQ(ids(2), (std::vector<unsigned int>{204, 203, 201, 202}));
    EXPECT_EQ(ids(3), (std::vector<unsigned int>{301, 302}));
    // Daily: begun unless completed or claimed, completed at 3; achievements alike; main tasks nothing.
    EXPECT_EQ(analytics("beginTask"), (std::vector<std::string>{"201,4", "204,4", "301,5"}));
    EXPECT_EQ(analytics("completeTask"), (std::vector<std::string>{"202", "302"}));
    EXPECT_EQ(t->getComplateTaskCount(), 1u);  // the completed achievement is not counted
    EXPECT_EQ(t->getAchievementCompleteCount(), 1u);
    EXPECT_EQ(t->getTaskServerDataById(301)->getStatus(), 1);
    EXPECT_EQ(t->getTaskServerData(101, 1)->getTaskId(), 101u);
    // Task 101 exists, but only in list 1: the lookup does not search the other lists. An unknown
    // kind gives null or a count of 0.
    EXPECT_EQ(t->getTaskServerData(101, 2), nullptr);
    EXPECT_EQ(t->getTaskServerData(101, 4), nullptr);
    EXPECT_EQ(t->getTaskServerDataByIndex(2, 4), nullptr);
    EXPECT_EQ(t->getTaskCountByType(5), 0u);
}

TEST_F(TaskListsTest, AListCutAfterOneRecordKeepsThatOneAndReadsNoFurther) {
    // Capturing has to begin before the reply, as the line is logged while the list is read.
    kite::LogCapture log;
    ASSERT_TRUE(reply(20104, [](QX_MsgBuffer& b) {
        b.writeU16(65535);
        b.writeU32(101);
        b.writeU8(1);
        b.writeU32(0);
        // A record takes nine bytes (4 + 1 + 4) and this one has four. The partial record is
        // dropped, and the two lists after it stay empty.
        b.writeU32(102);  // the second record ends here
    }));
    EXPECT_EQ(ids(1), (std::vector<unsigned int>{101}));
    EXPECT_EQ(tasks()->getDailyTaskCount(), 0u);
    EXPECT_EQ(tasks()->getAchievementCount(), 0u);
    EXPECT_TRUE(log.hasFragment("the main list ends after 1 of 65535 records"));
}

TEST_F(TaskListsTest, AChangePushUpdatesCopiesAppendsAndDeletesInItsListOnly) {
    ASSERT_TRUE(lists({{101, 1, 0}}, {{201, 2, 5}, {202, 2, 1}}, {}));
    // Taken before the push, to show that the update keeps the record's address and that pointers
    // held elsewhere see the new values.
    QX_TaskServerData* stored = tasks()->getDailyTaskDataById(201);
    // One push does all three: 201 is updated, 205 is new and goes to the end, 202 is deleted. Id
    // 999 is in no list and is passed over.
    ASSERT_TRUE(change(2, {{201, 3, 9}, {205, 1, 0}}, {202, 999}));
    EXPECT_EQ(tasks()->getDailyTaskDataById(201), stored);  // copied into the stored record
    EXPECT_EQ(stored->getStatus(), 3);
    EXPECT_EQ(stored->getValue(), 9u);
    EXPECT_EQ(ids(2), (std::vector<unsigned int>{201, 205}));  // not re-sorted here
    EXPECT_EQ(analytics("completeTask"), (std::vector<std::string>{"201"}));
    EXPECT_EQ(tasks()->getComplateTaskCount(), 1u);

    // Kind 4 is nobody's list; a cut deletion list keeps what came before it.
    ASSERT_TRUE(change(4, {{101, 4, 0}}, {101}));
    // The push carried status 4 for task 101 and its deletion as well; neither reaches the main
    // list.
    EXPECT_EQ(ids(1), (std::vector<unsigned int>{101}));
    EXPECT_EQ(tasks()->getMainTaskDataById(101)->getStatus(), 1);
    ASSERT_TRUE(reply(20108, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU16(0);
        b.writeU16(3);
        b.writeU32(205);
        b.writeU16(1);  // cut
    }));
    // Three deletions were announced, but only 205 came whole. It is gone, and 201 remains.
    EXPECT_EQ(ids(2), (std::vector<unsigned int>{201}));
}

TEST_F(TaskListsTest, TheAchievementArrayTakesOpenOrDoneRecordsInListOrder) {
    QX_TaskSystemInterface* t = tasks();
    const unsigned char statuses[] = {1, 3, 4, 2};
    for (unsigned int i = 0; i < 4; ++i) {
        // adopt takes over the reference that new gives. r lets go of it at the end of each pass,
        // while the records are read back from the interface later.
        kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        r->setTaskId(300 + i);
        r->setStatus(statuses[i]);
        t->addAchievementTaskData(r.get());
    }
    t->addAchievementTaskData(nullptr);
    QX_TaskSystemInterface::Records done, open, none;
    // Selector 2 takes statuses 3 and 4, here 301 and 302; selector 1 takes 1 and 2, here 300 and
    // 303. Another selector or a null target returns false.
    EXPECT_TRUE(t->getAchievementArray(&done, 2));
    EXPECT_TRUE(t->getAchievementArray(&open, 1));
    EXPECT_FALSE(t->getAchievementArray(&none, 3));
    EXPECT_FALSE(t->getAchievementArray(nullptr, 1));
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0]->getTaskId(), 301u);
    EXPECT_EQ(done[1]->getTaskId(), 302u);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1]->getTaskId(), 303u);
    EXPECT_TRUE(t->deleteAchievementTaskDataById(302));
    EXPECT_FALSE(t->deleteAchievementTaskDataById(302));
}

class TaskPopupTest : public TaskTest {
protected:
    // A home layer (tag 101) on the running scene, where the popups show.
    kite::Node* addHomeLayer() {
        // The tag is what makes a plain node count as the home layer.
        kite::Node* home = kite::Node::create();
        scene()->addChild(home, 0, QX_ResWindow::kHomeLayerTag);
        return home;
    }
    static std::vector<unsigned int> shownOn(kite::Node* home) {
        std::vector<unsigned int> out;
        for (kite::Node* child : home->children())
            if (auto* popup = dynamic_cast<QX_AchievementComplate*>(child)) out.push_back(popup->getRecord()->getTaskId());
        return out;
    }
};

TEST_F(TaskPopupTest, TwoAchievementsOfOnePushShowThreeSecondsLaterOneAfterTheOther) {
    kite::Node* home = addHomeLayer();
    ASSERT_TRUE(lists({}, {}, {{301, 2, 0}, {302, 2, 0}}));
    tasks()->playAchievementMsg();  // the home layer's first entering: the queue is empty, the chain idle
    ASSERT_TRUE(tasks()->isAchievementIdle());
    ASSERT_TRUE(change(3, {{301, 3, 10}, {302, 3, 20}}, {}));
    EXPECT_EQ(tasks()->getAchievementQueue()->msgCount(), 2u);
    EXPECT_TRUE(tasks()->isDelayArmed());
    EXPECT_EQ(analytics("completeTask"), (std::vector<std::string>{"301", "302"}));
    // The delay is three seconds: nothing shows at 2.9, and the first popup is there at 3.05.
    advance(2.9f);
    EXPECT_TRUE(shownOn(home).empty());
    advance(0.15f);
    EXPECT_EQ(shownOn(home), (std::vector<unsigned int>{301}));
    // The delay is not armed again for the second popup; the end of the first brings it on.
    EXPECT_FALSE(tasks()->isDelayArmed());
    auto* first = dynamic_cast<QX_AchievementComplate*>(home->children().back());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTimelines()->runningSequenceName(), QX_AchievementComplate::kTimeline);
    EXPECT_EQ(text(first->getTitleLabel()), "成就一");
    // The amount is not the value 10 that the push carried for this task.
    EXPECT_EQ(text(first->getRewardAmountLabel()), "7");
    EXPECT_EQ(first->getRewardHolder()->children().size(), 1u);
    // Taken while the popup lives. Once it is removed the raw pointer may dangle, and only the
    // weak reference can tell that it is gone.
    kite::WeakRef<QX_AchievementComplate> gone(first);
    advance(1.5f);
    EXPECT_EQ(shownOn(home), (std::vector<unsigned int>{301}));
    advance(0.6f);  // the first's timeline ends: the second shows, the first goes
    EXPECT_EQ(shownOn(home), (std::vector<unsigned int>{302}));
    EXPECT_EQ(gone.get(), nullptr);
    advance(2.1f);
    EXPECT_TRUE(shownOn(home).empty());
    EXPECT_TRUE(tasks()->isAchievementIdle());
}

TEST_F(TaskPopupTest, AwayFromHomeThePopupWaitsForTheHomeLayerToEnter) {
    ASSERT_TRUE(lists({}, {}, {{301, 2, 0}}));
    tasks()->setAchievementIdle(true);
    ASSERT_TRUE(change(3, {{301, 3, 10}}, {}));
    advance(3.2f);
    EXPECT_EQ(tasks()->getAchievementQueue()->msgCount(), 1u);  // no home layer: kept
    QX_SceneMain* home = QX_SceneMain::create();
    ASSERT_NE(home, nullptr);
    scene()->addChild(home);
    // The delay has already run out, so entering the scene empties the queue at once, with no
    // second wait.
    EXPECT_EQ(tasks()->getAchievementQueue()->msgCount(), 0u);
    EXPECT_EQ(shownOn(home), (std::vector<unsigned int>{301}));
}

TEST_F(TaskPopupTest, TheRegistryMayGoWhileAPopupShowsAndTheDelayIsArmed) {
    kite::Node* home = addHomeLayer();
    ASSERT_TRUE(lists({}, {}, {{301, 2, 0}, {302, 2, 0}}));
    tasks()->setAchievementIdle(true);
    ASSERT_TRUE(change(3, {{301, 3, 10}}, {}));
    advance(3.1f);
    ASSERT_EQ(shownOn(home), (std::vector<unsigned int>{301}));
    ASSERT_TRUE(change(3, {{302, 3, 10}}, {}));
    ASSERT_TRUE(tasks()->isDelayArmed());
    QX_FunctionMgr::destroyInstance();
    EXPECT_EQ(QX_TaskSystemInterface::current(), nullptr);
    // Four seconds outlast both the three-second delay and the rest of the popup's timeline, so
    // both ends come after the interface is destroyed.
    advance(4.0f);  // the delay's target is gone; the shown popup ends with no interface to ask
    EXPECT_TRUE(shownOn(home).empty());
}

}  // namespace
