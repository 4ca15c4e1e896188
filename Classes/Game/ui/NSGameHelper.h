// Shared helpers of the game's windows.
//
// Only the helpers the feature framework uses stand so far.
#pragma once

#include <string>
#include <vector>

class QX_LayerUnTouchable;

namespace NSGameHelper {

// The pieces between separators in order; empty pieces between two separators
// are kept, an empty last piece is dropped. An empty separator gives the text
// as one piece.
std::vector<std::string> splitEx(const std::string& text, const std::string& separator);
// A full-screen touch blocker (autoreleased).
QX_LayerUnTouchable* createDisableTouchLayer();
// The fixed source type that the login requests and the pay list carry.
int getSrcType();

}  // namespace NSGameHelper
