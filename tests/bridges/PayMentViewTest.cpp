// The payment view of the platforms that have one: one instance, operations
// that change nothing here.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "QX_PayMentView.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

// Checks that both accessors of the payment view hand out one shared object and that its
// operations, null arguments included, leave no trace in its retain count, the file search paths
// or the log.
class PayMentViewTest : public qxtest::EngineTest {};

TEST_F(PayMentViewTest, OneViewWhoseOperationsChangeNothing) {
    QX_PayMentView* view = QX_PayMentView::sharedPayMentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(QX_PayMentView::sharedPayMentView(), view);
    EXPECT_EQ(QX_PayMentView::getInstance(), view);
    const unsigned int refs = view->retainCount();
    const std::vector<std::string> paths = kite::FileSystem::getInstance()->searchPaths();
    kite::LogCapture log;
    view->setPayment("card");
    view->setPayment(nullptr);
    view->loadFile();
    view->saveFile();
    view->checkList();
    view->removeCoord("1,2");
    view->removeCoord(nullptr);
    EXPECT_EQ(QX_PayMentView::sharedPayMentView(), view);
    EXPECT_EQ(view->retainCount(), refs);
    EXPECT_EQ(kite::FileSystem::getInstance()->searchPaths(), paths);
    EXPECT_TRUE(log.texts().empty());
    // The old pointer must not be used after this. The new view is not compared with it, because a
    // fresh object may get the same address.
    QX_PayMentView::destroyInstance();
    QX_PayMentView* again = QX_PayMentView::sharedPayMentView();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(QX_PayMentView::sharedPayMentView(), again);
    QX_PayMentView::destroyInstance();
}
