// Shared helpers of the game's windows.
//
// Only the helpers the feature framework uses stand so far.
#pragma once

#include <string>
#include <vector>

class QX_LayerUnTouchable;
namespace kite {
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

}  // namespace NSGameHelper
