// The feature interfaces and windows: the level gate, unlock tips, the home
// helpers and the reply delivery through the real receive path.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionMainWnd.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "QX_TutorialMgr.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"

namespace {

class FunctionInterfaceTest : public FeatureTest {
protected:
    // Looks the toast up by tag among the scene's children. A missing child, a child of another
    // type and a toast without a label all give the same marker text, so a failed comparison
    // prints something readable.
    std::string toastText() const {
        auto* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return toast && toast->getTextLabel() ? toast->getTextLabel()->string() : std::string("(no toast)");
    }
    // The replies delivered so far. Interfaces and windows write here through its address; as a
    // member of the fixture it outlives the objects held in a test body.
    std::vector<Delivered> got;
};

TEST_F(FunctionInterfaceTest, TheLevelGateShowsTheNeedLevelBelowItAndTheWindowAtIt) {
    QX_SceneMain* home = addHome();
    kite::RefPtr<TestFunction> book = kite::RefPtr<TestFunction>::adopt(new TestFunction(106, {}, nullptr));
    book->makeWindow = [] { return QX_ResWindow::create(); };
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);

    RoleLevel::set(4);
    book->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "训练师, 该功能将在5级开放");
    EXPECT_EQ(book->windowsMade, 0);
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());  // the pending step was completed

    RoleLevel::set(5);
    book->onEnterThisFunction(nullptr);
    ASSERT_EQ(book->windowsMade, 1);
    // Static, so it needs no interface object. The checks below pin down that the opened window is
    // the home's sub layer and also its child.
    QX_ResWindow* shown = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(home->getSubLayer(), shown);
    EXPECT_EQ(shown->parent(), home);

    // A type without an item in the table opens nothing and says nothing.
    kite::RefPtr<TestFunction> unknown = kite::RefPtr<TestFunction>::adopt(new TestFunction(998, {}, nullptr));
    // The window maker is set so that a count of 0 means the click stopped before it, not that
    // there was nothing to make.
    unknown->makeWindow = [] { return QX_ResWindow::create(); };
    unknown->onEntryClicked(nullptr);
    EXPECT_EQ(unknown->windowsMade, 0);
}

TEST_F(FunctionInterfaceTest, TipsComeOnlyAtTheExactNeedLevelWithASafeLayout) {
    struct Case {
        int type;
        int level;
        bool tip;
    };
    // The level must equal the need level, not just reach it: 106 gives a tip at 5 and none at 6,
    // so a call with 6 does not make up for a skipped 5.
    const Case cases[] = {
        {106, 5, true},  {106, 4, false}, {106, 6, false},  // exact need level only
        {201, 7, false},                                    // empty activateccbi
        {304, 6, false},                                    // "../" layout refused
        {997, 1, false},                                    // no item
    };
    for (const Case& c : cases) {
        kite::RefPtr<TestFunction> f = kite::RefPtr<TestFunction>::adopt(new TestFunction(c.type, {}, nullptr));
        QX_FunctionActivatedTip* tip = f->createFunctionTipsByLevel(c.level);
        EXPECT_EQ(tip != nullptr, c.tip) << c.type << " at " << c.level;
        if (tip) {
            EXPECT_EQ(tip->getFunctionInterface(), f.get());
        }
    }
    kite::RefPtr<TestFunction> offer = kite::RefPtr<TestFunction>::adopt(new TestFunction(504, {}, nullptr));
    // The activity id is the type plus 100000: 504 gives 100504.
    EXPECT_EQ(offer->getActivityID(), 100504);
}

// The first half runs without a home layer: the helpers return false or null, the offered window
// stays without a parent, and the role info panel reads as visible even after it was set to false.
TEST_F(FunctionInterfaceTest, HomeHelpersDoNothingOutsideTheHomeScene) {
    QX_ResWindow* window = QX_ResWindow::create();
    EXPECT_FALSE(NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window));
    EXPECT_FALSE(NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(window));
    EXPECT_FALSE(NSGameFunction::CCFunctionInterface::goFunctionHome());
    EXPECT_EQ(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd(), nullptr);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(QX_FunctionMainWnd::getRoleInfoPanelVisable());
    QX_FunctionMainWnd::setRoleInfoPanelVisable(false);
    EXPECT_TRUE(QX_FunctionMainWnd::getRoleInfoPanelVisable());

    QX_SceneMain* home = addHome();
    home->onEnterLayerRoleInfoHeader();
    QX_FunctionMainWnd::setRoleInfoPanelVisable(false);
    EXPECT_FALSE(QX_FunctionMainWnd::getRoleInfoPanelVisable());
    QX_FunctionMainWnd::setRoleInfoPanelVisable(true);
    EXPECT_TRUE(QX_FunctionMainWnd::getRoleInfoPanelVisable());

    // A window already shown elsewhere is refused and the home layer keeps its sub layer.
    QX_ResWindow* sub = home->getSubLayer();
    QX_ResWindow* elsewhere = QX_ResWindow::create();
    scene()->addChild(elsewhere);
    // True here does not mean that the window was taken: it has a parent already, so it stays
    // where it is. Compare the sub layer to learn whether a window went in.
    EXPECT_TRUE(NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(elsewhere));
    EXPECT_EQ(home->getSubLayer(), sub);
    EXPECT_EQ(home->getCurrentFunctionWnd(), nullptr);
    EXPECT_EQ(elsewhere->parent(), scene());
}

TEST_F(FunctionInterfaceTest, AReplyReachesOnMsgDeliverWithTheCursorAtThePayload) {
    connect();
    kite::RefPtr<TestFunction> f = kite::RefPtr<TestFunction>::adopt(new TestFunction(208, {20104}, &got));
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(20104, {0x01, 0x02, 0x03})));
    ASSERT_TRUE(runFramesUntil([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 20104);
    EXPECT_EQ(got[0].payload, (Bytes{0x01, 0x02, 0x03}));

    // Bodies too short for the id deliver nothing and say so.
    kite::LogCapture log;
    // A message has five bytes before its payload: two of length, one that is zero here and two of
    // id. The first body ends after 0x4E, the high byte of 20104 (0x4E88); the others stop even
    // earlier.
    for (const Bytes& body : {Bytes{0x00, 0x04, 0x00, 0x4E}, Bytes{0x00}, Bytes{}}) {
        kite::RefPtr<SocketResponse> response = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
        for (unsigned char byte : body) response->getMsgBuffer()->writeU8(byte);
        // Handed over directly, without the server and its framing. Interface and window are both
        // tried and write to the same list, so a size still at 1 covers both.
        f->onMsgRecv(socket, response.get());
        kite::RefPtr<TestFunctionWnd> window(TestFunctionWnd::create());
        window->log = &got;
        window->onMsgRecv(socket, response.get());
    }
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(log.hasFragment("a reply without a message id"));
}

TEST_F(FunctionInterfaceTest, AnInterfaceAndItsWindowGetOneReplyOnTwoFramesInRegistrationOrder) {
    connect();
    kite::RefPtr<TestFunction> f = kite::RefPtr<TestFunction>::adopt(new TestFunction(203, {11102}, &got));
    kite::RefPtr<TestFunctionWnd> window(TestFunctionWnd::create());
    window->log = &got;
    // The interface registered when it was constructed, the window only now; this order decides
    // who is served first.
    window->listen(11102);
    ASSERT_TRUE(window->setDataSource(f.get()));
    EXPECT_EQ(window->getDataSource(), f.get());

    ASSERT_TRUE(server.push(LoopbackGameServer::frame(11102, {0xAA, 0xBB})));
    // Waits until both copies are queued before any delivery is awaited. Otherwise a single entry
    // could come from the second copy arriving late and not from the rule of one reply a frame.
    ASSERT_TRUE(qxtest::waitFor([&] { return socket->queuedResponseCount() == 2; }));
    ASSERT_TRUE(runFramesUntil([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].who, "interface");
    step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].who, "window");
    for (const Delivered& d : got) {
        EXPECT_EQ(d.id, 11102);
        EXPECT_EQ(d.payload, (Bytes{0xAA, 0xBB}));  // each its own buffer and cursor
    }
}

TEST_F(FunctionInterfaceTest, ARegistryDestroyedWithAReplyQueuedDeliversNothing) {
    connect();
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // The registry takes over the new object, in place of the interface it made for 208 itself.
    registry->insertFunction(208, new TestFunction(208, {20104}, &got));
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(20104, {0x07})));
    // The reply must be in the queue before the registry goes, or the 0 below would prove nothing.
    ASSERT_TRUE(qxtest::waitFor([&] { return socket->queuedResponseCount() == 1; }));
    QX_FunctionMgr::destroyInstance();
    EXPECT_EQ(socket->queuedResponseCount(), 0u);
    runFrames(5);
    EXPECT_TRUE(got.empty());
}

TEST_F(FunctionInterfaceTest, WindowsAndTipsLetGoOfAnInterfaceTheRegistryDestroyed) {
    QX_SceneMain* home = addHome();
    RoleLevel::set(5);
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    auto* book = new TestFunction(106, {}, nullptr);
    book->makeWindow = [] { return QX_ResWindow::create(); };
    registry->insertFunction(106, book);

    kite::RefPtr<TestFunctionWnd> window(TestFunctionWnd::create());
    // Neither the window nor the tip keeps the interface alive; the registry does, and both must
    // fall back to null when it ends.
    window->setDataSource(book);
    QX_FunctionActivatedTip* tip = book->createFunctionTipsByLevel(5);
    ASSERT_NE(tip, nullptr);
    scene()->addChild(tip, 4);
    kite::WeakRef<QX_FunctionActivatedTip> tipAlive(tip);

    // From here on book points to a destroyed object and must not be used.
    QX_FunctionMgr::destroyInstance();
    EXPECT_EQ(window->getDataSource(), nullptr);
    EXPECT_EQ(tip->getFunctionInterface(), nullptr);
    tip->onGoIndexClick(nullptr);  // only removes the tip
    EXPECT_EQ(tip->parent(), nullptr);
    // No feature window was opened, though the home layer still has a sub layer of its own: the
    // two getters answer different questions.
    EXPECT_EQ(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd(), nullptr);
    EXPECT_NE(home->getSubLayer(), nullptr);
    step();
    EXPECT_FALSE(tipAlive.alive());
}

}  // namespace
