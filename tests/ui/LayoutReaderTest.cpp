#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TempDirs.h"
#include "TestWindow.h"
#include "UiSceneFixture.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

using namespace kite;

namespace {
// The in-memory form of the same small window.
LayoutDocument windowModel() {
    LayoutDocument doc;
    doc.timelines.push_back(LayoutTimeline{"open", 0.5f, "", false});
    doc.root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    LayoutNodeDesc title = LayoutNodeDesc::make(LayoutNodeKind::TtfLabel, "m_title");
    title.text = "标题";
    title.fontSize = 30;
    doc.root.add(title);
    LayoutNodeDesc item = LayoutNodeDesc::make(LayoutNodeKind::MenuItem, "m_close");
    item.handlerName = "onCloseClick";
    item.contentSize = Size(40, 40);
    item.position = Point(600, 920);
    LayoutNodeDesc menu = LayoutNodeDesc::make(LayoutNodeKind::Menu);
    menu.add(item);
    doc.root.add(menu);
    LayoutNodeDesc ok = LayoutNodeDesc::make(LayoutNodeKind::ControlButton, "m_ok");
    ok.handlerName = "onOk";
    ok.contentSize = Size(120, 60);
    ok.position = Point(320, 100);
    doc.root.add(ok);
    return doc;
}
}  // namespace

class LayoutReaderTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        FileSystem::getInstance()->setResourceRoot(QX_TEST_FIXTURES "/layouts");
        kite::EngineTestHooks::addFrame("close.png", Size(40, 40));
        kite::EngineTestHooks::addFrame("icon.png", Size(20, 20));
    }
    // Binds, presses both handlers and plays "open" to completion.
    void checkWindow(TestWindow* w, const char* source) {
        ASSERT_NE(w, nullptr) << source;
        scene->addChild(w);
        ASSERT_NE(w->m_title, nullptr) << source;
        ASSERT_NE(w->m_close, nullptr) << source;
        ASSERT_NE(w->m_ok, nullptr) << source;
        UiTestDriver::pressMenuItem(w->m_close);
        UiTestDriver::pressButton(w->m_ok);
        EXPECT_EQ(w->calls, (std::vector<std::string>{"close", "ok"})) << source;
        ASSERT_TRUE(w->timelines) << source;
        std::vector<std::string> ended;
        w->timelines->setCompletionFunction([&](const std::string& n) { ended.push_back(n); });
        ASSERT_TRUE(w->timelines->runSequence("open")) << source;
        Director::getInstance()->runFrames(29);
        EXPECT_TRUE(ended.empty()) << source;
        Director::getInstance()->runFrames(1);  // 30 frames of 1/60 s: 0.5 s
        EXPECT_EQ(ended, std::vector<std::string>{"open"}) << source;
        w->removeFromParent();
    }
};

TEST_F(LayoutReaderTest, AWindowFromEachOfTheThreeSourcesBindsAndPlays) {
    LayoutRegistry::getInstance()->registerLayout("res/test_window_model", windowModel());
    checkWindow(TestWindow::create("res/test_window_model.ccbi"), "model");
    checkWindow(TestWindow::create("res/test_window_xml"), "xml");
    LayoutReader::setDeclaredLayoutMode(true);
    checkWindow(TestWindow::create("res/test_window_declared"), "declared");
}

TEST_F(LayoutReaderTest, AMissingLayoutFailsTheWindowUnlessDeclaredModeIsOn) {
    LogCapture cap;
    EXPECT_EQ(TestWindow::create("res/test_window_declared"), nullptr);
    EXPECT_TRUE(cap.has("LayoutReader: layout res/test_window_declared.ccbi not found"));
    // A file that exists but is invalid fails even in declared mode.
    LayoutReader::setDeclaredLayoutMode(true);
    EXPECT_EQ(TestWindow::create("res/test_broken"), nullptr);
    EXPECT_TRUE(cap.hasFragment("test_broken.ccbi is not a valid layout"));
    LayoutReader* r = LayoutReader::create();
    EXPECT_EQ(r->readNodeGraphFromFile("res/anything", nullptr), nullptr);  // no owner, no declaration
    EXPECT_EQ(r->readNodeGraphFromFile(nullptr, nullptr), nullptr);
}

TEST_F(LayoutReaderTest, ADeclarationBecomesOneModelThatEveryLaterReadStamps) {
    LayoutReader::setDeclaredLayoutMode(true);
    LayoutRegistry* registry = LayoutRegistry::getInstance();
    EXPECT_EQ(registry->declaredModelCount(), 0u);
    checkWindow(TestWindow::create("res/test_window_declared"), "first");
    std::shared_ptr<const LayoutDocument> model = registry->declaredModel(TestWindow::declaration());
    checkWindow(TestWindow::create("res/test_window_declared"), "second");
    checkWindow(TestWindow::create("res/test_window_other_declared"), "another name, the same declaration");
    EXPECT_EQ(registry->declaredModelCount(), 1u);
    EXPECT_EQ(registry->declaredModel(TestWindow::declaration()), model);
    // A copy is a declaration of its own (it may live where another one lived before).
    const LayoutDeclaration copy = TestWindow::declaration();
    EXPECT_NE(copy.serial(), TestWindow::declaration().serial());
    EXPECT_NE(registry->declaredModel(copy), model);
    EXPECT_EQ(registry->declaredModelCount(), 2u);
    // The models go with the registry; a model still held stays whole.
    LayoutRegistry::destroyInstance();
    EXPECT_EQ(LayoutRegistry::getInstance()->declaredModelCount(), 0u);
    EXPECT_EQ(model->root.children.size(), TestWindow::declaration().toDocument().root.children.size());
}

TEST_F(LayoutReaderTest, NameRuleAndSearchPaths) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"res/a", "res/a.ccbi"}, {"res/a.ccbi", "res/a.ccbi"}, {"eff_x_0.ccb", "eff_x_0.ccb.ccbi"}, {"", ".ccbi"}};
    for (const Case& c : cases) EXPECT_EQ(LayoutRegistry::layoutFileName(c.in), c.out) << c.in;

    LayoutRegistry::getInstance()->registerLayout("res/eff_node_dead.ccbi", windowModel());
    LayoutReader* r = LayoutReader::create();
    LogCapture cap;
    EXPECT_EQ(r->readNodeGraphFromFile("eff_node_dead.ccbi"), nullptr);  // without the prefix: not yet
    FileSystem::getInstance()->addSearchPath("res");
    EXPECT_NE(r->readNodeGraphFromFile("eff_node_dead.ccbi"), nullptr);
    EXPECT_NE(r->readNodeGraphFromFile("test_part"), nullptr);  // a file through the search path too
}

// Lookups are remembered, but never past a change to what a name can resolve
// to: a layout missing at first is found once it is written, once a search
// path reaches it, and is missing again once removed; a rewritten file is read
// afresh.
TEST_F(LayoutReaderTest, ALayoutLookedUpBeforeFollowsTheFilesAndSearchPaths) {
    qxtest::TempDirs dirs;
    const auto layout = [](const char* size) {
        return std::string("<layout><node kind=\"Node\" size=\"") + size + "\"/></layout>";
    };
    const auto read = [](const char* name) -> Node* {
        LogCapture quiet;
        return LayoutReader::create()->readNodeGraphFromFile(name, nullptr);
    };
    EXPECT_EQ(read("res/late"), nullptr);
    ASSERT_TRUE(FileSystem::writeFile(dirs.root() + "late.ccbi", layout("10,10")));
    EXPECT_EQ(read("res/late"), nullptr) << "not under res/ yet";
    FileSystem::createDirectory(dirs.root() + "res");
    ASSERT_TRUE(FileSystem::writeFile(dirs.root() + "res/late.ccbi", layout("10,10")));
    Node* found = read("res/late");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->contentSize(), Size(10, 10));
    ASSERT_TRUE(FileSystem::writeFile(dirs.root() + "res/late.ccbi", layout("20,20")));
    found = read("res/late");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->contentSize(), Size(20, 20));

    EXPECT_NE(read("late"), nullptr) << "the root's own file";
    ASSERT_TRUE(FileSystem::removeFile(dirs.root() + "late.ccbi"));
    EXPECT_EQ(read("late"), nullptr);
    FileSystem::getInstance()->addSearchPath("res");
    EXPECT_NE(read("late"), nullptr) << "through the search path now";
    ASSERT_TRUE(FileSystem::removeFile(dirs.root() + "res/late.ccbi"));
    EXPECT_EQ(read("late"), nullptr);
    EXPECT_EQ(read("res/late"), nullptr);
}

TEST_F(LayoutReaderTest, MembersNobodyTakesAreLoggedAndTheReadGoesOn) {
    LayoutDocument doc = windowModel();
    doc.root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_unknown"));
    doc.root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_title"));  // the wrong type for m_title
    LayoutRegistry::getInstance()->registerLayout("res/w", doc);
    LogCapture cap;
    TestWindow* w = TestWindow::create("res/w");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(cap.has("LayoutReader: member \"m_unknown\" of res/w.ccbi binds to nothing"));
    EXPECT_TRUE(cap.has("LayoutReader: member \"m_title\" of res/w.ccbi binds to nothing"));
    EXPECT_NE(w->m_title, nullptr);  // the label bound before stays
    EXPECT_EQ(w->m_icon, nullptr);   // expected but absent: stays null

    // Without an owner nothing binds and nothing is logged.
    cap.clear();
    LayoutReader* r = LayoutReader::create();
    Node* root = r->readNodeGraphFromFile("res/w");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(cap.hasFragment("binds to nothing"));
    ASSERT_EQ(r->memberRecords().size(), 5u);
    EXPECT_EQ(r->memberRecords()[0].kind, LayoutNodeKind::TtfLabel);
    EXPECT_EQ(r->menuHandlerNames(), std::vector<std::string>{"onCloseClick"});
    EXPECT_EQ(r->controlHandlerNames(), std::vector<std::string>{"onOk"});

    // Every read with the same owner binds again.
    const int before = w->assignCalls;
    w->m_title = nullptr;
    ASSERT_NE(LayoutReader::create()->readNodeGraphFromFile("res/w", w), nullptr);
    EXPECT_NE(w->m_title, nullptr);
    EXPECT_EQ(w->assignCalls, before + 5);
}

TEST_F(LayoutReaderTest, PropertiesSoundFileNestedLayoutsAndAutoPlay) {
    TestWindow* w = TestWindow::create("res/test_window_xml");
    ASSERT_NE(w, nullptr);
    scene->addChild(w);
    EXPECT_STREQ(w->m_title->string(), "标题");
    EXPECT_EQ(w->m_title->fontSize(), 30);
    EXPECT_EQ(w->m_title->tag(), 11);
    EXPECT_EQ(w->m_title->position(), Point(320, 900));
    EXPECT_EQ(w->m_ok->titleForState(ControlState::Normal), "确定");
    ASSERT_NE(w->m_icon, nullptr);  // bound from inside the nested layout
    EXPECT_EQ(w->m_icon->contentSize(), Size(20, 20));
    Node* nestedRoot = w->m_icon->parent();
    EXPECT_EQ(nestedRoot->position(), Point(10, 20));
    EXPECT_EQ(nestedRoot->zOrder(), 3);
    // The layout's own click sound.
    UiTestDriver::pressMenuItem(w->m_close);
    EXPECT_EQ(events(), (std::vector<std::string>{"sound:sound/close.mp3"}));
    // "Default Timeline" plays on load.
    EXPECT_EQ(w->timelines->runningSequenceName(), "Default Timeline");
    Director::getInstance()->advance(0.25f);
    EXPECT_EQ(w->timelines->lastCompletedSequenceName(), "Default Timeline");

    // A layout that includes itself stops at the first repeat, with an empty node there.
    LogCapture cap;
    Node* loop = LayoutReader::create()->readNodeGraphFromFile("res/test_loop", nullptr);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(cap.hasFragment("includes itself"));
    ASSERT_EQ(loop->childCount(), 1u);
    EXPECT_EQ(loop->children()[0]->childCount(), 0u);
    // A nested layout that is missing leaves an empty node; the members around it still bind.
    LayoutDocument doc = windowModel();
    LayoutNodeDesc gone = LayoutNodeDesc::make(LayoutNodeKind::NestedLayout, "m_icon");
    gone.nestedFile = "res/none";
    doc.root.add(gone);
    LayoutRegistry::getInstance()->registerLayout("res/with_gone", doc);
    TestWindow* w2 = TestWindow::create("res/with_gone");
    ASSERT_NE(w2, nullptr);
    EXPECT_NE(w2->m_title, nullptr);
    EXPECT_TRUE(cap.has("LayoutReader: layout res/none.ccbi not found"));
}

TEST_F(LayoutReaderTest, CustomClassesComeFromTheLoaderLibrary) {
    struct Custom : Layer, LayoutLoadListener {
        int loaded = 0;
        size_t childrenWhenLoaded = 0;
        void onNodeLoaded(Node* n, LayoutReader*) override {
            ++loaded;
            childrenWhenLoaded = n->childCount();
        }
    };
    Custom* made = nullptr;
    LayoutLoaderLibrary::shared()->registerLoader("QX_Custom", [&made]() -> Node* {
        made = createAutoreleased<Custom>();
        return made;
    });
    LayoutDocument doc;
    LayoutNodeDesc custom = LayoutNodeDesc::make(LayoutNodeKind::Layer);
    custom.className = "QX_Custom";
    custom.add(LayoutNodeDesc::make(LayoutNodeKind::Node));
    doc.root.add(custom);
    LayoutNodeDesc unknown = LayoutNodeDesc::make(LayoutNodeKind::Sprite);
    unknown.className = "QX_Nobody";
    doc.root.add(unknown);
    LogCapture cap;
    Node* root = LayoutReader::create()->readNodeGraphFromDocument(doc, nullptr);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(root->children()[0], made);
    EXPECT_EQ(made->loaded, 1);
    EXPECT_EQ(made->childrenWhenLoaded, 1u);
    EXPECT_TRUE(cap.hasFragment("no loader for class QX_Nobody, made as Sprite"));
    EXPECT_EQ(LayoutReader::kindOfNode(root->children()[1]), LayoutNodeKind::Sprite);

    // A factory whose init fails: the node is made as its kind.
    LayoutLoaderLibrary::shared()->registerLoader("QX_Custom", []() -> Node* { return nullptr; });
    root = LayoutReader::create()->readNodeGraphFromDocument(doc, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(LayoutReader::kindOfNode(root->children()[0]), LayoutNodeKind::Layer);
    EXPECT_TRUE(cap.hasFragment("the loader of class QX_Custom made nothing, made as Layer"));
}

TEST_F(LayoutReaderTest, TheCheckerComparesAFixtureWithTheDeclaration) {
    LayoutDocument doc;
    std::string resolved;
    ASSERT_TRUE(LayoutReader::findDocument("res/test_window_xml", &doc, &resolved));
    std::vector<std::string> missing, unknown;
    EXPECT_TRUE(TestWindow::declaration().checkLayout(doc, &missing, &unknown));  // m_icon comes from the nested part
    doc = windowModel();
    doc.root.add(LayoutNodeDesc::make(LayoutNodeKind::Node, "m_extra"));
    EXPECT_FALSE(TestWindow::declaration().checkLayout(doc, &missing, &unknown));
    EXPECT_EQ(missing, std::vector<std::string>{"m_icon"});
    EXPECT_EQ(unknown, std::vector<std::string>{"m_extra"});
}

TEST_F(LayoutReaderTest, TheTimelineManagerOutlivesItsReaderAndForgetsADeadRoot) {
    LayoutRegistry::getInstance()->registerLayout("res/w", windowModel());
    RefPtr<TimelineManager> m;
    {
        RefPtr<Node> root;
        LayoutReader* r = LayoutReader::create();
        root = r->readNodeGraphFromFile("res/w");
        m = r->timelineManager();
        AutoreleasePool::drain();  // the reader is gone
        EXPECT_EQ(m->rootNode(), root.get());
    }
    AutoreleasePool::drain();
    EXPECT_EQ(m->rootNode(), nullptr);
    EXPECT_TRUE(m->runSequence("open"));
    Director::getInstance()->advance(0.5f);
    EXPECT_EQ(m->lastCompletedSequenceName(), "open");
}

namespace {

// Whether Builder<Owner> takes a menu or control handler of type H (at compile time).
template <class Owner, class H, class = void>
struct TakesMenuHandler : std::false_type {};
template <class Owner, class H>
struct TakesMenuHandler<Owner, H,
                        decltype(void(std::declval<kite::LayoutDeclaration::Builder<Owner>&>().menuHandler(
                            "x", std::declval<H>())))> : std::true_type {};
template <class Owner, class H, class = void>
struct TakesControlHandler : std::false_type {};
template <class Owner, class H>
struct TakesControlHandler<Owner, H,
                           decltype(void(std::declval<kite::LayoutDeclaration::Builder<Owner>&>().controlHandler(
                               "x", std::declval<H>())))> : std::true_type {};

struct BaseWindow : kite::Layer {
    void onBaseClick(kite::Object*) {}
};
struct OwnWindow : BaseWindow {
    void onClick(kite::Object*) {}
    void onButton(kite::Object*, unsigned int) {}
};
struct OtherWindow : kite::Layer {
    void onClick(kite::Object*) {}
    void onButton(kite::Object*, unsigned int) {}
};

// Handlers of the declaring class and of the classes it derives from compile;
// a handler of another window does not (it would be called on the wrong object).
static_assert(TakesMenuHandler<OwnWindow, decltype(&OwnWindow::onClick)>::value, "own menu handler");
static_assert(TakesMenuHandler<OwnWindow, decltype(&BaseWindow::onBaseClick)>::value, "inherited menu handler");
static_assert(TakesControlHandler<OwnWindow, decltype(&OwnWindow::onButton)>::value, "own control handler");
static_assert(!TakesMenuHandler<OwnWindow, decltype(&OtherWindow::onClick)>::value, "foreign menu handler");
static_assert(!TakesControlHandler<OwnWindow, decltype(&OtherWindow::onButton)>::value, "foreign control handler");

}  // namespace

TEST(LayoutDeclaration, AnInheritedHandlerIsCalledOnTheOwner) {
    struct Counting : BaseWindow {
        int clicks = 0;
        void onCount(kite::Object*) { ++clicks; }
    };
    const kite::LayoutDeclaration d =
        kite::LayoutDeclaration::Builder<Counting>().menuHandler("count", &Counting::onCount).build();
    kite::RefPtr<Counting> w = kite::RefPtr<Counting>::adopt(new Counting());
    kite::ObjectHandler h = d.menuHandler("count");
    ASSERT_NE(h, nullptr);
    (w.get()->*h)(nullptr);
    EXPECT_EQ(w->clicks, 1);
    EXPECT_EQ(d.menuHandler("missing"), nullptr);
}

namespace {
// The kinds of the nodes of a declared layout that call a handler, in tree order.
void kindsCalling(const kite::LayoutNodeDesc& d, const std::string& handler, std::vector<kite::LayoutNodeKind>* out) {
    if (d.handlerName == handler) out->push_back(d.kind);
    for (const kite::LayoutNodeDesc& c : d.children) kindsCalling(c, handler, out);
}
}  // namespace

TEST(LayoutDeclaration, AMenuAndAControlHandlerOfOneNameEachGetTheirWidget) {
    struct Tabs : kite::Layer {
        kite::MenuItem* tab = nullptr;
        void onTab(kite::Object*) {}
        void onTab(kite::Object*, unsigned int) {}
        void onOther(kite::Object*, unsigned int) {}
    };
    const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<Tabs>()
                                          .member("tab", &Tabs::tab)
                                          .on("onTab")
                                          .menuHandler("onTab", &Tabs::onTab)
                                          .controlHandler("onTab", &Tabs::onTab)
                                          .controlHandler("onOther", &Tabs::onOther)
                                          .build();
    const kite::LayoutDocument doc = d.toDocument();
    std::vector<kite::LayoutNodeKind> tab, other;
    kindsCalling(doc.root, "onTab", &tab);
    kindsCalling(doc.root, "onOther", &other);
    // The member's item serves the menu form; the control form gets a button of its own.
    EXPECT_EQ(tab, (std::vector<kite::LayoutNodeKind>{kite::LayoutNodeKind::ControlButton, kite::LayoutNodeKind::MenuItem}));
    EXPECT_EQ(other, std::vector<kite::LayoutNodeKind>{kite::LayoutNodeKind::ControlButton});
}

namespace {
// An owner whose declaration is one it is given, read with by name.
struct SwitchingOwner : Object, LayoutDeclarationSource {
    const LayoutDeclaration* current = nullptr;
    const LayoutDeclaration* layoutDeclaration() const override { return current; }
    Node* a = nullptr;
    Node* b = nullptr;
};

}  // namespace

// What a read finds of a registered or declared model once is kept with it,
// never past a change: a name registered anew reads the new model, a name
// removed falls back to the owner's declaration, and an owner that reads with
// another declaration gets that declaration's model and bindings.
TEST_F(LayoutReaderTest, WhatAReadKeepsOfAModelLastsOnlyWhileTheModelDoes) {
    LayoutRegistry* registry = LayoutRegistry::getInstance();
    LayoutDocument first = windowModel();
    registry->registerLayout("res/kept", first);
    TestWindow* w = TestWindow::create("res/kept");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(w->m_title->string()), "标题");
    LayoutDocument second = windowModel();
    second.root.children[0].text = "新标题";
    second.root.add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_icon"));
    registry->registerLayout("res/kept", second);
    TestWindow* again = TestWindow::create("res/kept");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again->m_title->string()), "新标题") << "the new model";
    EXPECT_NE(again->m_icon, nullptr) << "and its new member bound";

    registry->unregisterLayout("res/kept");
    LayoutReader::setDeclaredLayoutMode(true);
    auto source = RefPtr<SwitchingOwner>::adopt(new SwitchingOwner());
    static const LayoutDeclaration one =
        LayoutDeclaration::Builder<SwitchingOwner>().member("m_a", &SwitchingOwner::a).build();
    static const LayoutDeclaration other =
        LayoutDeclaration::Builder<SwitchingOwner>().member("m_b", &SwitchingOwner::b).build();
    for (const LayoutDeclaration* d : {&one, &other, &one}) {
        source->current = d;
        source->a = source->b = nullptr;
        RefPtr<LayoutReader> r(LayoutReader::create());
        ASSERT_NE(r->readNodeGraphFromFile("res/kept", source.get()), nullptr);
        EXPECT_EQ(source->a != nullptr, d == &one);
        EXPECT_EQ(source->b != nullptr, d == &other);
        ASSERT_EQ(r->memberRecords().size(), 1u);
        EXPECT_EQ(r->memberRecords()[0].name, d == &one ? "m_a" : "m_b");
    }
    // The names a read met outlive a model of the caller's.
    RefPtr<LayoutReader> r(LayoutReader::create());
    {
        LayoutDocument mine = windowModel();
        ASSERT_NE(r->readNodeGraphFromDocument(mine, nullptr), nullptr);
    }
    ASSERT_EQ(r->memberRecords().size(), 3u);
    EXPECT_EQ(r->memberRecords()[1].name, "m_close");
    EXPECT_EQ(r->menuHandlerNames(), std::vector<std::string>{"onCloseClick"});
}

// A layout without timelines makes no timeline manager unless one is asked
// for; then it is an empty one of that layout's root.
TEST_F(LayoutReaderTest, ALayoutWithoutTimelinesMakesAManagerOnlyWhenAsked) {
    LayoutDocument plain = windowModel();
    plain.timelines.clear();
    LayoutRegistry::getInstance()->registerLayout("res/plain", plain);
    Node* root = LayoutReader::readLayout("res/plain");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->userObject(), nullptr);
    RefPtr<LayoutReader> r(LayoutReader::create());
    RefPtr<Node> asked(r->readNodeGraphFromFile("res/plain"));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->userObject(), nullptr);
    TimelineManager* m = r->timelineManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rootNode(), asked.get());
    EXPECT_TRUE(m->sequenceNames().empty());
    EXPECT_EQ(asked->userObject(), m);
    // With timelines the read makes it, the root keeps it.
    RefPtr<Node> timed(r->readNodeGraphFromDocument(windowModel(), nullptr));
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->userObject(), r->timelineManager());
    EXPECT_TRUE(r->timelineManager()->hasSequence("open"));
}
