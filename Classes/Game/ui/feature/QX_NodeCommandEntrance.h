// The command entrance: an entrance button of the command bar (layout
// "res/main_node_homepage.ccbi", whose timelines it keeps). Its redraw leaves
// node_event as it is; setEff shows the attention badge holder and runs the
// timeline "Default Timeline" (on) or "starequip" (off).
#pragma once

#include "QX_FunctionEntranceWnd.h"
#include "kite/layout/TimelineManager.h"


class QX_NodeCommandEntrance : public QX_FunctionEntranceWnd {
public:
    ~QX_NodeCommandEntrance() override;
    // Fails when the layout does not load.
    bool init() override;
    void onResetWnd() override;
    void setEff(bool on);

    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    static constexpr const char* kLayout = "res/main_node_homepage.ccbi";

protected:
    const char* layoutFile() const override { return kLayout; }
    kite::RefPtr<kite::TimelineManager> timelines_;
};
