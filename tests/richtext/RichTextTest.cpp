// The rich-text label: mark-up parsing, the character layout and its picture,
// clipping with link areas, and touches on links.
#include "RichText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/render/Image.h"
#include "kite/render/TextMetrics.h"
#include "kite/render/Texture.h"
#include "kite/ui/ScrollView.h"

namespace {

// White is the text colour when no tag sets one, and yellow the underline colour outside a link.
const kite::Color3B kWhite(255, 255, 255), kRed(255, 0, 0), kYellow(255, 255, 0), kGreen(0, 255, 0);

class RichTextTest : public qxtest::FramePumpTest {
protected:
    void TearDown() override {
        // The largest side is static state. Without this reset the cap of 100 set by one test
        // would cut the pictures of the tests that run after it.
        kite::Image::setMaxSide(0);
        qxtest::FramePumpTest::TearDown();
    }
    // Font size 24 throughout. The expected sizes below rest on an ordinary character measuring 12
    // x 24, so "abcd" is 48 wide. A box side of 0 sets no limit in that direction.
    static RichText* make(const char* text, kite::Size box = kite::Size(), int h = RichText::kAlignLeft,
                          int v = RichText::kAlignTop) {
        return RichText::create(text, 24, box, h, v);
    }
    // Picture rows count from the top, whereas the y of a link area counts from the bottom of the
    // label. The tests below use both.
    static kite::Color4B at(RichText* label, int x, int y) { return label->texture()->pixelAt(x, y); }
    static kite::Size pictureSize(RichText* label) {
        kite::Texture* t = label->texture();
        return kite::Size(float(t->pixelsWide()), float(t->pixelsHigh()));
    }
};

// ---------------------------------------------------------------- parsing

TEST_F(RichTextTest, ParsingTakesTagsThatFitAndLeavesTheRestAsCharacters) {
    // Tags are taken by length. A colour tag is 14 bytes and its last byte is swallowed whatever
    // it is, so the x disappears in the second case. A link tag is 16 bytes. With fewer bytes
    // left, the text stays as plain characters.
    struct Case {
        const char* what;
        std::string text;
        std::string chars;  // the characters emitted, joined
        // Whether a tag was taken, even one with no effect on the characters: a stray close and a
        // lone break both count.
        bool tag;
    } cases[] = {
        {"colour", "[color=FF0000]A[/color]B", "AB", true},
        {"13th byte not a bracket", "[color=FF0000xA", "A", true},
        {"stray close", "[/color]A", "A", true},
        {"upper-case keywords", "[BR]a[COLOR=ff0000]b[/Color]", "ab", true},
        {"link, colon", "[link=00FF00:07]go[/link]", "go", true},
        {"link, any separator", "[link=00FF00#07]go[/LINK]", "go", true},
        {"a tag that does not fit", "[color=FF00", "[color=FF00", false},
        {"a link that does not fit", "[link=00FF00:07", "[link=00FF00:07", false},
        {"unknown tag", "[b]x", "[b]x", false},
        {"only a break", "[br]", "", true},
        {"cut UTF-8", "a\xE4\xB8", "a\xE4\xB8", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if parse never writes
        // the flag.
        bool tag = !c.tag;
        std::string joined;
        for (const ColorBrLinkChar& ch : RichText::parse(c.text, &tag)) joined += ch.bytes;
        EXPECT_EQ(joined, c.chars) << c.what;
        EXPECT_EQ(tag, c.tag) << c.what;
    }
}

TEST_F(RichTextTest, CharactersCarryColourUnderlineBreakAndLink) {
    // Gives five characters: A, B, g, c and x. The break is not a character of its own but a mark
    // on the next one, g. The second [/link] has nothing to close, and GG0000 has no valid red
    // digits. The null flag pointer is allowed.
    std::vector<ColorBrLinkChar> chars =
        RichText::parse("[color=FF0000]A[/color]B[br][link=00FF00:07]g[/link][/link]c[color=GG0000]x", nullptr);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, kRed);
    EXPECT_EQ(chars[1].color, kWhite);
    EXPECT_FALSE(chars[1].lineBreak);
    EXPECT_TRUE(chars[2].lineBreak);
    EXPECT_TRUE(chars[2].link);
    EXPECT_EQ(chars[2].linkId, 7);
    EXPECT_EQ(chars[2].underline, kGreen);
    EXPECT_EQ(chars[2].color, kWhite);  // a link colours only its underline
    // An extra close pops nothing: yellow stays the underline colour.
    EXPECT_FALSE(chars[3].link);
    EXPECT_EQ(chars[3].underline, kYellow);
    // Colour digits read as leading hexadecimal digits: none gives black.
    EXPECT_EQ(chars[4].color, kite::Color3B(0, 0, 0));
    // A multi-byte character whose length passes the end keeps only the bytes left.
    std::vector<ColorBrLinkChar> cut = RichText::parse("\xF0\x9F", nullptr);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].bytes.size(), 2u);
    // The id field is "x7". It has no leading digit, so the id is 0, but the tag is still taken as
    // a link.
    std::vector<ColorBrLinkChar> id = RichText::parse("[link=00FF00:x7]a", nullptr);
    ASSERT_EQ(id.size(), 1u);
    EXPECT_EQ(id[0].linkId, 0);
}

// ---------------------------------------------------------------- drawing

TEST_F(RichTextTest, ARedAThenAWhiteB) {
    RichText* label = make("[color=FF0000]A[/color]B");
    ASSERT_TRUE(label->isRichLayout());
    EXPECT_EQ(pictureSize(label), kite::Size(24, 24));
    EXPECT_EQ(label->contentSize(), kite::Size(24, 24));
    // Samples the middle of each character: A covers columns 0 to 11 and B columns 12 to 23.
    EXPECT_EQ(at(label, 6, 12), kite::Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(label, 18, 12), kite::Color4B(255, 255, 255, 255));
}

TEST_F(RichTextTest, PlainTextWithoutBoxIsOnePictureAndWrapsWithABox) {
    RichText* plain = make("abcd");
    EXPECT_FALSE(plain->isRichLayout());
    EXPECT_EQ(pictureSize(plain), kite::Size(48, 24));
    // Two characters take 24 of the 30 points and a third would need 36, so the lines are "ab" and
    // "cd". The picture is as wide as its longest line, not as the box.
    RichText* wrapped = make("abcd", kite::Size(30, 0));
    EXPECT_TRUE(wrapped->isRichLayout());
    EXPECT_EQ(wrapped->lineCount(), 2);
    EXPECT_EQ(pictureSize(wrapped), kite::Size(24, 48));
    RichText* empty = make("");
    EXPECT_FALSE(empty->isRichLayout());
    // An empty text still has a texture, of width 0, so the pointer may be used.
    EXPECT_EQ(empty->texture()->pixelsWide(), 0);
}

TEST_F(RichTextTest, LinksAreUnderlinedInTheirColourOverCeilOfAThirtiethOfTheHeight) {
    // The height divided by 30, rounded up: 61 gives 3 rows, 60 gives 2, and 29 and 24 give 1. The
    // pair 61 and 60 tells rounding up from plain division.
    struct Case {
        float height;
        int rows;
    } cases[] = {{61, 3}, {60, 2}, {29, 1}, {24, 1}};
    for (const Case& c : cases) {
        kite::TextMetrics::getInstance()->setGlyphSize('g', 10, c.height);
        RichText* label = make("[link=00FF00:07]g[/link]");
        const int h = static_cast<int>(c.height);
        ASSERT_EQ(pictureSize(label), kite::Size(10, c.height));
        // Checks the first and last underline row and the row just above. At height 61 rows 58 to
        // 60 are green and row 57 is still the white character.
        EXPECT_EQ(at(label, 5, h - c.rows), kite::Color4B(0, 255, 0, 255)) << c.height;
        EXPECT_EQ(at(label, 5, h - 1), kite::Color4B(0, 255, 0, 255)) << c.height;
        EXPECT_EQ(at(label, 5, h - c.rows - 1), kite::Color4B(255, 255, 255, 255)) << c.height;
        ASSERT_EQ(label->clickedInfos().size(), 1u);
        // The area takes in the whole character with its underline, so a touch anywhere on it
        // counts.
        EXPECT_EQ(label->clickedInfos()[0].rect, kite::Rect(0, 0, 10, c.height));
        EXPECT_EQ(label->clickedInfos()[0].linkId, 7);
    }
}

TEST_F(RichTextTest, OneLineOfMixedHeightsAlignsVertically) {
    // T becomes 10 x 40 beside an "a" of 12 x 24. The 16 spare rows go below the "a", half above
    // it (8), or all above it.
    kite::TextMetrics::getInstance()->setGlyphSize('T', 10, 40);
    struct Case {
        int v;
        int firstRow;  // where the 24-high "a" starts in the 40-high picture
    } cases[] = {{RichText::kAlignTop, 0}, {RichText::kAlignMiddle, 8}, {RichText::kAlignBottom, 16}};
    for (const Case& c : cases) {
        // The tag sets the colour that is already the default. It changes no pixel, but a tag is
        // what brings in the rich layout when there is no box.
        RichText* label = make("[color=FFFFFF]aT", kite::Size(), RichText::kAlignLeft, c.v);
        ASSERT_EQ(pictureSize(label), kite::Size(22, 40)) << c.v;
        EXPECT_EQ(at(label, 5, c.firstRow).a, 255) << c.v;
        EXPECT_EQ(at(label, 5, c.firstRow + 23).a, 255) << c.v;
        // Looks at the row above only when there is one; at the top alignment it would fall
        // outside the picture. The same goes for the row below at the bottom alignment.
        if (c.firstRow > 0) {
            EXPECT_EQ(at(label, 5, c.firstRow - 1).a, 0) << c.v;
        }
        if (c.firstRow + 24 < 40) {
            EXPECT_EQ(at(label, 5, c.firstRow + 24).a, 0) << c.v;
        }
        EXPECT_EQ(at(label, 15, 39).a, 255) << c.v;  // T fills the whole height
    }
}

TEST_F(RichTextTest, BrokenLinesShareOneHeightAndAlignHorizontally) {
    RichText* two = make("a[br]b");
    EXPECT_EQ(two->lineCount(), 2);
    EXPECT_EQ(pictureSize(two), kite::Size(12, 48));
    struct Case {
        int h;
        int cStart;
    } cases[] = {{RichText::kAlignLeft, 0}, {RichText::kAlignCenter, 6}, {RichText::kAlignRight, 12}};
    // The first line is 24 wide and "c" is 12, which leaves 12 columns: none, half or all of them
    // come before the "c". Row 36 is the middle of the second line.
    for (const Case& c : cases) {
        RichText* label = make("ab[br]c", kite::Size(), c.h);
        ASSERT_EQ(pictureSize(label), kite::Size(24, 48));
        EXPECT_EQ(at(label, c.cStart, 36).a, 255) << c.h;
        EXPECT_EQ(at(label, c.cStart + 11, 36).a, 255) << c.h;
        if (c.cStart > 0) {
            EXPECT_EQ(at(label, c.cStart - 1, 36).a, 0) << c.h;
        }
        if (c.cStart + 12 < 24) {
            EXPECT_EQ(at(label, c.cStart + 12, 36).a, 0) << c.h;
        }
        // The longest line sets the width, so it fills the row under each alignment.
        EXPECT_EQ(at(label, 0, 12).a, 255);
        EXPECT_EQ(at(label, 23, 12).a, 255);
    }
    // A leading break counts a line of its own, as the layouts expect.
    RichText* leading = make("[br]a");
    EXPECT_EQ(leading->lineCount(), 2);
}

TEST_F(RichTextTest, ClippingKeepsRowsByAlignmentAndShiftsTheLinkAreas) {
    // Three lines of 24 rows make 72. The area of "a" starts at 48 from the bottom and that of "c"
    // at 0.
    const char* text = "[link=00FF00:04]a[/link][br]b[br][link=00FF00:05]c[/link]";
    RichText* full = make(text);
    ASSERT_EQ(pictureSize(full), kite::Size(12, 72));
    ASSERT_EQ(full->clickedInfos().size(), 2u);
    EXPECT_FLOAT_EQ(full->clickedInfos()[0].rect.origin.y, 48);
    EXPECT_FLOAT_EQ(full->clickedInfos()[1].rect.origin.y, 0);
    // A height of 30 drops 42 of 72 rows. Top cuts them below, so "a" moves to 48 - 42 = 6 and "c"
    // to -42, wholly outside, and is dropped. Bottom shifts nothing, and "a" at 48 stays listed
    // though it lies above the picture. Middle shifts by 21: "a" to 27 and "c" to -21, whose top 3
    // rows still show.
    struct Case {
        int v;
        std::vector<std::pair<int, float>> areas;  // link id, y
        int firstOpaqueBand;                     // the line whose rows start the picture
    } cases[] = {
        {RichText::kAlignTop, {{4, 6}}, 0},
        {RichText::kAlignBottom, {{4, 48}, {5, 0}}, 1},
        {RichText::kAlignMiddle, {{4, 27}, {5, -21}}, 0},
    };
    for (const Case& c : cases) {
        RichText* label = make(text, kite::Size(0, 30), RichText::kAlignLeft, c.v);
        ASSERT_EQ(pictureSize(label), kite::Size(12, 30)) << c.v;
        ASSERT_EQ(label->clickedInfos().size(), c.areas.size()) << c.v;
        for (size_t i = 0; i < c.areas.size(); ++i) {
            EXPECT_EQ(label->clickedInfos()[i].linkId, c.areas[i].first) << c.v;
            EXPECT_FLOAT_EQ(label->clickedInfos()[i].rect.origin.y, c.areas[i].second) << c.v;
        }
    }
    // Bottom keeps the last 30 rows: the green underline of c ends the picture.
    RichText* bottom = make(text, kite::Size(0, 30), RichText::kAlignLeft, RichText::kAlignBottom);
    // Row 29 here is row 71 of the full picture, the single underline row of "c".
    EXPECT_EQ(at(bottom, 3, 29), kite::Color4B(0, 255, 0, 255));
    RichText* top = make(text, kite::Size(0, 30), RichText::kAlignLeft, RichText::kAlignTop);
    EXPECT_EQ(at(top, 3, 23), kite::Color4B(0, 255, 0, 255));  // a's underline
}

TEST_F(RichTextTest, PastTheLargestSideThePictureIsCutAndOuterLinksDropped) {
    kite::Image::setMaxSide(100);
    // The link is never closed, so it covers all twenty characters, each with its own area. They
    // need 240 columns and the cap leaves 100.
    std::string text = "[link=00FF00:01]";
    for (int i = 0; i < 20; ++i) text += "a";
    RichText* label = make(text.c_str());
    EXPECT_EQ(pictureSize(label), kite::Size(100, 24));
    // The area starting at 96 reaches 108 but is kept, because its start is inside; the next would
    // start at 108.
    EXPECT_EQ(label->clickedInfos().size(), 9u);  // links starting at 0, 12, ..., 96
    // Nothing renderable: an empty texture.
    kite::TextMetrics::getInstance()->setUnrenderable('z');
    RichText* nothing = make("[br]zz");
    EXPECT_EQ(nothing->texture()->pixelsWide(), 0);
    EXPECT_TRUE(nothing->clickedInfos().empty());
}

TEST_F(RichTextTest, SettingTexts) {
    RichText* label = make("[br]a");
    kite::Texture* first = label->texture();
    label->setString("[br]a");
    // Compares the texture pointer: setting an equal text must not draw the picture again.
    EXPECT_EQ(label->texture(), first);  // the same text changes nothing
    kite::LogCapture log;
    // Null is refused with a log entry, and the old text stays.
    label->setString(nullptr);
    EXPECT_TRUE(log.hasFragment("jni/../../Classes/Common/RichText"));
    EXPECT_STREQ(label->getString(), "[br]a");
    label->setString("[link=00FF00:02]b[/link]");
    ASSERT_EQ(label->clickedInfos().size(), 1u);  // areas of the old text are gone
    label->setString("plain");
    EXPECT_TRUE(label->clickedInfos().empty());
    // One 12-wide character fits on a line, so "plain" takes five lines. The new size alone must
    // lay the text out again.
    label->setDimensionsSize(kite::Size(12, 0));
    EXPECT_EQ(label->lineCount(), 5);
}

// ---------------------------------------------------------------- touches

class Clicks : public kite::Object, public RichTextDelegate {
public:
    std::vector<int> ids;
    // When set, the callback removes the label that is calling it, to test that the label survives
    // its own removal.
    bool dropLabel = false;
    void onClickedTextTTF(RichText* label, int linkId, kite::Touch*) override {
        ids.push_back(linkId);
        if (dropLabel) label->removeFromParent();
    }
};

class RichTouch : public RichTextTest {
protected:
    void SetUp() override {
        RichTextTest::SetUp();
        clicks = new Clicks();
        // Gives up the reference from new, which leaves the RefPtr as the only owner. Setting
        // clicks to null later therefore really destroys the delegate.
        clicks->release();
    }
    // Two links side by side, 12 points each, the label's top left at (100, 500).
    RichText* addLinks(kite::Node* parent = nullptr) {
        RichText* label = make("[link=00FF00:01]a[/link][link=00FF00:02]b[/link]");
        label->setPosition(100, 500);
        label->setDelegate(clicks.get());
        (parent ? parent : scene())->addChild(label);
        return label;
    }
    kite::RefPtr<Clicks> clicks;
    // The middles of the two links: 6 and 18 points right of the label's left edge and 12 below
    // its top.
    const kite::Point onA{106, 488}, onB{118, 488}, outside{300, 300};
};

TEST_F(RichTouch, ATouchThatBeginsAndEndsOnALinkCallsItsId) {
    addLinks();
    tap(onA);
    tap(onB);
    EXPECT_EQ(clicks->ids, (std::vector<int>{1, 2}));
    RichText* go = make("[link=00FF00:07]go[/link]");
    go->setPosition(100, 300);
    go->setDelegate(clicks.get());
    scene()->addChild(go);
    tap(kite::Point(110, 290));
    EXPECT_EQ(clicks->ids.back(), 7);
}

TEST_F(RichTouch, BeganOnOneLinkEndedOnAnotherCallsNothingWithTheIdReusedOrNot) {
    addLinks();
    touchBegin(onA, 0);
    touchEnd(onB, 0);
    // If the link stored for the first touch outlived its end, this touch ending on a would match
    // it and report 1.
    touchBegin(onB, 0);  // the same touch id again
    touchEnd(onA, 0);
    touchBegin(onA, 1);
    touchEnd(onB, 1);
    touchBegin(onA, 2);
    // A cancel must forget the stored link as well; otherwise the next touch with id 2, ending on
    // a, would count as a click.
    touchCancel(onA, 2);
    touchBegin(onB, 2);
    touchEnd(onA, 2);
    EXPECT_TRUE(clicks->ids.empty());
    // A full tap with the same touch id still works, so the refusals above leave nothing blocked.
    tap(onB, 2);
    EXPECT_EQ(clicks->ids, (std::vector<int>{2}));
}

TEST_F(RichTouch, RefusedWhenHiddenDisabledWithoutDelegateOrOutsideTheVisibleScrollArea) {
    RichText* label = addLinks();
    // Each refusal is undone before the next is set, so every tap meets one cause alone.
    label->setEnabled(false);
    tap(onA);
    label->setEnabled(true);
    label->setVisible(false);
    tap(onA);
    label->setVisible(true);
    label->setDelegate(nullptr);
    tap(onA);
    label->setDelegate(clicks.get());
    tap(outside);
    EXPECT_TRUE(clicks->ids.empty());
    // Takes the first label away, so that only the one inside the scroll view can answer the taps
    // that follow.
    label->removeFromParent();

    // Inside a scroll view whose visible part is (0, 0, 50, 50): the label at (100, 500) lies outside it.
    kite::ScrollView* view = kite::ScrollView::create(kite::Size(50, 50));
    scene()->addChild(view);
    kite::Node* content = kite::Node::create();
    view->setContainer(content);
    RichText* inside = addLinks(content);
    tap(inside->parent()->toWorldSpace(kite::Point(106, 488)));
    EXPECT_TRUE(clicks->ids.empty());
    // The label now spans x 10 to 34 and y 16 to 40, inside the visible 50 x 50. The point (16,
    // 28) is the middle of its first link.
    inside->setPosition(10, 40);
    tap(inside->parent()->toWorldSpace(kite::Point(16, 28)));
    EXPECT_EQ(clicks->ids, (std::vector<int>{1}));
}

TEST_F(RichTouch, PriorityAndSwallowChangeInPlaceAndADroppedLabelIsSafe) {
    RichText* label = addLinks();
    kite::TouchDispatcher* touches = director()->touchDispatcher();
    ASSERT_TRUE(touches->isRegistered(label));
    label->setTouchPriorityLHS(-7);
    label->setSwallowsTouches(false);
    // Asks the dispatcher itself, so the new values must reach the existing registration and not
    // just the label's fields.
    EXPECT_EQ(touches->priorityOf(label), -7);
    EXPECT_FALSE(touches->swallowsOf(label));
    clicks->dropLabel = true;
    tap(onA);  // the delegate removes the label during the call
    EXPECT_EQ(clicks->ids, (std::vector<int>{1}));
    // Lets two frames pass before checking that the registration is gone.
    runFrames(2);
    EXPECT_FALSE(touches->isRegistered(label));
    // A delegate that died is skipped.
    RichText* again = addLinks();
    clicks->dropLabel = false;
    // Drops the last reference while the label still has this delegate set. The tap must call
    // nothing, and the label then reports null.
    clicks = nullptr;
    tap(onA);
    EXPECT_EQ(again->getDelegate(), nullptr);
}

}  // namespace
