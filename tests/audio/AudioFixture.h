// The audio tests' fixture: a running scene, a fresh resource root with the
// sound table (BGM.xml entries 0, 4, 7) and an empty settings store, and the
// engine's audio recorder.
#pragma once

#include <memory>

#include "EngineFixture.h"
#include "QX_Audio.h"
#include "SoundTables.h"
#include "TempDirs.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"

class AudioTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        qxtest::SoundTables::write(*dirs_);
    }
    void TearDown() override {
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }

    static kite::SoundPlayer* player() { return kite::SoundPlayer::getInstance(); }
    static kite::SettingsStore* settings() { return kite::SettingsStore::getInstance(); }
    static QX_Audio* audio() { return QX_Audio::getInstance(); }

    std::unique_ptr<qxtest::TempDirs> dirs_;
};
