// The achievement interface, window, items and entry.
#include <string>
#include <vector>

#include "QX_AchievementEntry.h"
#include "QX_AchievementInterface.h"
#include "QX_LayerAchievementItem.h"
#include "QX_LayerAchievementWnd.h"
#include "TaskFixture.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Each record passed to lists() is {id, status, progress}. Statuses 1 and 2 belong to the open tab
// (kind 1), 3 and 4 to the completed tab (kind 2); 3 is finished and waits for its claim, 4 is
// claimed.
class AchievementTest : public TaskTest {
protected:
    // getInstance() is called for its effect alone, before current() is read.
    static QX_AchievementInterface* achievements() {
        QX_FunctionMgr::getInstance();
        return QX_AchievementInterface::current();
    }
    // The RefPtr keeps the dialog alive through the cast until the scene takes it as a child. The
    // raw pointer returned is good only while the window stays in the scene; it is null, and
    // nothing is added, when the dialog has another type.
    QX_LayerAchievementWnd* window() {
        kite::RefPtr<QX_ResWindow> made(achievements()->createFunctionDialog());
        auto* w = dynamic_cast<QX_LayerAchievementWnd*>(made.get());
        if (w) scene()->addChild(w);
        return w;
    }
    // Null when the table has no cell at the index or the cell holds no item under the tag.
    static QX_LayerAchievementItem* itemAt(QX_LayerAchievementWnd* w, unsigned int idx) {
        kite::TableViewCell* cell = w->getTable()->cellAtIndex(idx);
        return cell ? dynamic_cast<QX_LayerAchievementItem*>(cell->childByTag(QX_LayerAchievementWnd::kItemTag)) : nullptr;
    }
    // Indexes without a cell are skipped, so the result can be shorter than cellCount().
    static std::vector<int> tags(QX_LayerAchievementWnd* w) {
        std::vector<int> out;
        for (unsigned int i = 0; i < w->getTable()->cellCount(); ++i)
            if (kite::TableViewCell* cell = w->getTable()->cellAtIndex(i)) out.push_back(cell->tag());
        return out;
    }
};

TEST_F(AchievementTest, TheTabsSplitByStatusAndTheWindowOpensOnTheCompletedOneWhenOneWaits) {
    ASSERT_TRUE(lists({}, {}, {{301, 1, 0}, {302, 2, 5}, {303, 3, 30}, {304, 4, 40}}));
    EXPECT_EQ(achievements()->getFunctionType(), 206);
    QX_LayerAchievementWnd* w = window();
    ASSERT_NE(w, nullptr);
    runFrames(1);
    EXPECT_EQ(w->getShowKind(), 2);
    EXPECT_EQ(tags(w), (std::vector<int>{304, 303}));  // sorted: the completed one last
    EXPECT_FALSE(w->getCompletedTab()->isEnabled());
    // Only 303 counts: 304 shares the tab but is already claimed.
    EXPECT_TRUE(shown(w->getCountNode()));
    EXPECT_EQ(text(w->getCountLabel()), "1");

    QX_LayerAchievementItem* claimed = itemAt(w, 0);
    QX_LayerAchievementItem* waiting = itemAt(w, 1);
    ASSERT_NE(claimed, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(shown(claimed->getCommitNode()));
    EXPECT_FALSE(claimed->getStatusButton()->isEnabled());
    EXPECT_TRUE(waiting->getStatusButton()->isEnabled());
    EXPECT_EQ(waiting->getTimelines()->runningSequenceName(), QX_LayerAchievementItem::kTimeline);
    EXPECT_EQ(text(waiting->getProgressLabel()), "30/30");
    EXPECT_EQ(text(waiting->getRewardAmountLabel()), "11");
    EXPECT_TRUE(shown(waiting->getCompletedNode()));
    EXPECT_FALSE(waiting->getMenu()->swallowsTouches());

    w->onUnComplateClicked(nullptr);
    EXPECT_EQ(w->getShowKind(), 1);
    EXPECT_EQ(tags(w), (std::vector<int>{302, 301}));
    EXPECT_TRUE(w->getCompletedTab()->isEnabled());
    EXPECT_FALSE(w->getUncompletedTab()->isEnabled());
    QX_LayerAchievementItem* progressing = itemAt(w, 0);
    ASSERT_NE(progressing, nullptr);
    // Neither button on this tab takes a press, but status 2 hides its button while status 1 shows
    // it disabled.
    EXPECT_FALSE(shown(progressing->getStatusButton()));
    EXPECT_FALSE(progressing->getStatusButton()->isEnabled());
    EXPECT_EQ(text(progressing->getProgressLabel()), "");  // show type 1
    QX_LayerAchievementItem* open = itemAt(w, 1);
    EXPECT_TRUE(shown(open->getStatusButton()));
    EXPECT_FALSE(open->getStatusButton()->isEnabled());
    EXPECT_FALSE(open->getTimelines()->isRunning());
}

// A claimed record alone does not open the completed tab: 304 has status 4, so the window starts
// on kind 1 and shows no count.
TEST_F(AchievementTest, WithNothingCompletedTheWindowOpensOnTheOpenTab) {
    ASSERT_TRUE(lists({}, {}, {{301, 1, 0}, {304, 4, 0}}));
    QX_LayerAchievementWnd* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getShowKind(), 1);
    EXPECT_FALSE(shown(w->getCountNode()));
}

TEST_F(AchievementTest, AClaimSendsOperationTwoAndThePushThatClaimsItClearsTheCountAndTheBadge) {
    ASSERT_TRUE(lists({}, {}, {{301, 1, 0}, {303, 3, 30}}));
    QX_LayerAchievementWnd* w = window();
    ASSERT_NE(w, nullptr);
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made(achievements()->createEntryDialog());
    auto* entry = dynamic_cast<QX_AchievementEntry*>(made.get());
    ASSERT_NE(entry, nullptr);
    scene()->addChild(entry);
    entry->onResetWnd();
    EXPECT_TRUE(shown(entry->m_pNodeFlag2.get()));
    EXPECT_EQ(text(entry->m_pTxtFlag2.get()), "1");
    EXPECT_FALSE(shown(entry->m_pNodeEvent.get()));
    runFrames(1);

    const size_t from = server.frameCount();
    kite::UiTestDriver::pressMenuItem(itemAt(w, 0)->getStatusButton());
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // A length of 10 that counts itself, a zero byte, message 0x4E89 = 20105, operation 2, then
    // the id in four bytes: 0x012F = 303.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x00, 0x4E, 0x89, 0x02, 0x00, 0x00, 0x01, 0x2F}));
    // The push moves 303 from status 3 to 4, which leaves nothing to claim. The window follows
    // within the next frames; the entry is reset by hand before its badge is read.
    ASSERT_TRUE(change(3, {{303, 4, 30}}, {}));
    runFrames(2);
    EXPECT_FALSE(shown(w->getCountNode()));
    entry->onResetWnd();
    EXPECT_FALSE(shown(entry->m_pNodeFlag2.get()));
    EXPECT_FALSE(shown(entry->m_pNodeFlag1.get()));
}

TEST_F(AchievementTest, AnItemPressedBetweenADeletionAndTheWindowsReloadReadsItsOwnRecord) {
    ASSERT_TRUE(lists({}, {}, {{303, 3, 30}}));
    QX_LayerAchievementWnd* w = window();
    ASSERT_NE(w, nullptr);
    runFrames(1);
    QX_LayerAchievementItem* item = itemAt(w, 0);
    ASSERT_NE(item, nullptr);
    // The push reaches the interface on one frame and the window on the next.
    ASSERT_TRUE(server.push(LoopbackGameServer::message(20108, [](QX_MsgBuffer& b) {
        // Kind 3, no changed records, one deleted: 303.
        b.writeU8(3);
        b.writeU16(0);
        b.writeU16(1);
        b.writeU32(303);
    })));
    ASSERT_TRUE(qxtest::waitFor([this] { return socket->queuedResponseCount() > 0; }));
    // Single steps that end as soon as the record is gone stop the test between the interface's
    // update and the window's reload; a fixed number of frames could run past that point. The
    // limit of 200 keeps a lost push from hanging the loop.
    for (int i = 0; i < 200 && tasks()->getAchievementCount() != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        step();
    }
    ASSERT_EQ(tasks()->getAchievementCount(), 0u);
    ASSERT_EQ(itemAt(w, 0), item);  // not reloaded yet
    const size_t from = server.frameCount();
    kite::UiTestDriver::pressMenuItem(item->getStatusButton());
    std::vector<Bytes> sent = requestsFrom(from);
    ASSERT_EQ(sent.size(), 1u);
    // 0x2F is the low byte of 303: the item still sends its own id though the list no longer holds
    // the record.
    EXPECT_EQ(sent[0].back(), 0x2F);
    runFrames(3);
    EXPECT_EQ(w->getTable()->cellCount(), 0u);
}

}  // namespace
