// The waiting indicator and the invisible touch blocker.
//
// Layout "res/message_layer_responsetime.ccbi" with the label "message"; no
// handlers. The box takes every touch (one-by-one at priority -128, a blocker
// of every touch target drawn beneath it whatever its order,
// swallowing) until it removes itself:
//  - startWaiting(s): after s seconds it fades out in 0.2 s and removes itself;
//  - startBlocking(s): every visible child is removed at once, and after s
//    seconds the box removes itself without a fade;
//  - startWaiting(s, target, selector): the layout's "Default Timeline" runs;
//    after s seconds the box fades out, calls the target's selector (no
//    argument) and removes itself. The call action retains the box while the
//    callback runs, so the callback may remove every box.
// MessageOver() is the removal: it clears the layout's completion callback and
// removes the box with cleanup.
#pragma once

#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"

namespace kite {
class TtfLabel;
}

class QX_MessageBox3 : public kite::Layer,
                       public kite::DeclaredLayout<QX_MessageBox3> {
public:
    KITE_CREATE(QX_MessageBox3)
    bool init() override;

    void startWaiting(float seconds);
    void startBlocking(float seconds);
    void startWaiting(float seconds, kite::Object* target, kite::CallHandler selector);
    void MessageOver();

    // Members and handlers bind through the declaration (the reader consults it).
    static const kite::LayoutDeclaration& declaration();

    // Touch: every touch is claimed and swallowed.
    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;

    kite::TtfLabel* getMessageLabel() const { return message; }
    kite::TimelineManager* getTimelineManager() const { return timelines_.get(); }

    static constexpr const char* kLayoutFile = "res/message_layer_responsetime.ccbi";
    static constexpr int kTouchPriority = -128;
    static constexpr float kFadeSeconds = 0.2f;

private:
    void onTimeUp();

    // Nodes of the box's own layout, bound by the reader: they live as long as the box keeps it.
    kite::TtfLabel* message = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::WeakRef<kite::Object> target_;  // weak: a target that died is not called
    kite::CallHandler selector_ = nullptr;
};
