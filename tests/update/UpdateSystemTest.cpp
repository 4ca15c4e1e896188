// The update check (request 8 and its reply), the patch list, the resource
// versions, and patch downloads reported to the login background.
#include <algorithm>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NSGameHelper.h"
#include "OCandCppHelper.h"
#include "QX_GameHooks.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerResourceUpdate.h"
#include "QX_LoginBackground.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_ResourcesPackageUpdate.h"
#include "QX_UpdateDelagete.h"
#include "QX_UpdateSystem.h"
#include "SourceTypeOverride.h"
#include "UpdateFixture.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

using qxtest::ZipItem;

namespace {

// Logs each delegate call as text in arrival order, so a test compares the whole sequence at once.
// It is a kite::Object as well because the update system keeps a delegate only if it can watch it
// as an engine object.
class Recorder : public kite::Object, public QX_UpdateDelagete {
public:
    void onError(int code) override { events.push_back("error " + std::to_string(code)); }
    // Left out of the log: progress may be reported any number of times, and exact comparisons of
    // events would then depend on it.
    void onProgress(int) override {}
    void onSuccess() override { events.push_back("success"); }
    void onUpdateComplated() override { events.push_back("complete"); }
    void onNoPatchUpdate() override { events.push_back("nopatch"); }
    std::vector<std::string> events;
};

// Settings key under which an installed patch's version is expected; setting() reads it.
const char kVersionKey[] = "current-version-code";

}  // namespace

// Each test starts from package version 12 with a fresh update system. Most tests follow one path:
// check() brings in a reply, the reply puts up a box or tells the delegate, pressOk() answers the
// box, and pumpUntil() steps until the result shows.
class UpdateSystemTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        qxtest::SourceTypeOverride::set(68);  // the first login page asks the SDK and sends nothing
        // The base for the whole suite: patches 13, 15 and 20 are newer than 12, and the request
        // is expected to carry rversion=12.
        dirs_->writeResource("version/res.xml", resXml("12"));
    }
    void TearDown() override {
        // The update system is a singleton, so its patch list and delegate would otherwise carry
        // over into the next test.
        QX_UpdateSystem::destroyInstance();
        qxtest::SourceTypeOverride::clear();
        UpdateTest::TearDown();
    }
    // Null both when nothing has the popup tag and when the tagged child is another kind of node.
    // Tests read null as "no box shown".
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    static std::string text(kite::TtfLabel* label) { return label ? label->string() : "<none>"; }
    // Calls the confirm handler directly, without a touch. A failed ASSERT leaves just this
    // helper, not the test that called it.
    void pressOk() {
        ASSERT_NE(box(), nullptr);
        box()->onConfirmClicked2(nullptr, 0);
    }
    // Sends the check with the given reply and steps until it was handled.
    void check(int status, const std::string& body) {
        // The reply has to be in place before the request goes out.
        server_->force("/account/update_info", status, body);
        ASSERT_TRUE(QX_UpdateSystem::getInstance()->sendupdate_check());
        // With nothing in flight the reply has been handled, so a caller can look at the box or
        // the events straight away.
        ASSERT_TRUE(pumpUntil([] { return kite::HttpClient::getInstance()->inFlightCount() == 0; }));
    }
    static std::string patchReply(const std::string& urllist) {
        Json::Value v;
        v["content"] = "notice text";
        v["type"] = "0";
        v["resource_result"] = 1;
        v["urllist"] = urllist;
        Json::StreamWriterBuilder w;
        w["indentation"] = "";
        return Json::writeString(w, v);
    }
    // A background on the running scene whose own one-frame check is stopped.
    QX_LoginBackground* background() {
        QX_LoginBackground* b = QX_LoginBackground::create(true);
        // Without this the background would send a check of its own beside the one the test sends,
        // and the replies would mix.
        b->cancelPendingCheck();
        scene()->addChild(b);
        // Keeps a hold on the screen because a successful update makes the background drop it, and
        // tests still read its labels afterwards.
        screen_ = b->getUpdateScreen();
        return b;
    }
    std::string setting() const { return kite::SettingsStore::getInstance()->stringForKey(kVersionKey); }
    // A background with no sub layer gives false too, since the cast of null is null.
    static bool firstLoginOpen(QX_LoginBackground* b) {
        return dynamic_cast<QX_LayerFirstLogin*>(b->getSubLayer()) != nullptr;
    }
    std::string detail() const { return screen_ ? text(screen_->getDetailLabel()) : "<none>"; }

    kite::RefPtr<QX_LayerResourceUpdate> screen_;
};

TEST_F(UpdateSystemTest, ApplicationVersionComparison) {
    struct Case {
        const char* local;
        const char* server;
        bool update;
    };
    for (const Case& c : {Case{"1.0.2", "103", true}, Case{"1.0.3", "103", false}, Case{"1.1.0", "103", false},
                          Case{"1.0.3.9", "103", false}, Case{"0.9", "103", true}, Case{"", "103", false},
                          Case{"1.0.2", "", false}})
        EXPECT_EQ(QX_UpdateSystem::needsUpdate(c.local, c.server), c.update) << c.local << " vs " << c.server;
}

// The local version is the higher of the package's and the patch folder's, compared as numbers: 12
// and 15 give 15, 20 and 15 give 20. A missing or empty folder version leaves the package's.
TEST_F(UpdateSystemTest, LocalVersionAndSameVersion) {
    struct Case {
        const char* package;  // nullptr: no file
        const char* folder;
        const char* local;
        bool same;
    };
    // "015" against "15" is a tie, and the package's spelling is the one returned. In these rows
    // sameVersion() is false just where the folder is ahead of the package.
    const std::vector<Case> cases = {{"12", "15", "15", false},  {"015", "15", "015", true},
                                     {"12", nullptr, "12", true}, {nullptr, nullptr, "", true},
                                     {"20", "15", "20", true},    {"12", "", "12", true}};
    // The patch folder first on the search paths does not hide the package's file.
    kite::FileSystem::getInstance()->setSearchPaths({patchFolder()});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package ? c.package : "-") + "/" + (c.folder ? c.folder : "-"));
        ::unlink((dirs_->root() + "version/res.xml").c_str());
        // Both files are removed first, so a row with nullptr does not see what the row before it
        // wrote.
        kite::FileSystem::removeDirectory(patchFolder());
        if (c.package) dirs_->writeResource("version/res.xml", resXml(c.package));
        if (c.folder) {
            kite::FileSystem::createDirectory(patchFolder() + "version");
            kite::FileSystem::writeFile(patchFolder() + "version/res.xml", resXml(c.folder));
        }
        // A marker that has to be overwritten: with no file at all the call still returns true and
        // leaves an empty string.
        std::string local = "stale";
        EXPECT_TRUE(QX_ResourcesPackageUpdate::getLocalVersion(local));
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(QX_ResourcesPackageUpdate::sameVersion(), c.same);
    }
    std::string v = "stale";
    // Readable XML with a different element is a failure, and the output is emptied rather than
    // left at its old value.
    kite::FileSystem::writeFile(patchFolder() + "version/res.xml", "<other svnversion=\"3\"/>");
    EXPECT_FALSE(QX_ResourcesPackageUpdate::getVersionFromFile(v, patchFolder() + "version/res.xml"));
    EXPECT_EQ(v, "");
}

// Runs each reply through the real request and handler. A row ends either with a box or with a
// delegate event, not both: while a box waits for the player the outcome is still open, so the
// events stay empty.
TEST_F(UpdateSystemTest, UpdateReplies) {
    const std::string url = "http://store.example/app";
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string title;  // the box shown ("" none)
        std::string boxText;
        bool twoButtons;
        std::vector<std::string> events;
    };
    const std::string opt = "训练师, 当前游戏有新版本,是否进行更新. 如果更新后登录存在问题, 请卸载游戏, 重新下载并安装.";
    const std::string req =
        "训练师, 当前游戏需要更新后才能进入游戏. 请点击更新切换到应用商店进行更新. 如果更新后登录存在问题, "
        "请卸载游戏, 重新下载并安装.";
    // The rows need an application version that is behind 103 but not behind 102. With 102 the
    // application check passes even for type 1, and the reply goes on to its resource result.
    const std::vector<Case> cases = {
        {"status 500", 500, "{}", "", "", false, {"complete"}},
        {"optional app update", 200, "{\"type\":\"2\",\"version\":\"103\",\"url\":\"" + url + "\"}", "更新", opt, true,
         {}},
        {"required app update", 200, "{\"type\":\"1\",\"version\":\"103\",\"url\":\"" + url + "\"}", "更新", req,
         false, {}},
        {"app is current, no patch", 200, "{\"type\":\"1\",\"version\":\"102\",\"resource_result\":2}", "", "", false,
         {"nopatch"}},
        {"no patch", 200, "{\"type\":\"0\",\"resource_result\":2}", "", "", false, {"nopatch"}},
        {"required patch", 200, patchReply("20,0,1.5MB,http://h/p.zip\n"), "提示",
         "当前需要更新1.5MB资源才能继续进行游戏，是否更新?", false, {}},
        {"optional patch", 200, patchReply("20,1,2MB,http://h/p.zip\n"), "提示", "当前有可用资源更新，大小：2MB，是否更新?",
         true, {}},
        {"patch of type 5", 200, patchReply("20,5,2MB,http://h/p.zip\n"), "", "", false, {}},
        {"empty patch list", 200, patchReply(""), "", "", false, {"nopatch"}},
        {"other resource result", 200, "{\"resource_result\":7}", "", "", false, {"complete"}},
        {"invalid JSON", 200, "{not json", "", "", false, {"complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new instance for each row, so the delegate and patches of the row before cannot add
        // events to this one.
        QX_UpdateSystem::destroyInstance();
        QX_Message::sharedQX_Message()->removeALLMessage();
        // adopt() takes over the reference that new created instead of adding one, so the recorder
        // is freed at the end of the row.
        kite::RefPtr<Recorder> r = kite::RefPtr<Recorder>::adopt(new Recorder());
        QX_UpdateSystem::getInstance()->setDelegate(r.get());
        ASSERT_TRUE(server_->reset());
        check(c.status, c.body);
        EXPECT_EQ(r->events, c.events);
        if (c.title.empty()) {
            EXPECT_EQ(box(), nullptr);
            continue;
        }
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(text(box()->getTitleLabel()), c.title);
        EXPECT_EQ(text(box()->getTextLabel()), c.boxText);
        // A one-button box may have no cancel button or a hidden one; both count as one button.
        EXPECT_EQ(box()->getCancelButton() != nullptr && box()->getCancelButton()->isVisible(), c.twoButtons);
        // The request is looked at just in the rows that show a box, since the others have
        // continued by now. Its rversion is the package version written in SetUp.
        const auto sent = server_->journal();
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().query.find("rversion=12"), std::string::npos) << sent.back().query;
    }
}

// Follows each box to its end: confirming the required update opens the store and reports
// "complete", cancelling the optional one reports "complete", and declining an optional patch
// reports "nopatch".
TEST_F(UpdateSystemTest, TheButtonsOfTheBoxes) {
    kite::RefPtr<Recorder> r = kite::RefPtr<Recorder>::adopt(new Recorder());
    QX_UpdateSystem::getInstance()->setDelegate(r.get());
    // The required update opens the store 0.2 s after the press.
    check(200, "{\"type\":\"1\",\"version\":\"103\",\"url\":\"http://store.example/app\"}");
    pressOk();
    // The two steps straddle the delay: 0.1 s is still before the 0.2 s mark, and 0.1 + 0.15 =
    // 0.25 s is past it.
    advance(0.1f);
    EXPECT_TRUE(bridge_->callsTo(OCandCppHelper::kHelperClass, "update").empty());
    advance(0.15f);
    const auto calls = bridge_->callsTo(OCandCppHelper::kHelperClass, "update");
    // Stops here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].s, "http://store.example/app");
    EXPECT_EQ(r->events, (std::vector<std::string>{"complete"}));
    // The optional one: cancel ends the check.
    r->events.clear();
    check(200, "{\"type\":\"2\",\"version\":\"103\",\"url\":\"u\"}");
    ASSERT_NE(box(), nullptr);
    box()->onBackClicked(nullptr, 0);
    EXPECT_EQ(r->events, (std::vector<std::string>{"complete"}));
    // "不更新" on an optional patch: no patch.
    r->events.clear();
    check(200, patchReply("20,1,2MB,http://h/p.zip\n"));
    ASSERT_NE(box(), nullptr);
    box()->onBackClicked(nullptr, 0);
    EXPECT_EQ(r->events, (std::vector<std::string>{"nopatch"}));
}

// A delegate whose last holder lets go of it inside a call into it (a screen that closes
// itself there) finishes that call on a live object, and goes after it.
TEST_F(UpdateSystemTest, ADelegateReleasedInsideItsCallFinishesTheCall) {
    class Closing : public Recorder {
    public:
        kite::RefPtr<kite::Object> self;  // the only hold
        void onNoPatchUpdate() override {
            // This drops the last hold of the object's own, and the next line still writes to a
            // member. That works only if the caller keeps a hold of its own for the length of the
            // call.
            self.reset();
            events.push_back("nopatch");
        }
    };
    Closing* closing = new Closing();
    // The reference from new moves into the member, so the object holds itself. A RefPtr in the
    // test would keep it alive and the case would not be reached.
    closing->self = kite::RefPtr<kite::Object>::adopt(closing);
    kite::WeakRef<kite::Object> weak(closing);
    QX_UpdateSystem* system = QX_UpdateSystem::getInstance();
    system->setDelegate(closing);
    // A status of 500 for the patch list is reported as no patch, which leads into
    // onNoPatchUpdate() above.
    system->handleRequestPatch(500, "");
    // Null shows that the object was really freed after the call, and that the update system did
    // not keep its temporary hold.
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(system->getDelegate(), nullptr);
}

// A delegate that dies without clearing itself is neither reached nor read
// again; one that is not an engine object cannot be watched and is not kept.
TEST_F(UpdateSystemTest, ADelegateThatDiedOrCannotBeWatchedIsNotReached) {
    QX_UpdateSystem* system = QX_UpdateSystem::getInstance();
    kite::RefPtr<Recorder> r = kite::RefPtr<Recorder>::adopt(new Recorder());
    system->setDelegate(r.get());
    EXPECT_EQ(system->getDelegate(), r.get());
    r.reset();  // gone without a word to the update system
    EXPECT_EQ(system->getDelegate(), nullptr);
    check(500, "{}");  // the check ends with nobody to tell

    // Implements the delegate interface without being a kite::Object, so no weak reference to it
    // can be made.
    struct Plain : QX_UpdateDelagete {
        void onError(int) override {}
        void onProgress(int) override {}
        void onSuccess() override {}
        void onUpdateComplated() override {}
        void onNoPatchUpdate() override {}
    } plain;
    system->setDelegate(&plain);
    EXPECT_EQ(system->getDelegate(), nullptr);
}

TEST_F(UpdateSystemTest, PatchListTextAndPatchListReply) {
    QX_UpdateSystem* system = QX_UpdateSystem::getInstance();
    // The second entry has an empty field between type and size. It is dropped, so 2MB is still
    // read as the size and the address as the address.
    system->resolvUrlPatch("13,0,1MB,http://h/a.zip\n15,1,,2MB,http://h/b.zip\n");
    ASSERT_EQ(system->getPatches().size(), 2u);
    EXPECT_EQ(system->getPatches()[0]->getVersion(), "13");
    EXPECT_EQ(system->getPatches()[1]->getType(), 1);
    EXPECT_EQ(system->getPatches()[1]->getSize(), "2MB") << "an empty field is skipped";
    EXPECT_EQ(system->getPatches()[1]->getUpdateUrl(), "http://h/b.zip");
    // Each call replaces the list, so an empty text clears the two patches from before.
    system->resolvUrlPatch("");
    EXPECT_FALSE(system->hasPatches());

    kite::RefPtr<Recorder> r = kite::RefPtr<Recorder>::adopt(new Recorder());
    system->setDelegate(r.get());
    struct Case {
        long status;
        std::string body;
        std::vector<std::string> events;
        bool box;
    };
    // A status of 500, result 2, and result 1 with an empty list all count as no patch, while
    // result 1 with a list puts up the box. A repeated "result" key or text after the closing
    // brace makes the body unreadable, even though a valid list stands in it.
    for (const Case& c : {Case{500, "", {"nopatch"}, false}, Case{200, "{\"result\":2}", {"nopatch"}, false},
                          Case{200, "{\"result\":1,\"urllist\":\"20,0,1MB,http://h/p.zip\\n\"}", {}, true},
                          Case{200, "{\"result\":1,\"urllist\":\"\"}", {"nopatch"}, false},
                          // Unreadable, or a result other than 1 and 2: the check failed,
                          // shown as a lost connection that a touch retries.
                          Case{200, "{\"result\":2,\"urllist\":\"20,0,1MB,http://h/p.zip\\n\",\"result\":1}",
                               {"error 1"}, false},
                          Case{200, "{\"result\":1,\"urllist\":\"20,0,1MB,http://h/p.zip\\n\"}<html></html>",
                               {"error 1"}, false},
                          Case{200, "{\"result\":0}", {"error 1"}, false},
                          Case{200, "{\"result\":3,\"urllist\":\"20,0,1MB,http://h/p.zip\\n\"}", {"error 1"}, false},
                          Case{200, "{}", {"error 1"}, false}}) {
        r->events.clear();
        QX_Message::sharedQX_Message()->removeALLMessage();
        // Called directly without a request, so the status and body reach the handler exactly as
        // written in the row.
        system->handleRequestPatch(c.status, c.body);
        EXPECT_EQ(r->events, c.events) << c.body;
        EXPECT_EQ(box() != nullptr, c.box) << "the waiting layer never stays: " << c.body;
        // Looks up the tag without the cast in box(), so a popup of another type left on the
        // scene, such as a waiting layer, is noticed too.
        EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag) != nullptr, c.box);
    }
}

TEST_F(UpdateSystemTest, AFailedPatchListEndsTheCheckOnTheRetryScreen) {
    QX_LoginBackground* b = background();
    // The background was not set as delegate by the test, yet the failure shows on its screen, so
    // it has registered itself by then.
    QX_UpdateSystem::getInstance()->handleRequestPatch(200, "{\"result\":5}");
    EXPECT_EQ(detail(), "网络超时，点击任意位置重试");
    EXPECT_TRUE(b->getErrorFlag());
    EXPECT_FALSE(firstLoginOpen(b));
    kite::UiTestDriver::pressMenuItem(screen_->getInitButton());
    EXPECT_TRUE(firstLoginOpen(b)) << "no patch left: the touch ends the check";
    EXPECT_FALSE(QX_UpdateSystem::isAlive());
}

TEST_F(UpdateSystemTest, OnePatchLandsInThePatchFolderAndComesFirst) {
    // The same names lie in the package and in the patch with different contents, so the text read
    // back tells which folder won.
    dirs_->writeResource("texture/hero.png", "packaged");
    dirs_->writeResource("hero.png", "packaged");
    const std::string url = servePatch("one.zip", {{"version/res.xml", resXml("15")},
                                                    {"texture/hero.png", "patched"},
                                                    {"hero.png", "patched root"}});
    QX_LoginBackground* b = background();
    check(200, patchReply("15,0,1MB," + url + "\n"));
    pressOk();
    // The update system is gone once the last patch is done and the background has finished the
    // check, so this serves as the end signal for the whole run.
    ASSERT_TRUE(pumpUntil([] { return !QX_UpdateSystem::isAlive(); }));
    EXPECT_EQ(text(screen_->getPercentLabel()), "100%");
    EXPECT_EQ(setting(), "15");
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    ASSERT_GE(fs->searchPaths().size(), 2u);
    EXPECT_EQ(fs->searchPaths()[0], patchFolder() + "texture/");
    EXPECT_EQ(fs->searchPaths()[1], patchFolder());
    EXPECT_EQ(readFile(fs->fullPathForFilename("texture/hero.png")), "patched");
    // Three files could answer to hero.png. The patch's texture folder is searched before its
    // root, so the result is "patched", not "patched root" or "packaged".
    EXPECT_EQ(readFile(fs->fullPathForFilename("hero.png")), "patched") << "the patch's texture folder first";
    std::string local;
    QX_ResourcesPackageUpdate::getLocalVersion(local);
    EXPECT_EQ(local, "15");
    EXPECT_TRUE(besideFolder(patchFolder()).empty()) << "the package file is deleted";
    EXPECT_TRUE(firstLoginOpen(b)) << "success rebuilds the background and opens the page";
    // The background has let go of the screen by now; the percent label above was readable only
    // through the hold in screen_.
    EXPECT_EQ(b->getUpdateScreen(), nullptr);
    EXPECT_FALSE(b->getCanUpdate());
}

// Patches are offered one at a time in list order, each with its own box. The next offer comes
// only after the version of the one before has been recorded.
TEST_F(UpdateSystemTest, TwoPatchesInstallInOrder) {
    const std::string a = servePatch("a.zip", {{"version/res.xml", resXml("13")}, {"a.txt", "A"}});
    const std::string c = servePatch("c.zip", {{"version/res.xml", resXml("15")}, {"c.txt", "C"}});
    QX_LoginBackground* b = background();
    check(200, patchReply("13,1,1MB," + a + "\n15,0,2MB," + c + "\n"));
    pressOk();
    ASSERT_TRUE(pumpUntil([&] { return setting() == "13"; }));
    ASSERT_NE(box(), nullptr) << "the next patch is offered";
    // The size 2MB and the wording for a required patch show that this is the second entry; the
    // first was optional and 1MB.
    EXPECT_EQ(text(box()->getTextLabel()), "当前需要更新2MB资源才能继续进行游戏，是否更新?");
    EXPECT_FALSE(firstLoginOpen(b));
    pressOk();
    ASSERT_TRUE(pumpUntil([] { return !QX_UpdateSystem::isAlive(); }));
    EXPECT_EQ(setting(), "15");
    // The second patch is added to the folder and does not replace it, so the first one's file is
    // still there.
    EXPECT_EQ(readFile(patchFolder() + "a.txt"), "A");
    EXPECT_EQ(readFile(patchFolder() + "c.txt"), "C");
    EXPECT_TRUE(firstLoginOpen(b));
}

TEST_F(UpdateSystemTest, HostilePatchesWriteNothing) {
    // Four entries that point outside the patch folder: a parent path, an absolute path, a parent
    // path behind a folder name, and a symbolic link.
    const std::vector<ZipItem> hostile = {
        {"../x", "evil"}, {"/tmp/qx-update-evil", "evil"}, {"a/../../x", "evil"}, {"l", "/etc", ZipItem::Link}};
    // Made in advance so that creating the folder does not count as a difference when the trees
    // are compared.
    kite::FileSystem::createDirectory(patchFolder());
    for (size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i].name);
        QX_UpdateSystem::destroyInstance();
        scene()->removeAllChildren(true);
        // The bad entry sits between two ordinary ones. An unpacker that wrote as it went would
        // leave ok.txt behind, so the whole package has to be refused.
        const std::string url =
            servePatch("hostile" + std::to_string(i) + ".zip", {{"ok.txt", "1"}, hostile[i], {"z/ok.txt", "2"}});
        background();
        check(200, patchReply("15,0,1MB," + url + "\n"));
        // Taken after the package and the check are in place and before the download begins. The
        // listing starts one level above the root, so a file that climbs out by one folder shows
        // up as well.
        const auto before = qxtest::listTree(dirs_->root() + "..");
        pressOk();
        ASSERT_TRUE(pumpUntil([&] { return detail() == "解压资源失败"; }));
        EXPECT_EQ(qxtest::listTree(dirs_->root() + ".."), before);
        EXPECT_FALSE(kite::FileSystem::isRegularFile("/tmp/qx-update-evil"));
        EXPECT_NE(setting(), "15");
    }
}

TEST_F(UpdateSystemTest, ANetworkErrorIsRetriedByATouchOnTheSamePatch) {
    QX_LoginBackground* b = background();
    const std::string url = servePatch("p.zip", {{"version/res.xml", resXml("15")}});
    // The package itself exists; only this answer is forced. The test counts on it being used up
    // by the first download, so that the retry gets the real file.
    server_->force("/account/patches/p.zip", 503, "busy");
    check(200, patchReply("15,0,1MB," + url + "\n"));
    pressOk();
    ASSERT_TRUE(pumpUntil([&] { return detail() == "网络超时，点击任意位置重试"; }));
    EXPECT_TRUE(b->getErrorFlag());
    EXPECT_NE(setting(), "15") << "a failed patch is not recorded";
    // A patch folder put on the search paths after a failure could hide packaged files behind an
    // incomplete patch.
    for (const std::string& sp : kite::FileSystem::getInstance()->searchPaths())
        EXPECT_EQ(sp.find(patchFolder()), std::string::npos) << sp;
    // The retry takes its offer from this list, so a failed patch may leave it only after it has
    // been installed.
    ASSERT_EQ(QX_UpdateSystem::getInstance()->getPatches().size(), 1u) << "the failed patch is kept";

    // The touch offers the patch that failed, and this time it installs.
    kite::UiTestDriver::pressMenuItem(screen_->getInitButton());
    EXPECT_FALSE(b->getErrorFlag());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(text(box()->getTextLabel()), "当前需要更新1MB资源才能继续进行游戏，是否更新?");
    EXPECT_FALSE(firstLoginOpen(b));
    pressOk();
    ASSERT_TRUE(pumpUntil([] { return !QX_UpdateSystem::isAlive(); }));
    EXPECT_EQ(setting(), "15");
    EXPECT_TRUE(firstLoginOpen(b));
}

// Order matters on a retry: going on with 15 would record version 15 while the files of 13 were
// missing.
TEST_F(UpdateSystemTest, TheRetryWithASecondPatchLeftInstallsTheFailedOneFirst) {
    const std::string a = servePatch("a13.zip", {{"version/res.xml", resXml("13")}, {"a.txt", "A"}});
    const std::string c = servePatch("c15.zip", {{"version/res.xml", resXml("15")}, {"c.txt", "C"}});
    QX_LoginBackground* b = background();
    server_->force("/account/patches/a13.zip", 503, "busy");
    check(200, patchReply("13,0,1MB," + a + "\n15,0,2MB," + c + "\n"));
    pressOk();
    ASSERT_TRUE(pumpUntil([&] { return detail() == "网络超时，点击任意位置重试"; }));
    EXPECT_NE(setting(), "13");
    EXPECT_NE(setting(), "15");

    kite::UiTestDriver::pressMenuItem(screen_->getInitButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(text(box()->getTextLabel()), "当前需要更新1MB资源才能继续进行游戏，是否更新?") << "13 again, not 15";
    pressOk();
    ASSERT_TRUE(pumpUntil([&] { return setting() == "13"; }));
    EXPECT_EQ(readFile(patchFolder() + "a.txt"), "A");
    // The empty text means that the file is not there yet.
    EXPECT_EQ(readFile(patchFolder() + "c.txt"), "") << "15 waits for its own offer";
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(text(box()->getTextLabel()), "当前需要更新2MB资源才能继续进行游戏，是否更新?");
    pressOk();
    ASSERT_TRUE(pumpUntil([] { return !QX_UpdateSystem::isAlive(); }));
    EXPECT_EQ(setting(), "15");
    EXPECT_EQ(readFile(patchFolder() + "c.txt"), "C");
    EXPECT_TRUE(firstLoginOpen(b));
}

// Each declined patch still has to end in something the player sees, either an error text or the
// login page, and not in a screen that waits forever.
TEST_F(UpdateSystemTest, DownloadEntryEndsEveryPatchItDeclines) {
    struct Case {
        const char* what;
        std::string url;
        std::string detail;  // "" : counted as done
    };
    // Raises the package to 15, so a patch of version 15 is already installed while 16 still
    // counts as newer.
    dirs_->writeResource("version/res.xml", resXml("15"));
    // The blocked folder is set up in all three rows, but the last two end for their own reasons.
    // The address and the version are therefore judged before the folder is made.
    for (const Case& c : {Case{"a file where the patch folder goes", servePatch("d.zip", {{"x", "1"}}),
                               "无法创建下载文件，请重新安装游戏"},
                          Case{"no zip address", "http://h/patch.rar", "解压资源失败"},
                          Case{"the local version already", "http://h/p.zip", ""}}) {
        SCOPED_TRACE(c.what);
        QX_UpdateSystem::destroyInstance();
        scene()->removeAllChildren(true);
        kite::FileSystem::removeDirectory(patchFolder());
        // Cuts the trailing slash off and writes a plain file under the folder's name, so the
        // folder cannot be created.
        kite::FileSystem::writeFile(patchFolder().substr(0, patchFolder().size() - 1), "not a folder");
        QX_LoginBackground* b = background();
        const std::string version = c.detail.empty() ? "15" : "16";
        check(200, patchReply(version + ",0,1MB," + c.url + "\n"));
        pressOk();
        if (c.detail.empty()) {
            ASSERT_TRUE(pumpUntil([] { return !QX_UpdateSystem::isAlive(); }));
            EXPECT_TRUE(firstLoginOpen(b));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return detail() == c.detail; }));
            EXPECT_NE(setting(), version);
        }
    }
}

TEST_F(UpdateSystemTest, DestroyingTheUpdateSystemMidDownload) {
    // The answer is held back for 1200 ms, long enough to destroy the update system while the
    // download is still waiting for it.
    server_->force("/account/patches/slow.zip", 200, "late", 1200);
    background();
    check(200, patchReply("15,0,1MB," + server_->accountBase() + "patches/slow.zip\n"));
    pressOk();
    // A few frames let the download start before its owner is destroyed.
    runFrames(3);
    QX_UpdateSystem::destroyInstance();
    // Sleeps past the 1200 ms, and the frames after it give the late answer its chance to be
    // delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    runFrames(5);
    // The text from before the download is still there, so neither success nor an error reached
    // the screen after the destruction.
    EXPECT_EQ(detail(), "检查更新中...");
    EXPECT_NE(setting(), "15");
    EXPECT_TRUE(besideFolder(patchFolder()).empty()) << "the package file is deleted";
}

TEST_F(UpdateSystemTest, ResetAndInit) {
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    fs->setSearchPaths({"res/"});
    QX_ResourcesPackageUpdate::reset();  // missing: only logs
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"res/"}));

    QX_ResourcesPackageUpdate manager;
    EXPECT_TRUE(manager.init());
    struct stat st;
    ASSERT_EQ(::stat(patchFolder().c_str(), &st), 0);
    // The mask drops the file type bits that stat() puts into st_mode and leaves the permissions:
    // the folder is open to its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    kite::FileSystem::createDirectory(patchFolder() + "texture");
    kite::FileSystem::writeFile(patchFolder() + "texture/a.png", "a");
    manager.setSearchPath();
    // Both patch folders go in front of the existing path, texture first, so patched files win
    // over packaged ones.
    EXPECT_EQ(fs->searchPaths(),
              (std::vector<std::string>{patchFolder() + "texture/", patchFolder(), "res/"}));
    // Takes away the folder and its two search paths together; "res/", which was there before,
    // stays.
    QX_ResourcesPackageUpdate::reset();
    EXPECT_FALSE(kite::FileSystem::isDirectoryExist(patchFolder()));
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"res/"}));
}

// Leftovers are known by name alone: a dot, the patch folder's name, ".unpack-" or ".download-",
// and a six-character ending such as Ab12Cd.
TEST_F(UpdateSystemTest, TheStartRemovesWhatAKilledDownloadLeftBesideThePatchFolder) {
    const std::string parent = dirs_->writable();
    kite::FileSystem::createDirectory(patchFolder());
    kite::FileSystem::writeFile(patchFolder() + "kept.txt", "patched");
    // An unpacking folder with its tree, a package file, and a link named like one.
    kite::FileSystem::createDirectory(parent + ".external_path.unpack-Ab12Cd");
    kite::FileSystem::createDirectory(parent + ".external_path.unpack-Ab12Cd/new");
    kite::FileSystem::writeFile(parent + ".external_path.unpack-Ab12Cd/new/half.txt", "half");
    kite::FileSystem::writeFile(parent + ".external_path.download-Zz9Yy8", "PK");
    kite::FileSystem::writeFile(parent + "outside.txt", "keep me");
    // The link has a matching name but points at a file that has to survive, which tells removing
    // the link apart from removing its target.
    ASSERT_EQ(::symlink((parent + "outside.txt").c_str(), (parent + ".external_path.download-Link00").c_str()), 0);
    // Look-alikes that no run makes stay.
    kite::FileSystem::writeFile(parent + ".external_path.unpack-toolong1", "x");
    kite::FileSystem::writeFile(parent + ".external_path.notes", "x");
    kite::FileSystem::writeFile(parent + "external_path.unpack-Ab12Cd", "x");

    // The cleaning is part of the game's launch, so the test starts it from there instead of
    // calling removeLeftovers() itself.
    QX_GameHooks::launch();
    std::vector<std::string> left = besideFolder(patchFolder());
    // A directory listing comes in no fixed order, so it is sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{".external_path.notes", ".external_path.unpack-toolong1"}));
    EXPECT_EQ(readFile(parent + "outside.txt"), "keep me") << "a link is removed, never followed";
    // The name without the leading dot is not in the listing compared above, so its survival is
    // checked separately.
    EXPECT_EQ(readFile(parent + "external_path.unpack-Ab12Cd"), "x");
    EXPECT_EQ(readFile(patchFolder() + "kept.txt"), "patched") << "the patch folder itself is untouched";
    EXPECT_EQ(kite::UpdateManager::removeLeftovers(patchFolder()), 0) << "nothing left the second time";
}

TEST_F(UpdateSystemTest, NoPatchOnTheBackgroundResetsAnOlderPatchFolder) {
    kite::FileSystem::createDirectory(patchFolder() + "version");
    // Version 11 is below the package's 12, as after installing a newer game over an old patch.
    kite::FileSystem::writeFile(patchFolder() + "version/res.xml", resXml("11"));
    QX_LoginBackground* b = background();
    // The background is the delegate here. On "no patch" it opens the login page, hides the update
    // screen and ends the update system, all before check() returns.
    check(200, "{\"content\":\"hello\",\"type\":\"0\",\"resource_result\":2}");
    EXPECT_TRUE(firstLoginOpen(b));
    EXPECT_FALSE(screen_->isVisible());
    // If the folder stayed, its older files would be found before the newer ones in the package.
    EXPECT_FALSE(kite::FileSystem::isDirectoryExist(patchFolder())) << "the package is newer: folder removed";
    EXPECT_FALSE(QX_UpdateSystem::isAlive());
}
