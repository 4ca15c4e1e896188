// The PvE command list: a pop-up panel of the home layer (z 20) holding the
// entrances of chapter battles (holder "1") and the running mini-game (holder
// "2") in a horizontally scrolling strip (frame "res/gui_main_command_2.ccbi",
// strip "res/obj_command_list_pve.ccbi"). It opens and closes with the frame's
// timelines "open" and "close"; while it closes a 10 s blocker stands, removed
// with the list when "close" completes. A touch outside its strip (left, right
// or above; not below) asks the home layer to close both lists and still
// reaches the widgets beneath.
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/ui/ScrollView.h"

class QX_FunctionPveMain : public QX_ResWindow, public kite::DeclaredLayout<QX_FunctionPveMain> {
public:
    KITE_CREATE(QX_FunctionPveMain)
    QX_FunctionPveMain();
    ~QX_FunctionPveMain() override;
    bool init() override;
    virtual bool initFunctions();
    void onExit() override;
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    void onOpen();
    void onClose();
    void onCloseComplete();

    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;
    // Whether a world point lies outside the strip in a way that closes the lists.
    bool closesAt(const kite::Point& world) const;

    kite::Node* holder(int index) const;  // 1 to 8
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }

    static constexpr const char* kFrameLayout = "res/gui_main_command_2.ccbi";
    static constexpr const char* kStripLayout = "res/obj_command_list_pve.ccbi";
    static constexpr int kTouchPriority = -128;
    static constexpr float kCloseBlockSeconds = 10.0f;

    kite::RefPtr<kite::Node> holder1, holder2, holder3, holder4, holder5, holder6, holder7, holder8;
    kite::RefPtr<kite::Node> scrollsize;
    kite::RefPtr<kite::Node> m_pCommandList;

protected:
    bool initWithStrip(const char* stripLayout);
    // Empties a holder and puts the entrance of the type into it, when the registry holds the type.
    void placeEntrance(int holderIndex, int type);

    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::RefPtr<kite::ScrollView> scroll_;
};
