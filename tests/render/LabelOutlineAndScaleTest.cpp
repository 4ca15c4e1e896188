/*
 * Checks two engine rules that layouts depend on: a label's outline is kept beside its size and
 * never changes it, and a subclass's setScale is reached through a Node pointer. Both are read
 * back through getters, with nothing drawn.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Layer.h"

using namespace kite;
using namespace qxtest;

class LabelOutlineAndScaleTest : public EngineTest {};

TEST_F(LabelOutlineAndScaleTest, AnOutlineReadsBackAndLeavesTheSizeAlone) {
    TtfLabel* label = TtfLabel::create("VIP 3", "Helvetica", 16);
    const Size before = label->contentSize();
    EXPECT_FALSE(label->hasOutline());
    label->setOutline(Color3B(255, 255, 255), 1);
    EXPECT_TRUE(label->hasOutline());
    EXPECT_EQ(label->outlineColor(), Color3B(255, 255, 255));
    EXPECT_EQ(label->outlineWidth(), 1.0f);
    EXPECT_EQ(label->contentSize(), before);
    {
        LogCapture log;
        // A width of 0 and one that is not a number are both refused, with a log line each.
        // Removing an outline is therefore done with clearOutline() and not with a zero width.
        label->setOutline(Color3B(1, 2, 3), 0);
        label->setOutline(Color3B(1, 2, 3), std::nanf(""));
        EXPECT_EQ(log.count(), 2u);
    }
    EXPECT_EQ(label->outlineColor(), Color3B(255, 255, 255));  // refused widths change nothing
    label->clearOutline();
    EXPECT_FALSE(label->hasOutline());
    EXPECT_EQ(label->outlineWidth(), 0.0f);
    EXPECT_EQ(label->contentSize(), before);
}

TEST_F(LabelOutlineAndScaleTest, SetScaleCanBeOverriddenAndIsReachedThroughANode) {
    // A strip whose content grows with its scale, as the reward strip's does.
    struct Strip : Layer {
        void setScale(float s) override {
            Layer::setScale(s);
            setContentSize(Size(100 * s, 50 * s));
        }
    };
    Strip* strip = new Strip();
    strip->init();
    strip->autorelease();
    Node* asNode = strip;
    // The call goes through the base type on purpose. Were setScale not virtual, both scales would
    // still be 2, but the content size would not become 100 x 2 by 50 x 2.
    asNode->setScale(2);
    EXPECT_EQ(strip->scaleX(), 2.0f);
    EXPECT_EQ(strip->scaleY(), 2.0f);
    EXPECT_EQ(strip->contentSize(), Size(200, 100));
}
