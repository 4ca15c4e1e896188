/*
 * Supplies the game's windows with stateless helpers that turn numbers, times and lists into text
 * or values, choose pictures by star and rank, and adjust nodes already in a tree. Star-based
 * looks come from a card property record found by star, whose frame names go through
 * showFrameOrImage: the sprite frame cache first, then an image file. Missing nodes, records or
 * pictures mostly end a call quietly, leaving the node as it was. State that outlasts a call lies
 * in the engine's shared caches and in the static text buffers of some time formatters. Several
 * layout helpers work from a node's current size or position, so repeating them on the same node
 * adds up.
 */
#include "NSGameHelper.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "AppDelegate.h"
#include "QX_Audio.h"
#include "QX_BaseHooks.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_GameInfo.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "RichText.h"
#include "kite/base/Singletons.h"
#include "kite/base/Utf8.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/RenderTexture.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/services/Clock.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableView.h"

namespace NSGameHelper {

namespace {

// Sheet that setHeadFrame and creatMaskSprite register in the frame cache before they look for
// frames by name.
const char* const kGlobalSheet = "global.plist";
// Tag under which creatMaskSprite adds its texture, and by which its next call in the same parent
// finds and removes it.
constexpr int kMaskTag = 3210;
// Window height at which adjustScrollNode changes nothing.
constexpr float kDesignHeight = 960.0f;

// The result can be null, so each caller tests it before reading a frame name or colour.
QX_CardProperty* propertyOf(unsigned char star) { return QX_CardPropertyMgr::getInstance()->getCardPropertyByStar(star); }

// Decimal value of the leading digits (after blanks and a sign), clamped to the int range.
long long leadingNumber(const char* from, const char* to) {
    while (from < to && (*from == ' ' || *from == '\t')) ++from;
    bool negative = false;
    if (from < to && (*from == '-' || *from == '+')) negative = *from++ == '-';
    long long v = 0;
    for (; from < to && *from >= '0' && *from <= '9'; ++from) {
        v = v * 10 + (*from - '0');
        // Holding the value at INT_MAX + 1 after each digit keeps a long run of digits from
        // overflowing. The extra 1 lets "-2147483648" reach INT_MIN after the sign is applied; a
        // positive value is cut back to INT_MAX below.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    v = negative ? -v : v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return v;
}

// The items of a comma-separated list, at most `maximum`.
std::vector<long long> listItems(const char* text, unsigned short maximum) {
    std::vector<long long> items;
    const char* end = text + std::strlen(text);
    const char* from = text;
    // The size test comes first, so a maximum of 0 gives an empty list. "3,,5," gives 3, 0, 5: the
    // empty item between two commas counts as 0, while nothing is added after the last comma.
    while (items.size() < maximum) {
        const char* comma = std::find(from, end, ',');
        if (comma == end) {
            if (from < end) items.push_back(leadingNumber(from, end));
            break;
        }
        items.push_back(leadingNumber(from, comma));
        from = comma + 1;
    }
    return items;
}

// Characters that safeContentChect accepts besides its ranges. Each is compared with one UTF-16
// unit, so a character that needs a surrogate pair can't be listed here.
const char16_t kNamePunctuation[] = {0x3002, 0xFF0C, 0x3001, 0xFF1F, 0xFF01, 0xFF1A,
                                     0xFF1B, 0xFF08, 0xFF09, 0x0040, 0x201C, 0x201D};

}  // namespace

void showFrameOrImage(kite::Sprite* sprite, const char* name) {
    if (sprite == nullptr || name == nullptr || *name == '\0') return;
    kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // The name was not a registered frame, so it is tried as an image file path.
    if (frame == nullptr) frame = createSpriteFrame(name);
    if (frame != nullptr) sprite->setDisplayFrame(frame);
}

// ---------------------------------------------------------------- Text and numbers

long long remainderOf(long long a, long long b, long long c) {
    long long d = 0;
    // A subtraction overflows upwards only when a is not negative (b is then negative), and
    // downwards only when a is negative. The sign of a therefore tells which limit applies; the
    // second step does the same with d.
    if (__builtin_sub_overflow(a, b, &d)) return a >= 0 ? std::numeric_limits<long long>::max() : 0;
    long long e = 0;
    if (__builtin_sub_overflow(d, c, &e)) return d >= 0 ? std::numeric_limits<long long>::max() : 0;
    // Just the final result is raised to 0; a negative a - b is carried on. 100 - 30 - 80 gives 0,
    // but 10 - 30 - (-50) gives 30.
    return e > 0 ? e : 0;
}

// Divisions drop the rest, they don't round. 99999 stays "99999", 100000 becomes "10万", 99999999
// becomes "9999万" and 123456789 becomes "1亿2345万". The 万 part is left out when it is 0, so
// 100005000 reads "1亿". Old content of out is replaced, and a null prefix counts as none.
bool FormatNumber(std::string& out, unsigned long long value, bool withPrefix, const char* prefix) {
    out = withPrefix && prefix ? prefix : "";
    if (value > 99999999ULL) {
        unsigned long long yi = value / 100000000ULL;
        unsigned long long wan = (value % 100000000ULL) / 10000ULL;
        out += std::to_string(yi) + "亿";
        if (wan > 0) out += std::to_string(wan) + "万";
    } else if (value >= 100000ULL) {
        out += std::to_string(value / 10000ULL) + "万";
    } else {
        out += std::to_string(value);
    }
    return true;
}

void LabelFormatNumber(kite::TextLabel* label, unsigned long long value, bool withPrefix, const char* prefix) {
    if (label == nullptr) return;
    std::string text;
    FormatNumber(text, value, withPrefix, prefix);
    label->setString(text.c_str());
}

// Each field is taken from what the larger unit leaves: 90061 seconds give "1天01时01分", with the
// last second dropped. Copy the text before calling again, as two results of this function share
// one buffer.
const char* formatTimeStringDHM(int s) {
    static char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%d天%02d时%02d分", s / 86400, (s % 86400) / 3600, (s % 3600) / 60);
    return buffer;
}

const char* formatTimeStringDHMS(int s) {
    static char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%d天%02d时%02d分%02d秒", s / 86400, (s % 86400) / 3600, (s % 3600) / 60,
                  s % 60);
    return buffer;
}

// Hours are not wrapped at 24, since there is no day field: 90061 seconds give "25时01分01秒". The
// colon form below counts the same way.
const char* formatTimeStringHMS(int s) {
    static char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%02d时%02d分%02d秒", s / 3600, (s % 3600) / 60, s % 60);
    return buffer;
}

const char* formatTimeStringHMS_colon(int s) {
    static char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
    return buffer;
}

// Names just the largest whole unit, rounded down: 7199 seconds give "1小时前". The tests run from
// days to minutes, so the first that fits wins, and anything under 60, negative values included,
// falls through to one minute.
std::string convertDeltaTime2Data(int s) {
    if (s / 86400 > 0) return std::to_string(s / 86400) + "天前";
    if (s / 3600 > 0) return std::to_string(s / 3600) + "小时前";
    if (s >= 60) return std::to_string(s / 60) + "分钟前";
    return "1分钟前";
}

// Zero parts vanish, even in the middle: 3605 gives "1小时5秒" and 0 gives an empty text. Hours run
// past 24, as there is no day part.
std::string convertDeltaTime2String(int s) {
    std::string text;
    if (s / 3600 > 0) text += std::to_string(s / 3600) + "小时";
    if ((s / 60) % 60 > 0) text += std::to_string((s / 60) % 60) + "分钟";
    if (s % 60 != 0) text += std::to_string(s % 60) + "秒";
    return text;
}

const char* getDataTimeByUnixStamp(unsigned int unixTime) {
    static char buffer[128];
    std::tm local{};
    // The unsigned stamp is widened to 64 bits, so values above INT_MAX stay positive.
    if (!kite::Clock::localTime(static_cast<int64_t>(unixTime), local)) {
        buffer[0] = '\0';
        return buffer;
    }
    // std::tm counts years from 1900 and months from 0, hence the two additions. %2d pads with a
    // blank, not a zero, so five past nine shows as " 9: 5".
    std::snprintf(buffer, sizeof buffer, "%d-%d-%d %2d:%2d:%2d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

void convertToRbfString(std::string& text) {
    // Working byte by byte suits UTF-8 text: the braces are ASCII and never occur inside a
    // multi-byte character.
    for (char& c : text) {
        if (c == '{') c = '<';
        else if (c == '}') c = '>';
    }
}

std::string withoutSixPerEmSpaces(const std::string& text) {
    static const char kSixPerEmSpace[] = "\xE2\x80\x86";
    const size_t n = sizeof(kSixPerEmSpace) - 1;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Near the end compare sees fewer than three bytes and finds no match, so a cut-off
        // sequence is copied as it is.
        if (text.compare(i, n, kSixPerEmSpace) == 0) {
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// "a,,b," split at "," gives "a", "" and "b". The search resumes behind the whole separator, so
// matches never overlap: "aaa" split at "aa" gives "" and "a".
std::vector<std::string> splitEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        if (at == std::string::npos) {
            if (from < text.size()) pieces.push_back(text.substr(from));
            break;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    return pieces;
}

// The caller's array needs room for maximum values. count is reset before the null tests, so it is
// valid on every return; a null array gives true with count 0.
bool resolvIntValueFromString(const char* text, int* values, unsigned short& count, unsigned short maximum) {
    count = 0;
    if (text == nullptr) return false;
    if (values == nullptr) return true;
    for (long long v : listItems(text, maximum)) values[count++] = static_cast<int>(v);
    return true;
}

bool resolvInt16ValueFromString(const char* text, short* values, unsigned short& count, unsigned short maximum) {
    count = 0;
    if (text == nullptr) return false;
    if (values == nullptr) return true;
    for (long long v : listItems(text, maximum)) {
        // The list reader clamps to the int range only, so a second clamp is needed before the
        // cast: 40000 is stored as 32767 instead of wrapping to a negative number.
        if (v > SHRT_MAX) v = SHRT_MAX;
        if (v < SHRT_MIN) v = SHRT_MIN;
        values[count++] = static_cast<short>(v);
    }
    return true;
}

bool safeContentChect(const char* text) {
    if (text == nullptr) return false;
    std::u16string units;
    if (!kite::Utf8::toUtf16(text, units)) return false;
    for (char16_t u : units) {
        // The ranges are tested on single UTF-16 units. Surrogates lie outside them and outside
        // the table, so a character beyond the basic plane, such as most emoji, makes the name
        // fail.
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x2000 && u <= 0x2BFF) || u <= 0x036E) continue;
        if (std::find(std::begin(kNamePunctuation), std::end(kNamePunctuation), u) != std::end(kNamePunctuation))
            continue;
        return false;
    }
    return true;
}

bool getRoleNameWithLocation(std::string& out) {
    out = QX_BaseHooks::roleName();
    return true;
}

// Role 3000123 gives 2. Ids below 1000000 give -1, which is why the quotient is cast to int before
// the subtraction.
int getServerByRoleID(unsigned int roleId) { return static_cast<int>(roleId / 1000000) - 1; }

int getSrcType() { return QX_SourceType::current(); }

// Ranks 0 to 9 give 1, 10 to 19 give 2, and 20 gives 3.
int getShapeTypeByRank(int rank) { return rank / 10 + 1; }

// ---------------------------------------------------------------- Pictures

kite::SpriteFrame* createSpriteFrame(const char* file) {
    if (file == nullptr || *file == '\0') return nullptr;
    kite::Texture* texture = kite::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return nullptr;
    return kite::SpriteFrame::createWithTexture(texture);
}

void setSpriteFrame(kite::Sprite* sprite, const char* file) {
    if (sprite == nullptr) return;
    kite::SpriteFrame* frame = createSpriteFrame(file);
    if (frame) sprite->setDisplayFrame(frame);
}

// Unlike showFrameOrImage this has no file fallback: the sheet holding the frame must be
// registered beforehand, or the sprite keeps its picture.
void setSpriteFrameWithFrameCache(kite::Sprite* sprite, const char* frameName) {
    if (sprite == nullptr || frameName == nullptr) return;
    kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (frame) sprite->setDisplayFrame(frame);
}

// An item that is not a SpriteMenuItem is skipped by the cast. The frame is looked up before any
// state is set, so the three states change together or not at all.
void setMenuItemImage4AllState(kite::MenuItem* item, const char* frameName) {
    kite::SpriteMenuItem* images = dynamic_cast<kite::SpriteMenuItem*>(item);
    if (images == nullptr || frameName == nullptr) return;
    kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (frame == nullptr) return;
    images->setNormalSpriteFrame(frame);
    images->setSelectedSpriteFrame(frame);
    images->setDisabledSpriteFrame(frame);
}

void setControlButtonTitleAllState(kite::ControlButton* button, const char* title) {
    if (button == nullptr) return;
    const char* text = title ? title : "";
    for (kite::ControlState state : {kite::ControlState::Normal, kite::ControlState::Highlighted,
                                     kite::ControlState::Disabled, kite::ControlState::Selected})
        button->setTitleForState(text, state);
}

void setQualityFrameByStar(kite::Sprite* sprite, unsigned char star) {
    QX_CardProperty* property = propertyOf(star);
    if (sprite && property) showFrameOrImage(sprite, property->getCardFrame());
}

void setColorByStar(kite::Node* node, unsigned char star) {
    QX_CardProperty* property = propertyOf(star);
    if (node && property) node->setColor(property->getHeadFrameColor());
}

void setQualityColor(kite::Node* node, unsigned char star) { setColorByStar(node, star); }

void setRankFrame(kite::Sprite* sprite, unsigned char star, int rank) {
    QX_CardProperty* property = propertyOf(star);
    if (sprite == nullptr || property == nullptr) return;
    // Ranks 10 to 19 take index 1, exactly 20 takes 2, and every other rank takes 0.
    int index = rank >= 10 && rank <= 19 ? 1 : rank == 20 ? 2 : 0;
    showFrameOrImage(sprite, property->getRankFrame(index));
}

void setHeadFrame(kite::Sprite* sprite, unsigned char star, int kind, int rank, bool circle) {
    if (sprite == nullptr) {
        QX_LOG("ERROR: NSGameHelper::");
        return;
    }
    QX_CardProperty* property = propertyOf(star);
    if (property == nullptr) return;
    // The sheet is registered before the lookup, so its frames can be found by name even if no
    // window has loaded it yet.
    kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGlobalSheet);
    showFrameOrImage(sprite, circle ? property->getCircleFrame(kind) : property->getHeadFrame(kind));
    // Rank matters for kind 0 alone. Other kinds leave the sprite's children untouched, including
    // an effect added by an earlier call.
    if (kind == 0) getHeadEffectsByRank(sprite, rank);
}

void getHeadEffectsByRank(kite::Sprite* sprite, int rank) {
    if (sprite == nullptr) return;
    // Clearing first keeps effects from piling up on a reused sprite, and removes the old one when
    // the new rank is below 10. It takes every child, so add other children after this call.
    sprite->removeAllChildren();
    const char* file = rank >= 20 ? "res/eff_node_2ndbreakthrough.ccbi"
                       : rank >= 10 ? "res/eff_node_1stbreakthrough.ccbi"
                                    : nullptr;
    if (file == nullptr) return;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* effect = reader->readNodeGraphFromFile(file);
    if (effect == nullptr) return;
    effect->setPosition(sprite->contentSize().width / 2, sprite->contentSize().height / 2);
    sprite->addChild(effect);
}

kite::Color3B getCorlorByShape(unsigned short shape) {
    static const kite::Color3B table[4] = {kite::Color3B(195, 200, 206), kite::Color3B(0, 249, 0),
                                           kite::Color3B(0, 249, 0), kite::Color3B(0, 249, 0)};
    // A shape above 3 uses entry 0: shape 7 gives (195, 200, 206).
    return table[shape <= 3 ? shape : 0];
}

// Every null return comes before the sprite is changed. On success the sprite stays in its parent
// but hidden, with a new position and blend function, and the returned texture is shown instead.
kite::RenderTexture* creatMaskSprite(kite::Sprite* sprite, kite::Sprite* mask, bool enable) {
    if (!enable || sprite == nullptr || sprite->parent() == nullptr) return nullptr;
    // The handle holds the mask during the call, whether it was passed in or made below from the
    // default frame.
    kite::RefPtr<kite::Sprite> shape(mask);
    if (!shape) {
        kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
        if (!frames->hasFrame("header_passage.png")) frames->addSpriteFramesWithFile(kGlobalSheet);
        if (frames->hasFrame("header_passage.png")) shape = kite::Sprite::createWithSpriteFrameName("header_passage.png");
    }
    if (!shape) return nullptr;
    const kite::Size size = sprite->contentSize();
    const int w = static_cast<int>(std::floor(size.width)), h = static_cast<int>(std::floor(size.height));
    kite::RefPtr<kite::RenderTexture> texture = kite::RenderTexture::create(w, h);
    if (!texture) return nullptr;

    kite::Node* parent = sprite->parent();
    // Taken before the sprite is moved for drawing, because the texture is later placed by this
    // old box.
    const kite::Rect before = sprite->boundingBox();
    const kite::Point centre(w / 2.0f, h / 2.0f);
    // Both are hidden at the end of a call, so a sprite or mask used again must be shown before it
    // is drawn.
    sprite->setVisible(true);
    shape->setVisible(true);
    sprite->setPosition(centre);
    shape->setPosition(centre);
    // The mask is written unchanged, alpha included. The sprite then replaces it, multiplied by
    // the alpha already there: where the mask's alpha is 0.5 the sprite comes out at half
    // strength, where it is 0 nothing remains. The mask must therefore be visited first.
    shape->setBlendFunc(kite::BlendFunc(kite::kBlendOne, kite::kBlendZero));
    sprite->setBlendFunc(kite::BlendFunc(kite::kBlendDstAlpha, kite::kBlendZero));
    texture->begin();
    shape->visit(kite::RenderContext::current());
    sprite->visit(kite::RenderContext::current());
    texture->end();
    shape->setVisible(false);
    sprite->setVisible(false);

    // Drops the texture of an earlier call, so a parent holds one masked picture at a time.
    parent->removeChildByTag(kMaskTag);
    // The texture stands where the sprite stood: its centre on the sprite's old centre.
    texture->setPosition(before.origin.x + before.size.width / 2, before.origin.y + before.size.height / 2);
    parent->addChild(texture.get(), sprite->zOrder(), kMaskTag);
    return texture.get();
}

void centerStars(const std::vector<kite::Sprite*>& stars, unsigned char total, unsigned char shown) {
    if (total <= 1 || shown >= total) return;
    const size_t n = std::min<size_t>(total, stars.size());
    if (n < 2 || stars[0] == nullptr || stars[1] == nullptr) return;
    const float g = stars[1]->positionX() - stars[0]->positionX();
    // Half the width of the missing stars. With a spacing of 20, 5 in total and 3 shown, the shift
    // is (100 - 60) / 2 = 20: stars at 0, 20, 40 move to 20, 40, 60, around the old middle of 40.
    // The shift is added to the current x, so the stars must stand at their layout positions.
    const float shift = (g * total - g * shown) / 2;
    for (size_t i = 0; i < n; ++i) {
        kite::Sprite* star = stars[i];
        if (star == nullptr) continue;
        if (i < shown) star->setPositionX(star->positionX() + shift);
        star->setVisible(i < shown);
    }
}

kite::ProgressTimer* makeProgressBar(kite::Sprite* sprite) {
    if (sprite == nullptr || sprite->parent() == nullptr) return nullptr;
    // Leaving the parent gives up the parent's reference, so this handle keeps the sprite alive
    // until the bar is made. Parent, position, scales and z order are read before the removal for
    // the same reason of order.
    kite::RefPtr<kite::Sprite> hold(sprite);
    kite::RefPtr<kite::Node> parent(sprite->parent());
    const kite::Point at = sprite->position();
    const float sx = sprite->scaleX(), sy = sprite->scaleY();
    const int z = sprite->zOrder();
    sprite->removeFromParent(true);
    sprite->setPosition(0, 0);
    kite::ProgressTimer* bar = kite::ProgressTimer::create(sprite);
    if (bar == nullptr) return nullptr;
    bar->setType(kite::ProgressTimerType::Bar);
    bar->setScaleX(sx);
    bar->setScaleY(sy);
    // The fill is anchored at x = 0 and changes along x only, so the bar grows rightwards at full
    // height.
    bar->setMidpoint(kite::Point(0, 1));
    bar->setBarChangeRate(kite::Point(1, 0));
    bar->setPosition(at);
    parent->addChild(bar, z);
    return bar;
}

// ---------------------------------------------------------------- Layers and layout

QX_LayerUnTouchable* createDisableTouchLayer() { return QX_LayerUnTouchable::create(); }
QX_LayerUnTouchable* createDisableTouchLayer1() { return QX_LayerUnTouchable::create1(); }
QX_LayerUnTouchable* createDisableTouchLayer12() { return QX_LayerUnTouchable::create12(); }

bool adjustScrollNode(kite::Node* node) {
    if (node == nullptr) return false;
    // A window 1136 high adds 176; one below 960 gives a negative value and shrinks the node.
    // Every call adds it again, so stretch a node once.
    const float extra = kite::Director::getInstance()->winSize().height - kDesignHeight;
    kite::Size size = node->contentSize();
    size.height += extra;
    node->setContentSize(size);
    return true;
}

bool AutoScale9Sprite(kite::NineSliceSprite* sprite) { return adjustScrollNode(sprite); }

bool PreProcessNode(kite::Node* node, const char* memberName) {
    // 12 is the length of "scale9sprite", so a name such as "scale9sprite2" matches too.
    if (memberName == nullptr || std::strncmp(memberName, "scale9sprite", 12) != 0) return false;
    return adjustScrollNode(node);
}

void reloadDataWithNoMove(kite::TableView* table) {
    if (table == nullptr) return;
    // Read before the reload, which may move the table.
    const kite::Point old = table->contentOffset();
    table->reloadData();
    const float content = table->containerSize().height;
    const float view = table->viewSize().height;
    // With content 1000 and view 400 the offset runs from -600 to 0, and 1 is allowed for
    // rounding. An old offset of -300 is restored; -650, possible after the content shrank, is
    // not, and the table stays where the reload put it. Content that fits the view is left alone
    // as well.
    if (content > view && old.y >= view - content - 1)
        table->setContentOffset(kite::Point(old.x, old.y > 0 ? 0 : old.y), false);
}

RichText* createRichBox(const char* text, const kite::Size& box, bool) {
    return RichText::create(text ? text : "", 24, box, RichText::kAlignLeft, RichText::kAlignTop);
}

kite::TtfLabel* createLabelText(const char* text, const kite::Size& box) {
    kite::TtfLabel* label = kite::TtfLabel::create(text ? text : "", "Helvetica", 26, box, kite::TextHAlign::Left,
                                                   kite::TextVAlign::Top);
    // With a fixed height the label takes the whole box as its size, even for a short text; with
    // height 0 the size it measured stays.
    if (label && box.height > 0) label->setContentSize(box);
    return label;
}

void GotoCreateRole() {
    // Without a current application the call does nothing.
    if (AppDelegate* app = AppDelegate::current()) app->goLogin();
}

void playSoundEntry(unsigned short entry) {
    const std::string path = QX_GameInfo::GetConfigValue("BGM.xml", entry, "filepath");
    if (!path.empty()) QX_Audio::getInstance()->playEffect(path.c_str(), false);
}

}  // namespace NSGameHelper

bool PreReadScale9Sprite(kite::Node* node, const char* memberName) {
    return NSGameHelper::PreProcessNode(node, memberName);
}

// Weak: a test's override linked beside the game takes its place.
__attribute__((weak)) int QX_SourceType::current() { return NSGameHelper::kBuildSrcType; }
