/*
 * Default handlers for both receiver kinds, so a subclass overrides just the events it needs.
 */
#include "kite/input/TouchDelegate.h"

namespace kite {

OneByOneTouchDelegate::~OneByOneTouchDelegate() = default;
// Unless overridden the touch is not claimed, so the other three handlers get no calls for it.
bool OneByOneTouchDelegate::touchBegan(Touch*) { return false; }
void OneByOneTouchDelegate::touchMoved(Touch*) {}
void OneByOneTouchDelegate::touchEnded(Touch*) {}
void OneByOneTouchDelegate::touchCancelled(Touch*) {}

AllAtOnceTouchDelegate::~AllAtOnceTouchDelegate() = default;
void AllAtOnceTouchDelegate::touchesBegan(const std::vector<Touch*>&) {}
void AllAtOnceTouchDelegate::touchesMoved(const std::vector<Touch*>&) {}
void AllAtOnceTouchDelegate::touchesEnded(const std::vector<Touch*>&) {}
void AllAtOnceTouchDelegate::touchesCancelled(const std::vector<Touch*>&) {}

}  // namespace kite
