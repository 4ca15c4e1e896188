/*
 * Feeds XML strings to the layout parser and checks the LayoutDocument it fills or the reason it
 * logs for refusing. One large valid layout covers attribute forms, child elements and timelines,
 * a table of small broken ones covers the error messages, and a generated one covers the depth
 * limit. All of them go through the fixture's parse helper, and the failure tests read the log
 * through a LogCapture that must exist before the parse.
 */
#include "kite/layout/LayoutXml.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "UiFixture.h"
#include "kite/base/Log.h"

using namespace kite;

class LayoutXmlTest : public UiTest {
protected:
    // Gives each input the same source name, which the parser puts in its messages; the refusal
    // test looks for that name in the log.
    static bool parse(const std::string& xml, LayoutDocument* doc) {
        return LayoutXml::parse(xml.data(), xml.size(), "res/test.ccbi", doc);
    }
};

TEST_F(LayoutXmlTest, ReadsTheTreePropertiesHandlersAndTimelines) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<layout>
  <timeline name="Default Timeline" duration="0.5" autoplay="true"/>
  <timeline name="choose1" duration="1" next="choose1"/>
  <node kind="Layer" size="640,960" ignoreAnchor="false">
    <node kind="TtfLabel" member="m_title" target="root" text="标题" font="Helvetica" fontSize="24"
          position="320,900" anchor="0.5,1" color="255,255,0" opacity="128" tag="7" z="-2"
          dimensions="200,0" hAlign="left" vAlign="bottom" visible="false" scale="2" scaleY="3"/>
    <node kind="Menu">
      <node kind="MenuItem" member="m_close" handler="onCloseClick" frame="close.png" selectedFrame="close_s.png">
        <property name="soundFile" value="sound/click2.mp3"/>
      </node>
    </node>
    <node kind="ControlButton" handler="onOk" events="upInside,upOutside">
      <title state="normal">确定</title>
      <title state="disabled">不可</title>
    </node>
    <node kind="ScrollView" direction="vertical" viewSize="300,400"/>
    <node kind="NestedLayout" file="res/other.ccbi" class="QX_Other"/>
  </node>
</layout>)";
    LayoutDocument doc;
    ASSERT_TRUE(parse(xml, &doc));
    ASSERT_EQ(doc.timelines.size(), 2u);
    EXPECT_EQ(doc.timelines[0].name, "Default Timeline");
    EXPECT_FLOAT_EQ(doc.timelines[0].duration, 0.5f);
    EXPECT_TRUE(doc.timelines[0].autoPlay);
    EXPECT_EQ(doc.timelines[1].next, "choose1");

    const LayoutNodeDesc& root = doc.root;
    EXPECT_EQ(root.kind, LayoutNodeKind::Layer);
    EXPECT_EQ(*root.contentSize, Size(640, 960));
    EXPECT_FALSE(*root.ignoreAnchor);
    // An assertion, not an expectation: the checks below index children 0 to 4, so a shorter list
    // has to end the test here.
    ASSERT_EQ(root.children.size(), 5u);

    const LayoutNodeDesc& label = root.children[0];
    EXPECT_EQ(label.kind, LayoutNodeKind::TtfLabel);
    EXPECT_EQ(label.memberName, "m_title");
    EXPECT_EQ(label.memberTarget, LayoutMemberTarget::DocumentRoot);
    EXPECT_EQ(*label.text, "标题");
    EXPECT_EQ(*label.fontName, "Helvetica");
    EXPECT_EQ(*label.fontSize, 24);
    EXPECT_EQ(*label.position, Point(320, 900));
    EXPECT_EQ(*label.anchor, Point(0.5f, 1));
    EXPECT_EQ(*label.color, Color3B(255, 255, 0));
    EXPECT_EQ(*label.opacity, 128);
    EXPECT_EQ(*label.tag, 7);
    EXPECT_EQ(*label.z, -2);
    EXPECT_EQ(*label.dimensions, Size(200, 0));
    // Alignment words are stored as numbers: "left" becomes 0 for hAlign and "bottom" becomes 2
    // for vAlign.
    EXPECT_EQ(*label.hAlign, 0);
    EXPECT_EQ(*label.vAlign, 2);
    EXPECT_FALSE(*label.visible);
    // The single "scale" attribute sets both axes and "scaleY" then replaces one of them, so
    // scale="2" scaleY="3" gives 2 and 3.
    EXPECT_EQ(*label.scaleX, 2);
    EXPECT_EQ(*label.scaleY, 3);
    // The Menu node has no tag attribute. Keeping that apart from an explicit value lets a reader
    // of the document tell "not given" from a given 0.
    EXPECT_FALSE(root.children[1].tag.has_value());  // unset stays unset

    const LayoutNodeDesc& item = root.children[1].children[0];
    EXPECT_EQ(item.handlerName, "onCloseClick");
    EXPECT_EQ(*item.frameName, "close.png");
    EXPECT_EQ(*item.selectedFrameName, "close_s.png");
    ASSERT_EQ(item.customProperties.size(), 1u);
    EXPECT_EQ(item.customProperties[0].first, "soundFile");
    EXPECT_EQ(item.customProperties[0].second, "sound/click2.mp3");

    const LayoutNodeDesc& button = root.children[2];
    // The comma-separated event names are combined into one bit mask.
    EXPECT_EQ(button.controlEvents, unsigned(kControlEventTouchUpInside | kControlEventTouchUpOutside));
    ASSERT_EQ(button.titles.size(), 2u);
    // Titles keep their document order, so the disabled state, written second, is at index 1.
    EXPECT_EQ(button.titles[1].first, ControlState::Disabled);
    EXPECT_EQ(button.titles[1].second, "不可");

    EXPECT_EQ(*root.children[3].direction, 1);
    EXPECT_EQ(*root.children[3].viewSize, Size(300, 400));
    EXPECT_EQ(root.children[4].nestedFile, "res/other.ccbi");
    EXPECT_EQ(root.children[4].className, "QX_Other");
}

// Each row pairs a broken layout with a fragment its message must contain. Numbers are checked
// strictly: 256 is beyond a colour channel, "12abc" has trailing characters, 99999999999 does not
// fit a 32-bit int, and a size or duration may not be negative although z="-2" is accepted above.
TEST_F(LayoutXmlTest, InvalidLayoutsAreRefusedWholeWithTheReason) {
    struct Case {
        const char* xml;
        const char* reason;
    } cases[] = {
        {"<layout><node kind=\"Spaceship\"/></layout>", "bad value \"Spaceship\" for \"kind\""},
        {"<layout><node colour=\"1,2,3\"/></layout>", "unknown attribute \"colour\""},
        {"<layout><node color=\"1,2,256\"/></layout>", "bad value \"1,2,256\""},
        {"<layout><node color=\"1,2\"/></layout>", "bad value \"1,2\""},
        {"<layout><node tag=\"12abc\"/></layout>", "bad value \"12abc\""},
        {"<layout><node tag=\"99999999999\"/></layout>", "bad value"},
        {"<layout><node position=\"1\"/></layout>", "bad value"},
        {"<layout><node size=\"-1,2\"/></layout>", "bad value"},
        {"<layout><node/><node/></layout>", "more than one root node"},
        {"<layout><timeline name=\"a\"/></layout>", "no root node"},
        {"<layout><timeline duration=\"1\"/><node/></layout>", "a timeline needs a name"},
        {"<layout><timeline name=\"a\" duration=\"-1\"/><node/></layout>", "bad value"},
        {"<layout><node><child/></node></layout>", "unknown element <child>"},
        {"<layout><node><property name=\"soundFile\"/></node></layout>", "needs a name and a value"},
        {"<screen><node/></screen>", "not <layout>"},
        {"<layout><node>", "not well-formed"},
    };
    for (const Case& c : cases) {
        LayoutDocument doc;
        // A marker set before the parse: if it survives, a refused layout has not replaced the
        // caller's document, even when the fault comes after valid elements.
        doc.root.memberName = "untouched";
        // Created anew for each row, so a message from an earlier row cannot satisfy this one.
        LogCapture cap;
        EXPECT_FALSE(parse(c.xml, &doc)) << c.xml;
        // The count is tested first because a parse that logged nothing leaves no first text to
        // print.
        EXPECT_TRUE(cap.hasFragment(c.reason)) << c.xml << " -> " << (cap.count() ? cap.texts()[0] : "");
        EXPECT_TRUE(cap.hasFragment("res/test.ccbi")) << c.xml;
        EXPECT_EQ(doc.root.memberName, "untouched") << c.xml;
    }
}

TEST_F(LayoutXmlTest, DeepNestingIsRefusedNotRecursedWithoutEnd) {
    std::string xml = "<layout>";
    // The 200 opening tags are matched by 200 closing ones, so the XML is well-formed and the
    // refusal can come only from the depth.
    for (int i = 0; i < 200; ++i) xml += "<node>";
    for (int i = 0; i < 200; ++i) xml += "</node>";
    xml += "</layout>";
    LayoutDocument doc;
    LogCapture cap;
    EXPECT_FALSE(parse(xml, &doc));
    EXPECT_TRUE(cap.hasFragment("nested too deep"));
}
