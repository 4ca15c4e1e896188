// The common fixture of the bridge tests: a recording Java bridge, temporary
// folders, and every singleton (and the application delegate) reset around
// each case.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "GameTestHooks.h"
#include "JavaCallArgs.h"
#include "QX_GameHooks.h"
#include "QX_GuardedText.h"
#include "QX_JniEntries.h"
#include "TempDirs.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/services/SoundPlayer.h"
#include "kite/testing/FakeJavaBridge.h"

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        dirs_.reset(new qxtest::TempDirs());
        java_ = kite::FakeJavaBridge::installNew();
        QX_GameHooks::installServices();  // the game's message boxes, as launch installs them
    }
    void TearDown() override {
        reset();
        dirs_.reset();
    }
    static void reset() {
        qxtest::GameTestHooks::destroyAppDelegate();
        kite::AutoreleasePool::drain();
        kite::Singletons::resetAll();
        kite::AutoreleasePool::drain();
        NSDataExchange::g_LocationName.set("");
    }

    // The music table: entry 0 the main music, entry 7 the login music.
    void writeMusicTable() const {
        dirs_->writeResource("config/description/config.xml", "<config><file path=\"BGM.xml\"/></config>\n");
        dirs_->writeResource("config/description/BGM.xml",
                             "<BGM><sound id=\"0\" filepath=\"music/main.mp3\"/>"
                             "<sound id=\"7\" filepath=\"music/login.mp3\"/></BGM>\n");
    }

    // The tracks the sound recorder was asked to play, as "file" or "file loop".
    static std::vector<std::string> music() {
        std::vector<std::string> out;
        const std::string play = "playMusic ";
        for (const std::string& line : kite::SoundPlayer::getInstance()->callLog())
            if (line.compare(0, play.size(), play) == 0) out.push_back(line.substr(play.size()));
        return out;
    }

    // The found calls to one method, as "arg,arg,..." texts.
    std::vector<std::string> argsOf(const std::string& cls, const std::string& method) const {
        return qxtest::javaCallArgs(*java_, cls, method);
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
    kite::FakeJavaBridge* java_ = nullptr;
};
