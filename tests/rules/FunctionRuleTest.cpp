// The rule table, its text nodes and the rule window.
#include <gtest/gtest.h>
#include <string>

#include "EngineFixture.h"
#include "QX_FunctionRule.h"
#include "QX_LayerFunctionRule.h"
#include "QX_LayerUnTouchable.h"
#include "QX_RuleData.h"
#include "RichText.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"

namespace {

// Checks the rule table, the text nodes built from it and the window that shows them.
// QX_FunctionRule finds a rule by its type and makes a RichText or a TtfLabel from it, and
// QX_LayerFunctionRule puts that node into its rule holder. The fixture points the resource root
// at the test tables and turns declared layout mode on, so both are set before a test first asks
// for the table or a window.
class FunctionRule : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/config/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        // Switched off again because the mode is static and would otherwise carry over into the
        // tests that run next.
        kite::LayoutReader::setDeclaredLayoutMode(false);
        qxtest::FramePumpTest::TearDown();
    }
};

TEST_F(FunctionRule, TheFirstRuleOfATypeCountsAndTheFlagReadsTrueInAnyCase) {
    QX_FunctionRule* rules = QX_FunctionRule::getInstance();
    EXPECT_EQ(rules->getRules()->count(), 6u);
    struct Case {
        int type;
        bool rich;
        const char* content;
    } cases[] = {
        {401, true, "[color=FF0000]A[/color]B"},
        {402, false, "[color=FF0000]plain[/color]"},
        {405, false, "[br]no flag"},
        {407, true, "[link=00FF00:07]go[/link]"},
        {701, true, "[color=FF8000]守护[/color][br]守护宠物可为队伍提供额外加成。"},
    };
    // The content comes back with its mark-up unparsed whether the rule is rich or not: 402 is
    // plain and still holds its color tags.
    for (const Case& c : cases) {
        QX_RuleData* rule = rules->getRuleByType(c.type);
        ASSERT_NE(rule, nullptr) << c.type;
        EXPECT_EQ(rule->getRichText(), c.rich) << c.type;
        EXPECT_STREQ(rule->getContent(), c.content) << c.type;
    }
    // An unknown type gives null from the lookup and from the node maker alike, so a caller has to
    // check before adding the node.
    EXPECT_EQ(rules->getRuleByType(999), nullptr);
    EXPECT_EQ(rules->craeteRuleNodeByType(999, kite::Size(300, 0)), nullptr);
    EXPECT_FALSE(QX_RuleData().init(nullptr));
}

TEST_F(FunctionRule, RichRulesBecomeRichBoxesAndPlainOnesLabelsWithTheirMarkUp) {
    QX_FunctionRule* rules = QX_FunctionRule::getInstance();
    RichText* rich = dynamic_cast<RichText*>(rules->craeteRuleNodeByType(401, kite::Size(300, 0)));
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->isRichLayout());
    kite::TtfLabel* plain = dynamic_cast<kite::TtfLabel*>(rules->craeteRuleNodeByType(402, kite::Size(300, 0)));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->string(), "[color=FF0000]plain[/color]");
    EXPECT_FLOAT_EQ(plain->fontSize(), 26);
    EXPECT_NE(dynamic_cast<kite::TtfLabel*>(rules->craeteRuleNodeByType(405, kite::Size(300, 0))), nullptr);
}

TEST_F(FunctionRule, AMissingTableIsLoggedOnceAndLeavesTheWindowEmpty) {
    // Moved before the first window is made, so that the load looks where the table is not. The
    // log capture must also exist by then, or the expected line would be missed.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    kite::LogCapture log;
    QX_LayerFunctionRule* window = QX_LayerFunctionRule::create(401);
    ASSERT_NE(window, nullptr);
    // A second window needs the table again; if the failed load were tried and reported anew, the
    // count below would be 2.
    QX_LayerFunctionRule::create(402);
    size_t lines = 0;
    for (const std::string& t : log.texts()) lines += t == "[Error]:Load rule config failed";
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(window->getRuleHolder()->childCount(), 0u);
}

TEST_F(FunctionRule, TheWindowPlacesTheTextAtTheHoldersTopLeft) {
    QX_LayerFunctionRule* window = QX_LayerFunctionRule::create();
    ASSERT_NE(window, nullptr);
    // The blocker lies under the layout.
    ASSERT_GE(window->childCount(), 2u);
    EXPECT_NE(dynamic_cast<QX_LayerUnTouchable*>(window->children()[0]), nullptr);
    kite::Node* holder = window->getRuleHolder();
    ASSERT_NE(holder, nullptr);
    // Sized before the rule is set, since the text's place depends on the holder's height.
    holder->setContentSize(kite::Size(400, 500));
    window->setRuleType(401);
    ASSERT_EQ(holder->childCount(), 1u);
    kite::Node* text = holder->children()[0];
    EXPECT_EQ(text->anchor(), kite::Point(0, 0));
    EXPECT_GT(text->contentSize().height, 0);
    // The anchor is the lower left corner, so a text 60 high would sit at y 440 with its upper
    // edge at 500, the holder's top.
    EXPECT_FLOAT_EQ(text->positionY(), 500 - text->contentSize().height);
    EXPECT_FLOAT_EQ(text->positionX(), 0);
    // A type without rule keeps what the holder had.
    window->setRuleType(999);
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(holder->children()[0], text);
    window->setRuleType(402);
    // A known type replaces the old text, so the count stays 1 instead of growing to 2.
    ASSERT_EQ(holder->childCount(), 1u);
    EXPECT_NE(holder->children()[0], text);
}

TEST_F(FunctionRule, CloseLeavesThroughTheWindowStack) {
    QX_LayerFunctionRule* window = QX_LayerFunctionRule::create(401);
    ASSERT_NE(window, nullptr);
    scene()->addChild(window);
    window->onCloseClick(nullptr);
    EXPECT_EQ(window->parent(), nullptr);
}

}  // namespace
