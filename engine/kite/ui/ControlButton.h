// A control button: a touchable node that sends control events to its targets.
//
// Touch: one-by-one at priority 0 (setTouchPriority changes it), swallowing
// unless setSwallowsTouches(false). A touch begins on the button when the button
// is enabled, it and its ancestors are visible and the point is inside its
// rectangle (0, 0, content size); it then is highlighted and sends TouchDown.
// While the finger moves it sends DragInside / DragOutside, and DragEnter /
// DragExit when it crosses the edge. Touch-up inside plays the click first
// (executePlaySound(button), through the button kind of ClickSoundDelegate) and
// then sends TouchUpInside; touch-up outside sends TouchUpOutside and plays
// nothing; a cancel sends TouchCancel. A disabled button claims nothing.
// The began/moved/ended operations are public so that a window that owns the
// touch may forward it by hand; touchBegan answers whether the button accepted.
// Unlike plain layers a button is placed by its anchor (0.5, 0.5).
// Targets are not retained; a handler receives the button as the sender.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/scene/Layer.h"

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

class ControlButton : public Layer {
public:
    KITE_CREATE(ControlButton)
    static ControlButton* create(const char* title, const Size& size);
    bool init() override;

    void addTargetWithActionForControlEvents(Object* target, ControlHandler action, unsigned int events);
    void removeTargetWithActionForControlEvents(Object* target, ControlHandler action, unsigned int events);
    // Calls every target registered for each event bit, in registration order.
    void sendActionsForControlEvents(unsigned int events);
    bool hasActionsFor(unsigned int event) const;
    // True when this target's action is registered for the event (for tools that find a handler's button).
    bool hasTargetAction(const Object* target, ControlHandler action, unsigned int event) const;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setHighlighted(bool h) { highlighted_ = h; }
    bool isHighlighted() const { return highlighted_; }
    void setSelected(bool s) { selected_ = s; }
    bool isSelected() const { return selected_; }
    ControlState state() const;

    void setTitleForState(const char* title, ControlState state);
    // The title of a state; the normal title when that state has none.
    std::string getTitleForState(ControlState state) const;
    std::string currentTitle() const { return getTitleForState(state()); }
    // The background frame name of a state ("" when none); recorded only.
    void setBackgroundFrameNameForState(const std::string& frame, ControlState state);
    std::string getBackgroundFrameNameForState(ControlState state) const;

    bool isTouchInside(Touch* touch) const;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    void setSoundFile(std::string file) override;
    void executePlaySound(Node* sender) override;

private:
    struct Action {
        Object* target;
        ControlHandler action;
        unsigned int events;
    };
    std::vector<Action> actions_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, std::string> backgrounds_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
    bool inside_ = false;
};

}  // namespace kite
