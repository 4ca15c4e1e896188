// The control events (bits, as a control button sends them) and the states a
// control button has a title for. The layout model names them with the same types.
#pragma once

namespace kite {

enum ControlEvent : unsigned int {
    kControlEventTouchDown = 1u << 0,
    kControlEventTouchDragInside = 1u << 1,
    kControlEventTouchDragOutside = 1u << 2,
    kControlEventTouchDragEnter = 1u << 3,
    kControlEventTouchDragExit = 1u << 4,
    kControlEventTouchUpInside = 1u << 5,
    kControlEventTouchUpOutside = 1u << 6,
    kControlEventTouchCancel = 1u << 7,
    kControlEventValueChanged = 1u << 8,
};

enum class ControlState { Normal, Highlighted, Disabled, Selected };

}  // namespace kite
