#include "RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "kite/base/Log.h"
#include "kite/input/Touch.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/render/ShaderCache.h"
#include "kite/render/TextPicture.h"
#include "kite/render/Texture.h"
#include "kite/scene/Director.h"
#include "kite/ui/ScrollView.h"

namespace {

// The length a first byte announces.
size_t charLength(unsigned char c) {
    if (c <= 0xBF || c >= 0xFE) return 1;
    if (c <= 0xDF) return 2;
    if (c <= 0xEF) return 3;
    if (c <= 0xF7) return 4;
    if (c <= 0xFB) return 5;
    return 6;
}

// Whether text[at ..] starts with the keyword, compared in lower case.
bool keywordAt(const std::string& text, size_t at, const char* keyword) {
    for (size_t i = 0; keyword[i] != '\0'; ++i) {
        if (at + i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != keyword[i]) return false;
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The leading hexadecimal digits of text[at, at + n) (0 without any).
unsigned int leadingHex(const std::string& text, size_t at, size_t n) {
    unsigned int v = 0;
    for (size_t i = 0; i < n; ++i) {
        int d = hexValue(text[at + i]);
        if (d < 0) break;
        v = v * 16 + static_cast<unsigned int>(d);
    }
    return v;
}

unsigned int leadingDecimal(const std::string& text, size_t at, size_t n) {
    unsigned int v = 0;
    for (size_t i = 0; i < n && text[at + i] >= '0' && text[at + i] <= '9'; ++i) v = v * 10 + (text[at + i] - '0');
    return v;
}

kite::Color3B colourOf(unsigned int rgb) {
    return kite::Color3B(static_cast<unsigned char>((rgb >> 16) & 0xFF), static_cast<unsigned char>((rgb >> 8) & 0xFF),
                         static_cast<unsigned char>(rgb & 0xFF));
}

}  // namespace

std::vector<ColorBrLinkChar> RichText::parse(const std::string& text, bool* foundTag) {
    std::vector<ColorBrLinkChar> chars;
    // At most one character per byte that does not continue a sequence.
    size_t most = 0;
    for (unsigned char c : text) most += (c & 0xC0) != 0x80;
    chars.reserve(most);
    std::vector<kite::Color3B> colours{kite::Color3B(255, 255, 255)};
    std::vector<kite::Color3B> underlines{kite::Color3B(255, 255, 0)};
    bool pendingBreak = false, link = false, found = false;
    unsigned short linkId = 0;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (text[i] == '[') {
            const size_t after = n - i - 1;  // bytes after the "["
            if (after >= 3 && keywordAt(text, i + 1, "br]")) {
                pendingBreak = true;
                found = true;
                i += 4;
                continue;
            }
            if (after >= 6 && keywordAt(text, i + 1, "/link]")) {
                link = false;
                linkId = 0;
                if (underlines.size() > 1) underlines.pop_back();
                found = true;
                i += 7;
                continue;
            }
            if (after >= 7 && keywordAt(text, i + 1, "/color]")) {
                if (colours.size() > 1) colours.pop_back();
                found = true;
                i += 8;
                continue;
            }
            if (after >= 13 && keywordAt(text, i + 1, "color=")) {
                colours.push_back(colourOf(leadingHex(text, i + 7, 6)));
                found = true;
                i += 14;
                continue;
            }
            if (after >= 15 && keywordAt(text, i + 1, "link=")) {
                underlines.push_back(colourOf(leadingHex(text, i + 6, 6)));
                linkId = static_cast<unsigned short>(leadingDecimal(text, i + 13, 2));
                link = true;
                found = true;
                i += 16;
                continue;
            }
        }
        const size_t len = std::min(charLength(static_cast<unsigned char>(text[i])), n - i);
        ColorBrLinkChar c;
        c.color = colours.back();
        c.underline = underlines.back();
        c.lineBreak = pendingBreak;
        pendingBreak = false;
        c.link = link;
        c.linkId = linkId;
        c.bytes = text.substr(i, len);
        chars.push_back(std::move(c));
        i += len;
    }
    if (foundTag) *foundTag = found;
    return chars;
}

RichText* RichText::create(const char* text, float fontSize, const kite::Size& box, int hAlign, int vAlign) {
    RichText* label = new RichText();
    if (!label->initWithString(text, "Helvetica", fontSize, box, hAlign, vAlign)) {
        label->release();
        return nullptr;
    }
    label->setAnchor(kite::Point(0, 1));
    label->autorelease();
    return label;
}

RichText::RichText() = default;

RichText::~RichText() { unregisterTouch(); }

bool RichText::initWithString(const char* text, const char* fontName, float fontSize, const kite::Size& box,
                              int hAlign, int vAlign) {
    if (!kite::Sprite::init()) return false;
    setShaderProgram(kite::ShaderCache::getInstance()->positionTextureColor());
    box_ = box;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    font_ = fontName ? fontName : "Helvetica";
    fontSize_ = fontSize;
    text_ = text ? text : "";
    rebuild();
    return true;
}

bool RichText::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, kite::Size(), kAlignCenter, kAlignTop);
}

void RichText::setString(const char* text) {
    if (text == nullptr) {
        kite::logAssert(false, "jni/../../Classes/Common/RichText, line 95: setString with a null text");
        return;
    }
    if (text_ == text) return;
    text_ = text;
    rebuild();
}

void RichText::setDimensionsSize(const kite::Size& box) {
    box_ = box;
    rebuild();
}

void RichText::setDelegate(RichTextDelegate* delegate) { delegate_ = delegate; }

RichTextDelegate* RichText::getDelegate() const { return delegate_.get(); }

namespace {
kite::TextHAlign hOf(int a) {
    return a == 0 ? kite::TextHAlign::Left : a == 2 ? kite::TextHAlign::Right : kite::TextHAlign::Center;
}
kite::TextVAlign vOf(int a) {
    return a == 1 ? kite::TextVAlign::Center : a == 2 ? kite::TextVAlign::Bottom : kite::TextVAlign::Top;
}
}  // namespace

void RichText::showPicture(const kite::Image& picture) {
    kite::RefPtr<kite::Texture> texture;
    if (!picture.empty()) texture = kite::Texture::createWithImage(picture);
    if (!texture) texture = kite::Texture::createWithText("", font_, fontSize_);
    setTexture(texture.get());
    setTextureRect(kite::Rect(kite::Point(0, 0), texture ? texture->contentSize() : kite::Size()));
}

void RichText::rebuild() {
    links_.clear();
    rich_ = false;
    lines_ = 0;
    if (text_.empty()) {
        kite::RefPtr<kite::Texture> texture = kite::Texture::createWithText("", font_, fontSize_);
        setTexture(texture.get());
        setTextureRect(kite::Rect(kite::Point(0, 0), texture ? texture->contentSize() : kite::Size()));
        return;
    }
    bool found = false;
    std::vector<ColorBrLinkChar> chars = parse(text_, &found);
    if (!found && static_cast<int>(box_.width) == 0 && static_cast<int>(box_.height) == 0) {
        kite::RefPtr<kite::Texture> texture =
            kite::Texture::createWithText(text_, font_, fontSize_, kite::Size(), hOf(hAlign_), vOf(vAlign_));
        setTexture(texture.get());
        setTextureRect(kite::Rect(kite::Point(0, 0), texture ? texture->contentSize() : kite::Size()));
        lines_ = 1;
        return;
    }
    rich_ = true;
    buildRich(chars);
}

namespace {

// The white pictures of one rebuild's characters, each distinct character
// rendered once (the font and size are the same for all of them).
class GlyphPictures {
public:
    GlyphPictures(const std::string& font, float size) : font_(font), size_(size) {}
    // Null when the character renders to nothing.
    const kite::Image* of(const std::string& bytes) {
        // A character is one to six bytes: its bytes and its length make the key.
        unsigned long long key = bytes.size();
        for (size_t i = 0; i < bytes.size() && i < 7; ++i)
            key |= static_cast<unsigned long long>(static_cast<unsigned char>(bytes[i])) << (8 * (i + 1));
        auto found = bytes.size() <= 7 ? pictures_.find(key) : pictures_.end();
        if (found == pictures_.end()) {
            kite::Image picture =
                kite::TextPicture::render(bytes, font_, size_, kite::Size(), kite::TextHAlign::Center, kite::TextVAlign::Top);
            if (bytes.size() > 7) {  // not a parsed character: not kept
                others_.push_back(std::move(picture));
                return others_.back().empty() ? nullptr : &others_.back();
            }
            found = pictures_.emplace(key, std::move(picture)).first;
        }
        return found->second.empty() ? nullptr : &found->second;
    }

private:
    const std::string& font_;
    float size_;
    std::unordered_map<unsigned long long, kite::Image> pictures_;
    std::deque<kite::Image> others_;
};

// One laid-out character: its record and its white picture.
struct Placed {
    const ColorBrLinkChar* c;
    const kite::Image* glyph;
    int width() const { return glyph->width(); }
    int height() const { return glyph->height(); }
};

// Draws a character into the picture: its pixels tinted by the text colour
// (every pixel whose red is not 0 takes the colour and keeps its alpha), a
// link's bottom ceil(h / 30) rows (at least 1) in the underline colour, opaque.
// The character's corner stands at (x, top) of the laid-out content; only its
// first `rows` rows are drawn, only content rows within [rowFrom, rowTo), and
// content row r lands on picture row r - rowFrom. Columns are cut at the
// picture's width.
void drawCharacter(kite::Image& picture, const Placed& p, long long x, long long top, int rows, long long rowFrom,
                   long long rowTo) {
    const kite::Image& glyph = *p.glyph;
    const ColorBrLinkChar& c = *p.c;
    const int w = glyph.width(), h = glyph.height();
    const bool tinted = !(c.color == kite::Color3B::white());
    const int underlineFrom = c.link ? h - std::max(1, (h + 29) / 30) : h;
    const long long colFrom = std::max<long long>(0, -x);
    const long long colTo = std::min<long long>(w, picture.width() - x);
    if (colFrom >= colTo) return;
    const unsigned char line[4] = {c.underline.r, c.underline.g, c.underline.b, 255};
    const long long rFrom = std::max<long long>(0, rowFrom - top);
    const long long rTo = std::min<long long>(std::min(rows, h), rowTo - top);
    for (long long r = rFrom; r < rTo; ++r) {
        const long long at = top + r;
        const unsigned char* from = glyph.bytes() + static_cast<size_t>(r * w + colFrom) * 4;
        unsigned char* to =
            picture.bytes() + (static_cast<size_t>(at - rowFrom) * picture.width() + static_cast<size_t>(x + colFrom)) * 4;
        const size_t n = static_cast<size_t>(colTo - colFrom);
        if (r >= underlineFrom) {
            for (size_t i = 0; i < n; ++i) std::memcpy(to + i * 4, line, 4);
        } else if (!tinted) {
            std::memcpy(to, from, n * 4);
        } else {
            for (size_t i = 0; i < n; ++i, from += 4, to += 4) {
                if (from[0] == 0) {
                    std::memcpy(to, from, 4);
                } else {
                    to[0] = c.color.r;
                    to[1] = c.color.g;
                    to[2] = c.color.b;
                    to[3] = from[3];
                }
            }
        }
    }
}

// The label's texture becomes the picture, which hands its storage over.
void showTaken(kite::Sprite* label, kite::Image&& picture, const std::string& font, float fontSize) {
    kite::RefPtr<kite::Texture> texture;
    if (!picture.empty()) texture = kite::Texture::createWithImage(std::move(picture));
    if (!texture) texture = kite::Texture::createWithText("", font, fontSize);
    label->setTexture(texture.get());
    label->setTextureRect(kite::Rect(kite::Point(0, 0), texture ? texture->contentSize() : kite::Size()));
}

}  // namespace

void RichText::buildRich(std::vector<ColorBrLinkChar>& parsed) {
    const float scale = kite::Director::getInstance()->contentScale();
    const float size = static_cast<float>(static_cast<int>(fontSize_ * scale));
    // Each character's picture (one per distinct character); those without one are left out.
    GlyphPictures glyphs(font_, size);
    std::vector<Placed> chars;
    chars.reserve(parsed.size());
    for (const ColorBrLinkChar& c : parsed) {
        if (const kite::Image* glyph = glyphs.of(c.bytes)) chars.push_back(Placed{&c, glyph});
    }

    // Measuring and wrapping.
    const int boxW = static_cast<int>(box_.width);
    const int boxH = static_cast<int>(box_.height);
    long long x = 0, m = 0, accumulated = 0, widest = 0;
    int lines = 1;
    for (const Placed& p : chars) {
        const int w = p.width(), h = p.height();
        if (p.c->lineBreak || (boxW > 0 && x + w > boxW)) {
            widest = std::max(widest, x);
            ++lines;
            accumulated += m;
            x = w;
        } else {
            x += w;
        }
        m = std::max<long long>(m, h);
    }
    widest = std::max(widest, x);
    const long long content = accumulated + m;
    lines_ = chars.empty() ? 0 : lines;
    const int side = kite::Image::maxSide();
    const int W = static_cast<int>(std::min<long long>(widest, side));
    long long fullH = (boxH == 0 || boxH >= content) ? content : boxH;
    const int H = static_cast<int>(std::min<long long>(fullH, side));
    if (chars.empty() || W <= 0 || H <= 0) {
        showPicture(kite::Image());
        return;
    }

    if (lines == 1) {
        kite::Image picture(W, H);
        int at = 0;
        for (const Placed& p : chars) {
            const int w = p.width(), h = p.height();
            int dstY = vAlign_ == kAlignBottom ? H - h : vAlign_ == kAlignMiddle ? H / 2 - h / 2 : 0;
            drawCharacter(picture, p, at, dstY, h, 0, H);
            if (p.c->link && at < W) {
                ClickedInfo info;
                info.rect = kite::Rect(static_cast<float>(at), 0, static_cast<float>(w), static_cast<float>(H));
                info.linkId = p.c->linkId;
                links_.push_back(info);
            }
            at += w;
        }
        showTaken(this, std::move(picture), font_, fontSize_);
        return;
    }

    // Several lines, each L rows high, laid out over `content` rows of which the
    // first `fullRows` (the side bound) exist; a clipped picture keeps H of
    // them from `keepFrom` on, by the vertical alignment.
    const long long L = content / lines;
    const int fullRows = static_cast<int>(std::min<long long>(content, side));
    const bool cut = H < content || fullRows != H;
    const long long cutRows = content - H;
    const long long keepFrom =
        !cut ? 0 : std::min<long long>(vAlign_ == kAlignBottom ? cutRows : vAlign_ == kAlignMiddle ? cutRows / 2 : 0, fullRows);
    const int shownRows = cut ? H : fullRows;
    const long long rowTo = std::min<long long>(keepFrom + shownRows, fullRows);
    kite::Image picture(W, shownRows);
    size_t next = 0;
    for (int line = 0; next < chars.size(); ++line) {
        size_t end = next + 1;
        long long width = chars[next].width();
        while (end < chars.size() && !chars[end].c->lineBreak && width + chars[end].width() <= W) {
            width += chars[end].width();
            ++end;
        }
        long long startX = hAlign_ == kAlignCenter ? (W - width) / 2 : hAlign_ == kAlignRight ? W - width : 0;
        if (startX < 0) startX = 0;
        long long at = startX;
        const long long top = L * line;
        for (size_t k = next; k < end; ++k) {
            const Placed& p = chars[k];
            const int w = p.width(), h = p.height();
            const int rows = static_cast<int>(std::min<long long>(h, L));
            drawCharacter(picture, p, at, top, rows, keepFrom, rowTo);
            if (p.c->link && at < W) {
                ClickedInfo info;
                info.rect = kite::Rect(static_cast<float>(at), static_cast<float>(content - h * (line + 1LL)),
                                       static_cast<float>(w), static_cast<float>(h));
                info.linkId = p.c->linkId;
                links_.push_back(info);
            }
            at += w;
        }
        next = end;
    }

    if (cut) {
        long long moveDown = vAlign_ == kAlignBottom ? 0 : vAlign_ == kAlignMiddle ? cutRows / 2 : cutRows;
        for (ClickedInfo& info : links_) info.rect.origin.y -= static_cast<float>(moveDown);
        links_.erase(std::remove_if(links_.begin(), links_.end(),
                                    [](const ClickedInfo& info) {
                                        return info.rect.origin.y + info.rect.size.height <= 0;
                                    }),
                     links_.end());
    }
    showTaken(this, std::move(picture), font_, fontSize_);
}

// ---------------------------------------------------------------- touches

void RichText::registerTouch() {
    if (registered_) return;
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, priority_, swallows_);
    registered_ = true;
}

void RichText::unregisterTouch() {
    if (!registered_) return;
    registered_ = false;
    if (kite::Director* d = kite::Director::existing()) d->touchDispatcher()->remove(this);
}

void RichText::onEnterFinished() {
    kite::Sprite::onEnterFinished();
    registerTouch();
}

void RichText::onExit() {
    unregisterTouch();
    kite::Sprite::onExit();
}

void RichText::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (registered_) kite::Director::getInstance()->touchDispatcher()->setSwallows(this, swallows);
}

void RichText::setTouchPriorityLHS(int priority) {
    priority_ = priority;
    if (registered_) kite::Director::getInstance()->touchDispatcher()->setPriority(this, priority);
}

void RichText::forgetTouch(int touchId) {
    for (ClickedInfo& info : links_)
        if (info.touchId == touchId) info.touchId = -1;
}

bool RichText::insideVisibleScrollViews(kite::Touch* touch) const {
    for (kite::Node* p = parent(); p != nullptr; p = p->parent()) {
        if (!p->isVisible()) return false;
        if (kite::ScrollView* view = dynamic_cast<kite::ScrollView*>(p)) {
            kite::Point origin = view->toWorldSpace(kite::Point(0, 0));
            if (!kite::Rect(origin, view->viewSize()).containsPoint(touch->location())) return false;
        }
    }
    return true;
}

bool RichText::passesLabelTests(kite::Touch* touch) const {
    if (getDelegate() == nullptr || parent() == nullptr || !isVisible() || !isEnabled()) return false;
    return boundingBox().containsPoint(parent()->toNodeSpace(touch->location()));
}

bool RichText::touchBegan(kite::Touch* touch) {
    if (touch == nullptr) return false;
    forgetTouch(touch->id());
    if (!insideVisibleScrollViews(touch) || !passesLabelTests(touch)) return false;
    const kite::Point local = toNodeSpace(touch->location());
    bool claimed = false;
    for (ClickedInfo& info : links_) {
        if (info.rect.containsPoint(local)) {
            info.touchId = touch->id();
            claimed = true;
        }
    }
    return claimed;
}

void RichText::touchEnded(kite::Touch* touch) {
    if (touch == nullptr) return;
    int linkId = -1;
    if (passesLabelTests(touch)) {
        const kite::Point local = toNodeSpace(touch->location());
        for (const ClickedInfo& info : links_) {
            if (info.touchId == touch->id() && info.rect.containsPoint(local)) {
                linkId = info.linkId;
                break;
            }
        }
    }
    forgetTouch(touch->id());
    if (linkId < 0) return;
    if (auto delegate = delegate_.call()) delegate->onClickedTextTTF(this, linkId, touch);
}

void RichText::touchCancelled(kite::Touch*) {
    for (ClickedInfo& info : links_) info.touchId = -1;
}
