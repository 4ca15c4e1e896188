// Shared helpers of the game's windows.
//
// Only the helpers the feature framework uses stand so far.
#pragma once

#include <string>
#include <vector>

class QX_LayerUnTouchable;
namespace kite {
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace kite

namespace NSGameHelper {

// The pieces between separators in order; empty pieces between two separators
// are kept, an empty last piece is dropped. An empty separator gives the text
// as one piece.
std::vector<std::string> splitEx(const std::string& text, const std::string& separator);
// A full-screen touch blocker (autoreleased).
QX_LayerUnTouchable* createDisableTouchLayer();

// The build's source type: 68. A test may put another value in its place
// (setSrcTypeForTests) and takes it away with clearSrcTypeForTests (the
// engine's singleton reset between tests does it too).
int getSrcType();
void setSrcTypeForTests(int type);
void clearSrcTypeForTests();
constexpr int kBuildSrcType = 68;

// Replaces the sprite in its parent by a horizontal bar made from it that
// fills from the left: the same place, scales and z order. Null for a null
// sprite or one without a parent.
kite::ProgressTimer* makeProgressBar(kite::Sprite* sprite);

// ---- Pictures and frames
// The cached frame of that name becomes the sprite's frame; nothing when the
// cache has no such frame.
void setSpriteFrameWithFrameCache(kite::Sprite* sprite, const char* frameName);
// The cached frame becomes the normal, selected and disabled image of an image
// menu item; nothing when the cache has no such frame.
void setMenuItemImage4AllState(kite::MenuItem* item, const char* frameName);

}  // namespace NSGameHelper
