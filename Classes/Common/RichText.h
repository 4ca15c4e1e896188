// A label that understands a small mark-up for colours, line breaks and links.
//
// Mark-up (keywords compared in lower case, a "[" starts a tag only when the
// whole tag fits in the bytes after it; anything else is an ordinary character):
//   [br]              the next character starts a new line
//   [color=RRGGBB?]   pushes a text colour (the 13th byte after "[" is skipped whatever it is)
//   [/color]          pops it (never the default white)
//   [link=RRGGBB?NN?] a link with id NN, underlined in RRGGBB (the separator and
//                     the last byte are skipped whatever they are)
//   [/link]           ends the link and pops its underline colour
// Colour digits read as leading hexadecimal digits, link ids as leading
// decimal digits; anything else reads as 0.
//
// Drawing: an empty text is the plain picture of nothing; a text without tags
// and without a box (0, 0) is one plain text picture; anything else is laid out
// character by character (tinted, links underlined, wrapped at the box width)
// into one RGBA picture: each distinct character is rendered once per rebuild
// and drawn into the picture in its place, and the texture takes the
// picture's storage over. A picture larger than the engine's side bound is cut
// and link areas outside it are dropped; nothing renderable gives an empty
// texture.
//
// Touches: registered one-by-one from the end of the entering transition to
// the exit. A touch that begins and ends on the same link calls the delegate
// with the link id. Link areas are rebuilt with the picture; began, ended and
// cancelled make every area forget the touch first, so a reused touch id never
// fires a link it did not begin on. The delegate may change or drop the label:
// the label holds itself during the call and touches no area after it.
//
// The delegate is a weak handle when it is an engine object (a dead one is
// skipped, a live one retained for the call); any other delegate must outlive
// the label or be cleared.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/base/WeakInterface.h"
#include "kite/input/TouchDelegate.h"
#include "kite/render/Image.h"
#include "kite/render/Sprite.h"

class RichText;

class RichTextDelegate {
public:
    virtual ~RichTextDelegate() = default;
    virtual void onClickedTextTTF(RichText* label, int linkId, kite::Touch* touch) = 0;
};

// One parsed character.
struct ColorBrLinkChar {
    kite::Color3B color{255, 255, 255};
    kite::Color3B underline{255, 255, 0};
    bool lineBreak = false;
    bool link = false;
    unsigned short linkId = 0;
    std::string bytes;  // one to six bytes
};

class RichText : public kite::Sprite, public kite::OneByOneTouchDelegate {
public:
    enum HAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
    enum VAlign { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

    struct ClickedInfo {
        kite::Rect rect;  // in the label's own coordinates, origin at the bottom left
        unsigned short linkId = 0;
        int touchId = -1;
    };

    // Font "Helvetica", anchor (0, 1).
    static RichText* create(const char* text, float fontSize, const kite::Size& box, int hAlign, int vAlign);
    RichText();
    ~RichText() override;

    bool initWithString(const char* text, const char* fontName, float fontSize, const kite::Size& box, int hAlign,
                        int vAlign);
    bool initWithString(const char* text, const char* fontName, float fontSize);

    // A null text logs and is ignored; the same text changes nothing.
    void setString(const char* text);
    const char* getString() const { return text_.c_str(); }
    void setDimensionsSize(const kite::Size& box);
    const kite::Size& getDimensionsSize() const { return box_; }
    void setDelegate(RichTextDelegate* delegate);
    RichTextDelegate* getDelegate() const;

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool touchBegan(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;
    void touchCancelled(kite::Touch* touch) override;

    void setSwallowsTouches(bool swallows);
    void setTouchPriorityLHS(int priority);
    bool swallowsTouches() const { return swallows_; }
    int touchPriority() const { return priority_; }

    void onEnterFinished() override;
    void onExit() override;

    // ---- Read-back
    const std::vector<ClickedInfo>& clickedInfos() const { return links_; }
    // Whether the last rebuild took the character-by-character path.
    bool isRichLayout() const { return rich_; }
    int lineCount() const { return lines_; }

    // The characters of a mark-up text; foundTag tells whether any tag was read.
    static std::vector<ColorBrLinkChar> parse(const std::string& text, bool* foundTag);

private:
    void rebuild();
    void buildRich(std::vector<ColorBrLinkChar>& chars);
    void showPicture(const kite::Image& picture);
    void forgetTouch(int touchId);
    bool passesLabelTests(kite::Touch* touch) const;
    bool insideVisibleScrollViews(kite::Touch* touch) const;
    void registerTouch();
    void unregisterTouch();

    std::string text_;
    std::string font_ = "Helvetica";
    float fontSize_ = 24;
    kite::Size box_;
    int hAlign_ = kAlignCenter;
    int vAlign_ = kAlignTop;
    int priority_ = 0;
    bool swallows_ = true;
    bool enabled_ = true;
    bool registered_ = false;
    bool rich_ = false;
    int lines_ = 0;
    kite::WeakInterface<RichTextDelegate> delegate_;
    std::vector<ClickedInfo> links_;
};
