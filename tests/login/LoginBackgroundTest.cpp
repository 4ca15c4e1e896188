// The login background, the resource-update screen and the cached notice file.
#include "kite/base/Log.h"

#include <cstdint>
#include <cstring>

#include "LoginFixture.h"
#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_GVMgr.h"
#include "QX_GameHooks.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerResourceUpdate.h"
#include "QX_LoginBackground.h"
#include "QX_UpdateSystem.h"
#include "SourceTypeOverride.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Scene.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"

class LoginBackgroundTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // An SDK build: the first login page asks the SDK and sends nothing.
        qxtest::SourceTypeOverride::set(68);
    }
    QX_LoginBackground* background() const {
        for (kite::Node* child : director()->runningScene()->children())
            if (auto* b = dynamic_cast<QX_LoginBackground*>(child)) return b;
        return nullptr;
    }
    QX_LayerFirstLogin* firstLogin() const {
        QX_LoginBackground* b = background();
        return b ? dynamic_cast<QX_LayerFirstLogin*>(b->getSubLayer()) : nullptr;
    }
    void run(kite::Scene* s) {
        director()->replaceScene(s);
        step();
    }
};

TEST_F(LoginBackgroundTest, WithoutAnUpdateThePageOpensInTheSameFrame) {
    kite::Scene* s = QX_SceneLoginBackground::scene(false);
    ASSERT_NE(s, nullptr);
    auto* b = dynamic_cast<QX_LoginBackground*>(s->children().front());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getUpdateScreen(), nullptr);
    EXPECT_NE(dynamic_cast<QX_LayerFirstLogin*>(b->getSubLayer()), nullptr);
    // The SDK build asks the SDK to log in.
    EXPECT_EQ(bridge_->callsTo(QX_GVMgr::sdkClassPath(), "gologin").size(), 1u);
}

TEST_F(LoginBackgroundTest, TheUpdateScreenShowsForExactlyOneFrame) {
    run(QX_SceneLoginBackground::scene(true));
    QX_LoginBackground* b = background();
    ASSERT_NE(b, nullptr);
    // The frame that entered the scene shows the screen; the next one opens the page.
    kite::RefPtr<QX_LayerResourceUpdate> screen(b->getUpdateScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), b);
    EXPECT_EQ(firstLogin(), nullptr);
    step();
    EXPECT_EQ(screen->parent(), nullptr);
    ASSERT_NE(firstLogin(), nullptr);
    // Later calls are harmless and open no second page.
    b->sendMainVersionCheck();
    int pages = 0;
    for (kite::Node* child : b->children()) pages += dynamic_cast<QX_LayerFirstLogin*>(child) ? 1 : 0;
    EXPECT_EQ(pages, 1);
}

TEST_F(LoginBackgroundTest, UpdateScreenTextsAndProgress) {
    QX_LayerResourceUpdate* screen = QX_LayerResourceUpdate::create();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getDetailLabel(), nullptr);
    EXPECT_STREQ(screen->getDetailLabel()->string(), "检查更新中...");
    EXPECT_STREQ(screen->getPercentLabel()->string(), "0%");
    ASSERT_NE(screen->getProgressBar(), nullptr);
    EXPECT_EQ(screen->getProgressBar()->type(), kite::ProgressTimerType::Bar);
    EXPECT_FALSE(screen->getProgressBar()->isVisible());
    EXPECT_FALSE(screen->getPercentLabel()->isVisible());
    screen->setUpdatePercent(42);
    EXPECT_STREQ(screen->getPercentLabel()->string(), "42%");
    EXPECT_FLOAT_EQ(screen->getProgressBar()->percentage(), 42.0f);
    screen->visibleProgress(true);
    EXPECT_TRUE(screen->getProgressBar()->isVisible());
    EXPECT_TRUE(screen->getProgressBg()->isVisible());
}

TEST_F(LoginBackgroundTest, TheChannelLabelIsEmptyWithoutABridgeAnswer) {
    QX_LoginBackground* b = QX_LoginBackground::create(false);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getVersionLabel(), nullptr);
    EXPECT_STREQ(b->getVersionLabel()->string(), "");
    EXPECT_EQ(b->getVersionLabel()->zOrder(), QX_LoginBackground::kVersionLabelZ);
    EXPECT_FLOAT_EQ(b->getVersionLabel()->anchor().y, 1.0f);
    EXPECT_FLOAT_EQ(b->getVersionLabel()->position().y, director()->winSize().height);
}

TEST_F(LoginBackgroundTest, BackdropAndLogoWhenTheirPicturesExist) {
    kite::TextureCache::getInstance()->registerImageSize("bg.jpg", kite::Size(640, 960));
    kite::TextureCache::getInstance()->registerImageSize("logo.png", kite::Size(300, 100));
    QX_LoginBackground* b = QX_LoginBackground::create(false);
    ASSERT_NE(b, nullptr);
    std::vector<kite::Sprite*> sprites;
    for (kite::Node* child : b->children())
        if (auto* s = dynamic_cast<kite::Sprite*>(child)) sprites.push_back(s);
    ASSERT_EQ(sprites.size(), 2u);
    const kite::Size win = director()->winSize();
    EXPECT_FLOAT_EQ(sprites[0]->position().y, win.height / 2);
    EXPECT_FLOAT_EQ(sprites[1]->position().x, win.width / 2);
    EXPECT_FLOAT_EQ(sprites[1]->position().y, win.height - 120.0f);
}

TEST_F(LoginBackgroundTest, ANetworkErrorThenATouchRebuildsAndOpensThePage) {
    // A download that failed on the network before the check ran.
    QX_LoginBackground* b = QX_LoginBackground::create(true);
    ASSERT_NE(b, nullptr);
    b->cancelPendingCheck();
    scene()->addChild(b);
    kite::RefPtr<QX_LayerResourceUpdate> screen(b->getUpdateScreen());
    ASSERT_TRUE(screen);
    b->onError(QX_UpdateDelagete::kErrorNetwork);
    EXPECT_STREQ(screen->getDetailLabel()->string(), "网络超时，点击任意位置重试");
    EXPECT_TRUE(b->getErrorFlag());
    kite::UiTestDriver::pressMenuItem(screen->getInitButton());
    EXPECT_FALSE(b->getErrorFlag());
    EXPECT_EQ(b->getUpdateScreen(), nullptr);
    EXPECT_NE(firstLogin(), nullptr);
    EXPECT_FALSE(QX_UpdateSystem::isAlive());
}

TEST_F(LoginBackgroundTest, DownloadErrorTexts) {
    struct Case {
        int code;
        const char* text;
        bool canUpdate;
    } cases[] = {{0, "无法创建下载文件，请重新安装游戏", false},
                 {1, "网络超时，点击任意位置重试", true},
                 {2, "检查更新中...", false},
                 {3, "解压资源失败", false},
                 {7, "解压资源失败", false}};
    for (const Case& c : cases) {
        kite::RefPtr<QX_LoginBackground> b(QX_LoginBackground::create(true));
        ASSERT_TRUE(b);
        b->cancelPendingCheck();
        b->setCanUpdate(false);
        b->onError(c.code);
        EXPECT_STREQ(b->getUpdateScreen()->getDetailLabel()->string(), c.text) << c.code;
        EXPECT_EQ(b->getCanUpdate(), c.canUpdate) << c.code;
        // Without a retry the button only hides the progress.
        b->onUpdateComplated();
        EXPECT_EQ(b->getUpdateScreen() != nullptr, !c.canUpdate) << c.code;
    }
}

TEST_F(LoginBackgroundTest, TheLoadingNoticeReply) {
    QX_LoginBackground* b = QX_LoginBackground::create(false);
    ASSERT_NE(b, nullptr);
    // No notice node: nothing to show, nothing crashes, whatever comes, and
    // the background is left as it was (no node made for the text).
    const size_t children = b->childCount();
    const std::string label = b->getVersionLabel()->string();
    for (const auto& reply : {std::make_pair(200L, std::string("{\"content\":\"正在加载\"}")),
                              std::make_pair(500L, std::string("{\"content\":\"x\"}")),
                              std::make_pair(200L, std::string("not json")),
                              std::make_pair(200L, std::string("{\"content\":\"\"}"))}) {
        b->onLoadingNoticeReply(reply.first, reply.second);
        EXPECT_EQ(b->childCount(), children) << reply.second;
        EXPECT_EQ(b->getVersionLabel()->string(), label) << reply.second;
        EXPECT_EQ(b->getNoticeNode(), nullptr);
        EXPECT_EQ(b->getNoticeLabel(), nullptr);
        EXPECT_NE(dynamic_cast<QX_LayerFirstLogin*>(b->getSubLayer()), nullptr) << "the page stays open";
    }
    b->setLoadingNotice("直接");
    EXPECT_EQ(b->childCount(), children);
}

TEST_F(LoginBackgroundTest, TheLoadingNoticeReplyWithTheNoticeMembers) {
    // The declared layout of the background binds its notice members.
    kite::RefPtr<QX_LoginBackground> b(QX_LoginBackground::create(false));
    ASSERT_TRUE(b);
    kite::Node* root = b->loadResource(QX_LoginBackground::kLayoutFile);
    ASSERT_NE(root, nullptr);
    b->addChild(root);
    ASSERT_NE(b->getNoticeNode(), nullptr);
    b->getNoticeNode()->setVisible(false);
    b->onLoadingNoticeReply(404, "{\"content\":\"不显示\"}");
    EXPECT_FALSE(b->getNoticeNode()->isVisible());
    b->onLoadingNoticeReply(200, "{\"content\":\"正在加载\"}");
    EXPECT_TRUE(b->getNoticeNode()->isVisible());
    EXPECT_STREQ(b->getNoticeLabel()->string(), "正在加载");
    b->onLoadingNoticeReply(200, "{\"content\":\"\"}");
    EXPECT_FALSE(b->getNoticeNode()->isVisible());
    // The real request to the stand-in's loading notice.
    b->showLoadingNotice();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(b->getNoticeNode()->isVisible());
    EXPECT_STREQ(b->getNoticeLabel()->string(), "正在加载");
}

TEST_F(LoginBackgroundTest, TheNoticeFileRoundTripAndAShortFile) {
    ASSERT_TRUE(QX_LoginBackground::save_notice("公告 one", -7));
    std::string text;
    int number = 0;
    ASSERT_TRUE(QX_LoginBackground::read_notice(&text, &number));
    EXPECT_EQ(text, "公告 one");
    EXPECT_EQ(number, -7);
    const std::string path = dirs_->writable() + QX_LoginBackground::kNoticeFile;
    const std::string bytes = readFile(path);
    ASSERT_EQ(bytes.size(), 4u + std::strlen("公告 one"));
    int32_t head = 0;
    std::memcpy(&head, bytes.data(), 4);
    EXPECT_EQ(head, -7);
    // Four bytes: a number and no text.
    ASSERT_TRUE(kite::FileSystem::writeFile(path, std::string(4, '\x01')));
    text = "kept";
    number = 5;
    EXPECT_FALSE(QX_LoginBackground::read_notice(&text, &number));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 5);
    kite::FileSystem::removeFile(path);
    EXPECT_FALSE(QX_LoginBackground::read_notice(&text, &number));
}

// The core runtime knows the login background only through the scene the game
// registers at start-up; a factory set in its place wins until it is taken away.
TEST_F(LoginBackgroundTest, TheLoginSceneHookAndGoLoginReachThePage) {
    {
        kite::LogCapture log;
        kite::Scene* bare = QX_AppHooks::makeLoginScene();
        ASSERT_NE(bare, nullptr);
        EXPECT_TRUE(bare->children().empty());
        EXPECT_TRUE(log.hasFragment("no login scene was registered"));
    }
    QX_GameHooks::install();  // as launch does
    kite::Scene* other = kite::Scene::create();
    QX_AppHooks::setLoginSceneFactory([other] { return other; });
    EXPECT_EQ(QX_AppHooks::makeLoginScene(), other);
    QX_AppHooks::setLoginSceneFactory(nullptr);
    director()->replaceScene(QX_AppHooks::makeLoginScene());
    runFrames(3);
    ASSERT_NE(background(), nullptr);
    EXPECT_NE(firstLogin(), nullptr);
}
