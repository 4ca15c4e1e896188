// The unlock tip of a feature: a popup laid out by the `activateccbi` layout of
// the feature's function item, with a go button ("onGoIndexClick") and a close
// button ("onCloseClick").
//
// The tip is bound to its feature interface by a weak handle: the registry may
// destroy its interfaces while the tip is still on screen, and the go button
// then only removes the tip. While the tip is in the running scene the tutorial
// reports the modal window "QX_FunctionActivatedTip" as open.
#pragma once

#include "QX_FunctionUnlockTip.h"

class QX_FunctionActivatedTip : public QX_FunctionUnlockTip {
public:
    // The autoreleased tip, or null when the layout cannot be read (or its name
    // is absolute or leaves the search paths).
    static QX_FunctionActivatedTip* create(const char* layout);
    virtual bool init(const char* layout);
    using QX_ResWindow::init;

    void onGoIndexClick(kite::Object* sender) override;
    void onCloseClick(kite::Object* sender) override;

    void onEnter() override;
    void onExit() override;

    static constexpr const char* kDialogName = "QX_FunctionActivatedTip";
    static constexpr const char* kChapterDialogName = "QX_LayerChapterWnd";
};
