// The task table and the order of task records.
#include <string>
#include <vector>

#include "QX_GameComposition.h"
#include "QX_TaskConfigure.h"
#include "QX_TaskServerData.h"
#include "TaskFixture.h"
#include "kite/base/Log.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"

namespace {

// Both things undone in TearDown are shared by the whole program, so a case that changed one
// without this would hand it on to the next case.
class TaskTableTest : public TaskTest {
protected:
    void TearDown() override {
        QX_GameComposition::install();  // the recording icon view goes
        // The table reads its file when getInstance first builds it. Dropping the instance lets
        // each case read under its own resource root; otherwise the empty table of the
        // missing-file case would answer later cases.
        QX_TaskConfigure::destoryInstance();
        TaskTest::TearDown();
    }
};

TEST_F(TaskTableTest, ATaskReadsItsAttributesConditionAndRewardsAndAMissingConditionReadsTheTask) {
    QX_TaskConfigure* table = QX_TaskConfigure::getInstance();
    ASSERT_EQ(table->getTasks().size(), 8u);
    QX_TaskData* main = table->getTaskDataById(101);
    ASSERT_NE(main, nullptr);
    // Compared by address, because two entries with one id could agree in every field checked
    // below.
    EXPECT_EQ(main, table->getTasks()[0].get());  // the first of the id, not the later one
    EXPECT_EQ(main->getType(), 1);
    EXPECT_EQ(main->getName(), "主线一");
    EXPECT_EQ(main->getDescription(), "主线描述");
    EXPECT_EQ(main->getChangePageID(), 303u);
    EXPECT_EQ(main->getIcon(), "task_101.png");
    EXPECT_EQ(main->getTaskCondition()->getTarget(), 2);
    EXPECT_EQ(main->getTaskCondition()->getValue(), 10);
    // A fatal check, since the lines after it index elements 1 and 2.
    ASSERT_EQ(main->getTaskRewardArray().size(), 3u);
    EXPECT_EQ(main->getTaskRewardArray()[1]->getTypeID(), 1001);
    EXPECT_EQ(main->getTaskRewardArray()[1]->getRewardType(), 1);
    EXPECT_EQ(main->getTaskRewardArray()[2]->getValue(), 12u);

    // Without a condition child the condition is read from the task element; -1 widens with its sign.
    QX_TaskCondition* bare = table->getTaskDataById(202)->getTaskCondition();
    EXPECT_EQ(bare->getType(), 2);  // the task's own type attribute
    EXPECT_EQ(bare->getTarget(), 7);
    // As a signed value, -1 widens to 64 set bits, which is ~0ull. Read as an unsigned 32-bit
    // number first, it would arrive as 4294967295 and fail here.
    EXPECT_EQ(static_cast<unsigned long long>(bare->getValue()), ~0ull);
    EXPECT_EQ(bare->getShowType(), 2);
    EXPECT_EQ(table->getTaskDataById(999), nullptr);
}

TEST_F(TaskTableTest, TheRewardRowStandsSideBySideAndTheHeadKeepsTheLastRewardsIcon) {
    std::vector<std::string> views;
    // The recorder holds views by reference and stays installed until TearDown, so nothing may ask
    // it for an icon between the end of this body and that install. It gets either a sprite or a
    // label, hence the null tests.
    QX_TaskReward::iconView.install([&](unsigned short tid, bool pet, kite::Sprite* icon, kite::TextLabel* name) {
        views.push_back(std::to_string(tid) + (pet ? " pet" : " item") + (icon ? " icon" : "") + (name ? " name" : ""));
        if (name) name->setString("名字名字");
        return true;
    });
    QX_TaskData* task = QX_TaskConfigure::getInstance()->getTaskDataById(101);
    kite::RefPtr<kite::Node> row(task->createRewardNode());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->anchor().x, 0);
    ASSERT_EQ(row->children().size(), 3u);
    // Running sum of the widths so far: the first node stands at 0, the second at the first's
    // width, the third at the sum of both, with no gap between them.
    float x = 0;
    const char* amounts[] = {"3", "1", "12"};
    for (size_t i = 0; i < 3; ++i) {
        kite::Node* node = row->children()[i];
        ASSERT_EQ(node->children().size(), 1u);
        // The only child of each name label is the amount, a label of its own.
        auto* label = dynamic_cast<kite::TtfLabel*>(node->children()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(text(label), amounts[i]);
        EXPECT_EQ(label->fontSize(), 22);
        EXPECT_EQ(label->anchor().x, 0);
        EXPECT_FLOAT_EQ(node->positionX(), x) << i;
        EXPECT_GT(node->contentSize().width, 0);
        x += node->contentSize().width;
    }
    // The labels take the item view's name and colour first, whatever the kind.
    EXPECT_EQ(views, (std::vector<std::string>{"20001 item name", "1001 item name", "20101 item name"}));

    views.clear();
    kite::RefPtr<kite::Sprite> head(kite::Sprite::create());
    // Any start scale other than 1 would do: it shows that setRewardIcon sets the scale itself.
    head->setScale(0.5f);
    task->setRewardIcon(head.get());
    // All three rewards go to the same sprite in turn, so the last one, 20101, is what remains on
    // it. Here 1001 is asked for as a pet, following its reward type 1, while the name row above
    // asked for it as an item.
    EXPECT_EQ(views, (std::vector<std::string>{"20001 item icon", "1001 pet icon", "20101 item icon"}));
    EXPECT_FLOAT_EQ(head->scaleX(), 1.0f);
}

TEST_F(TaskTableTest, AMissingTableIsLoggedAndAnswersNothing) {
    // The root has to change before the first getInstance, and the capture has to be open by then
    // too, because loading and its error message both happen inside that call.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    kite::LogCapture log;
    QX_TaskConfigure* table = QX_TaskConfigure::getInstance();
    EXPECT_TRUE(log.has("[Error]:load config/daily_task.xml failed"));
    EXPECT_TRUE(table->getTasks().empty());
    // The fixture table does have 101, so the null comes from the empty table and not from a wrong
    // id.
    EXPECT_EQ(table->getTaskDataById(101), nullptr);
}

TEST(TaskOrderTest, CompletedRecordsSortLastAndOtherwiseTheHigherIdFirstKeepingEqualKeysInOrder) {
    auto make = [](unsigned char status, unsigned int id, unsigned int value) {
        kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        r->setStatus(status);
        r->setTaskId(id);
        r->setValue(value);
        return r;
    };
    // The value is only a mark here. The pairs 1,7 and 3,9 each appear twice, with 0 and then 1,
    // so a sort that swaps equal records becomes visible.
    std::vector<kite::RefPtr<QX_TaskServerData>> records = {make(2, 5, 0), make(3, 9, 0), make(1, 7, 0), make(3, 4, 0),
                                                            make(1, 7, 1), make(3, 9, 1)};
    QX_TaskServerData::sortTask(records);
    std::vector<std::string> order;
    for (const auto& r : records)
        order.push_back(std::to_string(r->getStatus()) + "," + std::to_string(r->getTaskId()) + "," +
                        std::to_string(r->getValue()));
    // Status 3 goes to the end even with the highest id, 9. Before it 7 precedes 5, and inside the
    // completed group 9 precedes 4.
    EXPECT_EQ(order, (std::vector<std::string>{"1,7,0", "1,7,1", "2,5,0", "3,9,0", "3,9,1", "3,4,0"}));
}

TEST(TaskOrderTest, ARecordReadsWholeOrNotAtAllAndCopiesItsFields) {
    QX_MsgBuffer b;
    // Four different bytes, so a read in the wrong byte order would give 0x04030201. A whole
    // record takes nine bytes: id, one status byte, value.
    b.writeU32(0x01020304);
    b.writeU8(3);
    b.writeU32(77);
    b.writeU32(5);  // a cut second record
    QX_TaskServerData r;
    ASSERT_TRUE(r.read(&b));
    EXPECT_EQ(r.getTaskId(), 0x01020304u);
    EXPECT_EQ(r.getStatus(), 3);
    EXPECT_EQ(r.getValue(), 77u);
    // The cursor after the first record. The failed read must leave it here, although the four
    // bytes left would have been enough for an id.
    const unsigned int at = b.getReadPos();
    QX_TaskServerData cut;
    EXPECT_FALSE(cut.read(&b));
    EXPECT_EQ(b.getReadPos(), at);
    QX_TaskServerData copy(r);
    EXPECT_EQ(copy.getTaskId(), r.getTaskId());
    EXPECT_EQ(copy.getValue(), 77u);
}

}  // namespace
