// What the home scene tests share: the feature tests' fixture (loopback game
// server, running scene, the player's level) with the home table of
// tests/fixtures/home, declared layouts, and the toast's text.
#pragma once

#include <string>

#include "../features/FeatureFixture.h"
#include "QX_Message.h"
#include "QX_MessageBox4.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"

class HomeTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/home/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        FeatureTest::TearDown();
    }
    std::string toastText() const {
        auto* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return toast && toast->getTextLabel() ? toast->getTextLabel()->string() : std::string("(no toast)");
    }
    // The number of frames of an id the server received.
    size_t framesOf(unsigned short id) const {
        size_t n = 0;
        for (unsigned short f : server.frameIds())
            if (f == id) ++n;
        return n;
    }
};
