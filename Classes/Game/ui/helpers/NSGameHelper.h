// Folder ui/helpers: the windows' shared helpers, the rule window and small widgets.
//
// Shared helpers of the game's windows: texts and numbers, pictures, frames and
// colours by star and rank (the card looks of QX_CardPropertyMgr), touch
// blockers and layout stretches. Main thread only. The same namespace holds
// the questions to the subsystems in their own layers: the pets
// (NSGameHelperPets.h), the items and compose recipes (NSGameHelperItems.h),
// the team (NSGameHelperTeam.h) and the mail (NSGameHelperMail.h) in their
// data folders, and the pet, item and head views by template in ui/rewards
// (NSGameHelperViews.h).
//
// Rules kept here:
//  - Every sprite or label argument may be null and is then skipped.
//  - The time formats return a static buffer of their own each (valid until the
//    next call of the same function).
//  - FormatNumber writes the whole text into a std::string (any prefix fits);
//    the hundred-million count is a 64-bit number.
//  - The integer list readers never store at or past the maximum.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Geometry.h"

class QX_LayerUnTouchable;
class RichText;
namespace kite {
class Node;
class Object;
class Sprite;
class SpriteFrame;
class TextLabel;
class TtfLabel;
class MenuItem;
class ControlButton;
class NineSliceSprite;
class ProgressTimer;
class RenderTexture;
class TableView;
}  // namespace kite

namespace NSGameHelper {

// ---- Text and numbers
// The value with the units 万 and 亿, after the prefix when withPrefix; true.
bool FormatNumber(std::string& out, unsigned long long value, bool withPrefix, const char* prefix);
// The same text into a label (a null label does nothing).
void LabelFormatNumber(kite::TextLabel* label, unsigned long long value, bool withPrefix, const char* prefix);
// a - b - c, never below 0; held at the largest value where a cost table's coins
// (signed 64 bits) would carry it past the range.
long long remainderOf(long long a, long long b, long long c);
const char* formatTimeStringDHM(int seconds);
const char* formatTimeStringDHMS(int seconds);
const char* formatTimeStringHMS(int seconds);
const char* formatTimeStringHMS_colon(int seconds);
// The age of a past moment: "%d天前", "%d小时前", "%d分钟前", else "1分钟前".
std::string convertDeltaTime2Data(int seconds);
// "%d小时%d分钟%d秒", each part only when not 0.
std::string convertDeltaTime2String(int seconds);
// "%d-%d-%d %2d:%2d:%2d" in local time; empty when the time cannot be converted.
const char* getDataTimeByUnixStamp(unsigned int unixTime);
// Every "{" becomes "<" and every "}" becomes ">".
void convertToRbfString(std::string& text);
// The text without its U+2006 (six-per-em space) characters, which the edit
// boxes of names and accounts drop.
std::string withoutSixPerEmSpaces(const std::string& text);
// The pieces between separators in order; empty pieces between two separators
// are kept, an empty last piece is dropped. An empty separator gives the text
// as one piece.
std::vector<std::string> splitEx(const std::string& text, const std::string& separator);
// A comma-separated list of decimal numbers (leading digits of each item, 0
// without; long digit runs clamp to the int range). At most `maximum` items are
// stored; a text that ends with a comma ends there. False only for a null text
// (count 0).
bool resolvIntValueFromString(const char* text, int* values, unsigned short& count, unsigned short maximum);
bool resolvInt16ValueFromString(const char* text, short* values, unsigned short& count, unsigned short maximum);
// True when every character may stand in a name; false for null or invalid UTF-8.
bool safeContentChect(const char* text);
// The player's name from the player record (QX_BaseHooks::roleName); true.
bool getRoleNameWithLocation(std::string& out);
// role id / 1000000 - 1.
int getServerByRoleID(unsigned int roleId);
// The source type that the login requests and the pay list carry: the build's, 68.
// (A test may put another value in its place: QX_SourceType.)
int getSrcType();
constexpr int kBuildSrcType = 68;
// rank / 10 + 1.
int getShapeTypeByRank(int rank);

// ---- Pictures, frames and colours
// A frame of the whole image (through the texture cache), or null.
kite::SpriteFrame* createSpriteFrame(const char* file);
// A frame of the frame cache by name, else the image file of that name; the
// sprite keeps its picture when neither exists (or for a null or empty name).
void showFrameOrImage(kite::Sprite* sprite, const char* name);
void setSpriteFrame(kite::Sprite* sprite, const char* file);
void setSpriteFrameWithFrameCache(kite::Sprite* sprite, const char* frameName);
void setMenuItemImage4AllState(kite::MenuItem* item, const char* frameName);
void setControlButtonTitleAllState(kite::ControlButton* button, const char* title);
void setQualityFrameByStar(kite::Sprite* sprite, unsigned char star);
void setColorByStar(kite::Node* node, unsigned char star);
void setQualityColor(kite::Node* node, unsigned char star);
void setRankFrame(kite::Sprite* sprite, unsigned char star, int rank);
// kind 0 pets, 1 items.
void setHeadFrame(kite::Sprite* sprite, unsigned char star, int kind, int rank, bool circle);
void getHeadEffectsByRank(kite::Sprite* sprite, int rank);
kite::Color3B getCorlorByShape(unsigned short shape);
// The sprite drawn through the mask into a render texture that takes the
// sprite's place in its parent (tag 3210, the sprite's z order); null when
// disabled or without sprite or parent.
kite::RenderTexture* creatMaskSprite(kite::Sprite* sprite, kite::Sprite* mask, bool enable);
// Centres the first `shown` of `total` stars (at most stars.size() are read).
void centerStars(const std::vector<kite::Sprite*>& stars, unsigned char total, unsigned char shown);
// Replaces the sprite in its parent by a horizontal bar made from it that
// fills from the left: the same place, scales and z order. Null for a null
// sprite or one without a parent.
kite::ProgressTimer* makeProgressBar(kite::Sprite* sprite);

// ---- Layers and layout
QX_LayerUnTouchable* createDisableTouchLayer();
QX_LayerUnTouchable* createDisableTouchLayer1();
QX_LayerUnTouchable* createDisableTouchLayer12();
// Adds (screen height - 960) to the node's content height; false for null.
bool adjustScrollNode(kite::Node* node);
bool AutoScale9Sprite(kite::NineSliceSprite* sprite);
// The stretch for members whose name begins with "scale9sprite"; false otherwise.
bool PreProcessNode(kite::Node* node, const char* memberName);
// Reloads and keeps the scroll position where the content allows it.
void reloadDataWithNoMove(kite::TableView* table);
RichText* createRichBox(const char* text, const kite::Size& box, bool unused);
// A label of the default font, size 26, with the box as dimensions; a box of
// height 0 measures the wrapped text's height.
kite::TtfLabel* createLabelText(const char* text, const kite::Size& box);
// Back to the login scene through the application (AppDelegate::goLogin), where
// a login without a role goes on to role creation.
void GotoCreateRole();
// Plays the effect of entry `entry` of BGM.xml once (nothing for an empty path).
void playSoundEntry(unsigned short entry);

}  // namespace NSGameHelper

// The same as NSGameHelper::PreProcessNode.
bool PreReadScale9Sprite(kite::Node* node, const char* memberName);

// The source type getSrcType gives: the build's. A test links another
// current() in its place (tests/support/SourceTypeOverride.cpp); the shipped
// library has only this one.
class QX_SourceType {
public:
    static int current();
};
