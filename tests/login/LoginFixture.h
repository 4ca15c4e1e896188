// The fixture of the login page tests: a running scene, a temporary writable
// directory, the account server stand-in as the account and notice servers,
// the fake Java bridge, and the layout reader in declared-layout mode (so
// every page gets a layout from its declaration unless a test registers one).
#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AccountServerTest.h"
#include "EngineFixture.h"
#include "NSGameHelper.h"
#include "OCandCppHelper.h"
#include "QX_AccountFile.h"
#include "QX_Aescypt.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "TempDirs.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"
#include "kite/services/JavaBridge.h"
#include "kite/testing/FakeJavaBridge.h"

class LoginTest : public qxtest::AccountServerTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        dirs_.reset(new qxtest::TempDirs());
        ASSERT_TRUE(server_->running());
        ASSERT_TRUE(server_->reset());
        server_->useAsSettings();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        bridge_ = kite::FakeJavaBridge::installNew();
        bridge_->setReturnString(OCandCppHelper::kHelperClass, "getDevID", "device-7");
        kite::HttpClient::getInstance()->setConnectTimeout(2);
        kite::HttpClient::getInstance()->setTimeout(5);
        // A forbidden word for the input checks.
        std::string words = "<dirtywords><dirtyword word=\"坏蛋\"/></dirtywords>";
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&words[0]), words.size());
        dirs_->writeResource("config/dirtywords.cb", words);
    }
    void TearDown() override {
        kite::HttpClient::destroyInstance();
        if (scene()) scene()->removeAllChildren(true);
        runFrames(2);
        resetEngine();
        dirs_.reset();
        FramePumpTest::TearDown();
    }

    // Steps until no HTTP request is in flight.
    bool settle(double seconds = 10) {
        return pumpUntil([] { return kite::HttpClient::getInstance()->inFlightCount() == 0; }, seconds);
    }

    // The text shown: the confirm box's (a toast removes it), else the toast's; "" when none.
    std::string shownText() const {
        if (auto* box = confirmBox()) return box->getTextLabel() ? box->getTextLabel()->string() : "";
        if (auto* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag)))
            return toast->getTextLabel() ? toast->getTextLabel()->string() : "";
        return "";
    }
    QX_MessageBox2* confirmBox() const {
        return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
    }
    bool waiting() const { return dynamic_cast<QX_MessageBox3*>(scene()->childByTag(QX_Message::kPopupTag)); }

    // Journal entries of a path (e.g. "/account/baseinfo/").
    std::vector<qxtest::AccountServerProcess::Entry> served(const std::string& path) const {
        std::vector<qxtest::AccountServerProcess::Entry> out;
        for (const auto& e : server_->journal())
            if (e.path == path) out.push_back(e);
        return out;
    }
    // The value of a key in a query or form text ("" when absent).
    static std::string field(const std::string& query, const std::string& key) {
        size_t at = 0;
        while (at <= query.size()) {
            size_t end = query.find('&', at);
            if (end == std::string::npos) end = query.size();
            const std::string pair = query.substr(at, end - at);
            const size_t eq = pair.find('=');
            if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
            at = end + 1;
        }
        return "";
    }

    std::string accountXmlPath() const { return dirs_->writable() + QX_AccountFile::kFileName; }
    void writeAccountXml(const std::string& account, const std::string& password, bool guest) {
        const std::string text = "<?xml version=\"1.0\"?>\n<Signature><AccountInfo Account=\"" + account +
                                 "\" Password=\"" + password + "\" IsGuest=\"" + (guest ? "1" : "0") +
                                 "\"/></Signature>\n";
        ASSERT_TRUE(kite::FileSystem::writeFile(accountXmlPath(), text));
    }
    std::string readFile(const std::string& path) const {
        std::vector<unsigned char> bytes;
        if (!kite::FileSystem::readFile(path, bytes)) return "";
        return std::string(bytes.begin(), bytes.end());
    }

    // ---- Layout builders for pages whose buttons a test presses.
    static kite::LayoutNodeDesc node(kite::LayoutNodeKind kind, const char* member, float w = 0, float h = 0) {
        kite::LayoutNodeDesc d = kite::LayoutNodeDesc::make(kind, member ? member : "");
        if (w > 0 || h > 0) d.contentSize = kite::Size(w, h);
        return d;
    }
    static kite::LayoutNodeDesc button(const char* handler, int tag, float x, float y) {
        kite::LayoutNodeDesc d = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::ControlButton);
        d.handlerName = handler;
        d.tag = tag;
        d.position = kite::Point(x, y);
        d.contentSize = kite::Size(80, 40);
        return d;
    }
    static kite::LayoutNodeDesc item(const char* handler, int tag, float x, float y, const char* member = "") {
        kite::LayoutNodeDesc d = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::MenuItem, member);
        d.handlerName = handler;
        d.tag = tag;
        d.position = kite::Point(x, y);
        d.contentSize = kite::Size(80, 40);
        return d;
    }
    static void registerLayout(const std::string& name, const kite::LayoutNodeDesc& root) {
        kite::LayoutDocument doc;
        doc.root = root;
        kite::LayoutRegistry::getInstance()->registerLayout(name, doc);
    }
    static kite::Node* findTag(kite::Node* n, int tag) {
        if (n == nullptr) return nullptr;
        if (n->tag() == tag) return n;
        for (kite::Node* c : n->children())
            if (kite::Node* f = findTag(c, tag)) return f;
        return nullptr;
    }

    static constexpr const char* kPlayer = "player1";
    static constexpr const char* kPlayerDigest = "e316c0050183ee104825ae793108e4fa";

    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::FakeJavaBridge* bridge_ = nullptr;
};
