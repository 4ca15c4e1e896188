// The developers' tools: the layout-to-source generator, the calendar tool and
// the nine-slice test window.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "CalendarDebug.h"
#include "CcbWindowClass.h"
#include "EngineFixture.h"
#include "GuiCodeGenerator.h"
#include "NSDebugSpace.h"
#include "QX_LayerRegistration.h"
#include "QX_LayerScale9SpriteTest.h"
#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/services/Clock.h"

namespace {

using kite::LayoutNodeDesc;
using kite::LayoutNodeKind;

// Runs on the frame-pumping fixture with a fixed clock, so that dates in generated text can be
// compared. The clock and the layout mode are global, and TearDown puts both back.
class DevTools : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        // 2026-03-04 05:06:07 UTC, the same day in every zone from UTC-5 to UTC+18.
        kite::Clock::setFakeMilliseconds(1772600767000LL);
    }
    void TearDown() override {
        kite::Clock::useSystemClock();
        // Repeated here because a failed assertion can end a test before its own line that
        // switches the mode off.
        kite::LayoutReader::setDeclaredLayoutMode(false);
        qxtest::FramePumpTest::TearDown();
    }
    static void registerLayout(const std::string& name, const LayoutNodeDesc& root) {
        kite::LayoutDocument doc;
        // Registering by name lets the tests use layouts without a layout file on disk.
        doc.root = root;
        kite::LayoutRegistry::getInstance()->registerLayout(name, doc);
    }
    static LayoutNodeDesc handled(LayoutNodeKind kind, const std::string& member, const std::string& handler) {
        LayoutNodeDesc d = LayoutNodeDesc::make(kind, member);
        d.handlerName = handler;
        return d;
    }
    // A notice layout: a label, a scroll view, a sprite inside a plain node,
    // a menu with a close item, a button, a member bound twice and a hostile one.
    static void registerNotice() {
        LayoutNodeDesc menu = LayoutNodeDesc::make(LayoutNodeKind::Menu, "m_pMenu");
        menu.add(handled(LayoutNodeKind::MenuItem, "m_pClose", "onCloseClick"));
        // Has no member name and repeats the handler of the item above, so handlers must be
        // collected from unnamed nodes and listed once.
        menu.add(handled(LayoutNodeKind::MenuItem, "", "onCloseClick"));
        LayoutNodeDesc box = LayoutNodeDesc::make(LayoutNodeKind::Node, "m_pBox");
        box.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_pIcon"));
        LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
        root.add(LayoutNodeDesc::make(LayoutNodeKind::TtfLabel, "m_title"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::ScrollView, "m_pScroll"))
            .add(box)
            .add(menu)
            .add(handled(LayoutNodeKind::ControlButton, "m_pOk", "onOkClicked"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::TtfLabel, "m_title"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "x); system(\"rm\"); //"))
            .add(handled(LayoutNodeKind::ControlButton, "", "bad-handler"));
        // The generator tests find this layout under exactly this name, so it must be registered
        // before they run the generator.
        registerLayout("res/notice_layer_01.ccbi", root);
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        // A file that cannot be opened reads as an empty string, which makes the searches for
        // expected lines fail.
        s << in.rdbuf();
        return s.str();
    }
    static bool exists(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }
};

TEST_F(DevTools, TheGeneratorRecordsMembersKindsAndHandlers) {
    registerNotice();
    kite::LogCapture log;
    kite::RefPtr<CcbWindowClass> wc(new CcbWindowClass("QX_NoticeMain", "res/notice_layer_01.ccbi"));
    // The RefPtr holds its own reference. Giving back the one from new leaves it as the only
    // owner.
    wc->release();
    ASSERT_TRUE(wc->resolve());
    struct Want {
        const char* name;
        // The expected order is depth first in layout order: m_pBox comes before its child
        // m_pIcon, and m_pMenu before m_pClose. m_title is bound twice but listed once, and the
        // member that is not an identifier is missing.
        LayoutNodeKind kind;
    } want[] = {{"m_title", LayoutNodeKind::TtfLabel},      {"m_pScroll", LayoutNodeKind::ScrollView},
                {"m_pBox", LayoutNodeKind::Node},           {"m_pIcon", LayoutNodeKind::Sprite},
                {"m_pMenu", LayoutNodeKind::Menu},          {"m_pClose", LayoutNodeKind::MenuItem},
                {"m_pOk", LayoutNodeKind::ControlButton}};
    // Equal sizes are required before the loop uses the same index for both lists.
    ASSERT_EQ(wc->members().size(), sizeof want / sizeof want[0]);
    for (size_t i = 0; i < wc->members().size(); ++i) {
        EXPECT_EQ(wc->members()[i]->getName(), want[i].name) << i;
        EXPECT_EQ(wc->members()[i]->getKind(), want[i].kind) << want[i].name;
    }
    EXPECT_EQ(wc->menuHandlers(), (std::vector<std::string>{"onCloseClick"}));
    // The button with "bad-handler" has a name that C++ does not allow, so only onOkClicked
    // remains.
    EXPECT_EQ(wc->controlHandlers(), (std::vector<std::string>{"onOkClicked"}));
    EXPECT_TRUE(log.hasFragment("is not a C++ identifier: left out"));
}

TEST_F(DevTools, TheGeneratorWritesTheDeclaredTablePairWithTheBanner) {
    registerNotice();
    qxtest::TempDirs dirs;
    NSDebugSpace::GuiCodeGenerator generator(dirs.writable(), "小李");
    // begin takes no class or layout name. The pair read back below is QX_NoticeMain, generated
    // from the layout registered above.
    generator.begin();
    const std::string header = readFile(dirs.writable() + "/QX_NoticeMain.h");
    const std::string source = readFile(dirs.writable() + "/QX_NoticeMain.cpp");
    std::tm day{};
    kite::Clock::localTime(kite::Clock::nowSeconds(), day);
    // tm_mon counts from 0 and tm_year from 1900, so 2 + 1 gives month 3 and 126 + 1900 gives
    // 2026.
    const std::string date =
        std::to_string(day.tm_mon + 1) + "/" + std::to_string(day.tm_mday) + "/" + std::to_string(day.tm_year + 1900);
    EXPECT_EQ(date, "3/4/2026");
    // rfind with position 0 can match only at the start, so this checks that the file begins with
    // the banner.
    EXPECT_EQ(header.rfind("//\n//  QX_NoticeMain.h\n//\n//  Create by 小李 on " + date + ".\n//\n//\n", 0), 0u)
        << header;
    EXPECT_EQ(source.rfind("//\n//  QX_NoticeMain.cpp\n//\n//  Create by 小李 on " + date + ".\n//\n//\n", 0), 0u);
    for (const char* line :
         {"class QX_NoticeMain : public QX_ResWindow, public kite::DeclaredLayout<QX_NoticeMain> {",
          "    static const kite::LayoutDeclaration& declaration();",
          "static constexpr const char* kLayoutFile = \"res/notice_layer_01.ccbi\";",
          "kite::RefPtr<kite::TtfLabel> m_title;", "kite::RefPtr<kite::ScrollView> m_pScroll;",
          "kite::RefPtr<kite::Node> m_pBox;", "kite::RefPtr<kite::MenuItem> m_pClose;",
          "void onCloseClick(kite::Object* sender);", "void onOkClicked(kite::Object* sender, unsigned int event);"})
        EXPECT_NE(header.find(line), std::string::npos) << line;
    for (const char* line :
         {".member(\"m_title\", &QX_NoticeMain::m_title, kite::LayoutNodeKind::TtfLabel)",
          ".member(\"m_pOk\", &QX_NoticeMain::m_pOk, kite::LayoutNodeKind::ControlButton)",
          ".menuHandler(\"onCloseClick\", &QX_NoticeMain::onCloseClick)",
          ".controlHandler(\"onOkClicked\", &QX_NoticeMain::onOkClicked)",
          "kite::Node* root = loadResource(kLayoutFile);", "void QX_NoticeMain::onResetWnd() {}",
          "    m_pIcon = nullptr;"})
        EXPECT_NE(source.find(line), std::string::npos) << line;
    // The hostile member name contains this word. Its absence shows that the name was dropped and
    // not copied into the class.
    EXPECT_EQ(header.find("system"), std::string::npos);
    EXPECT_EQ(source.find("bad-handler"), std::string::npos);
    EXPECT_EQ(source.find("layoutDeclaration()"), std::string::npos);  // the base forwards
}

TEST_F(DevTools, HostileNamesAndMissingSettingsWriteNothing) {
    registerNotice();
    qxtest::TempDirs dirs;
    kite::LogCapture log;
    NSDebugSpace::GuiCodeGenerator generator(dirs.writable(), "dev");
    // The names cover a path, a blank, a leading digit, an empty string and a semicolon. None can
    // be a class name, and the name also forms the file name.
    for (const char* name : {"../evil", "a b", "9lives", "", "x;y"})
        EXPECT_FALSE(generator.generate(name, "res/notice_layer_01.ccbi")) << name;
    // The layout path ends up inside a string literal in the header, which a quote would close
    // early.
    EXPECT_FALSE(generator.generate("QX_Quote", "res/\"x.ccbi"));
    // A valid class name is not enough: the layout must be registered too.
    EXPECT_FALSE(generator.generate("QX_Missing", "res/none.ccbi"));
    // The name ../evil would climb out of the writable folder, so the check looks in the root.
    EXPECT_FALSE(exists(dirs.root() + "/evil.h"));
    EXPECT_FALSE(exists(dirs.writable() + "/QX_Missing.h"));
    EXPECT_TRUE(log.hasFragment("is not a C++ identifier: nothing generated"));

    // Drops the messages of the rejected names, so that the next check sees only what begin logs.
    log.clear();
    NSDebugSpace::GuiCodeGenerator unset;
    unset.begin();
    EXPECT_TRUE(log.has("GuiCodeGenerator: no output folder or author set: nothing generated"));
    NSDebugSpace::GuiCodeGenerator noAuthor(dirs.writable(), "");
    // The folder is set and the layout exists, so the empty author alone must stop the generation.
    EXPECT_FALSE(noAuthor.generate("QX_NoticeMain", "res/notice_layer_01.ccbi"));
    EXPECT_FALSE(exists(dirs.writable() + "/QX_NoticeMain.h"));
}

TEST_F(DevTools, HooksDoNothingAndTheCalendarToolShowsTheCalendar) {
    kite::Scene* before = scene();
    // A child with tag 7 serves as a marker: if a hook replaced or rebuilt the scene's content,
    // the count or the tag would show it.
    before->addChild(kite::Node::create(), 0, 7);
    kite::LogCapture log;
    NSDebugSpace::beginDebugCode();
    NSDebugSpace::endDebugCode();
    EXPECT_TRUE(log.texts().empty()) << "the launch hooks write nothing";
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(before->childCount(), 1u);
    // The scene hook names the scene built and leaves it as it was.
    setTestScene(before, "QX_SceneMain");
    EXPECT_TRUE(log.has("test scene: QX_SceneMain"));
    EXPECT_EQ(scene(), before);
    ASSERT_EQ(before->childCount(), 1u);
    EXPECT_EQ(before->children()[0]->tag(), 7);
    // With a null name the log shows nothing in its place, which explains the two blanks in the
    // expected text.
    setTestScene(nullptr, nullptr);
    EXPECT_TRUE(log.has("test scene:  (no scene)"));
    // Removes the marker, so that the single child found later cannot be the old one.
    before->removeAllChildren(true);
    // The sign-in window reads its layout (built from its declaration here, as no layout file ships).
    kite::LayoutReader::setDeclaredLayoutMode(true);
    NSDebugSpace::CalendarDebug calendar;
    calendar.begin();
    // Two frames run while the declared mode is still on, and only then is the scene examined.
    step();
    step();
    kite::LayoutReader::setDeclaredLayoutMode(false);
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(scene()->childCount(), 1u);
    EXPECT_NE(dynamic_cast<QX_LayerRegistration*>(scene()->children()[0]), nullptr);
}

TEST_F(DevTools, TheNineSliceWindowStretchesOnceFromTheLayoutHeight) {
    director()->view()->setFrameSize(kite::Size(640, 1136));
    director()->view()->setDesignResolution(kite::Size(640, 1136));
    // The heights expected below hold for this window height, so a different one ends the test
    // here.
    ASSERT_FLOAT_EQ(director()->winSize().height, 1136);
    LayoutNodeDesc a = LayoutNodeDesc::make(LayoutNodeKind::NineSliceSprite, "test_sprite0");
    a.contentSize = kite::Size(100, 300);
    LayoutNodeDesc b = LayoutNodeDesc::make(LayoutNodeKind::NineSliceSprite, "test_sprite1");
    b.contentSize = kite::Size(50, 600);
    // The window is created after this call because it takes its sprites from the registered
    // layout.
    registerLayout("res/testlist.ccbi", LayoutNodeDesc::make(LayoutNodeKind::Layer).add(a).add(b));
    QX_LayerScale9SpriteTest* window = QX_LayerScale9SpriteTest::create();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->sprite(0), nullptr);
    ASSERT_NE(window->sprite(1), nullptr);
    // Repeated redraws must not add up. If each stretch started from the current height, the first
    // sprite would go from 476 to 652 and then to 828.
    for (int redraw = 0; redraw < 3; ++redraw) {
        window->dirty();
        EXPECT_FLOAT_EQ(window->sprite(0)->contentSize().height, 300 + 176);
        EXPECT_FLOAT_EQ(window->sprite(1)->contentSize().height, 600 + 176);
        // Only the height is stretched; the width stays as the layout gives it.
        EXPECT_FLOAT_EQ(window->sprite(1)->contentSize().width, 50);
    }
}

}  // namespace
