// The toast: a line of text that plays the layout's "Default Timeline" and
// removes itself when it completes (MessageOver). Touches pass through. A
// layout without that timeline removes the toast after kShownSeconds instead.
// The completion target is the box itself (the timeline holds it weakly).
//
// Layout "res/message_layer_title.ccbi" with the label "text_message"; no
// handlers. Leaving the scene clears the completion callback.
#pragma once

#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"

namespace kite {
class TtfLabel;
}

class QX_MessageBox4 : public kite::Layer,
                       public kite::DeclaredLayout<QX_MessageBox4> {
public:
    KITE_CREATE(QX_MessageBox4)
    bool init() override;

    // Sets the text and starts the timeline, with the box as completion target.
    void show(const char* text);
    void MessageOver();
    void onExit() override;

    // Members and handlers bind through the declaration (the reader consults it).
    static const kite::LayoutDeclaration& declaration();

    kite::TtfLabel* getTextLabel() const { return text_message; }
    kite::TimelineManager* getTimelineManager() const { return timelines_.get(); }

    static constexpr const char* kLayoutFile = "res/message_layer_title.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr float kShownSeconds = 2.0f;

private:
    // Nodes of the box's own layout, bound by the reader: they live as long as the box keeps it.
    kite::TtfLabel* text_message = nullptr;
    kite::RefPtr<kite::TimelineManager> timelines_;
};
