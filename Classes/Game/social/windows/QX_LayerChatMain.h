// The chat button of the home scene ("res/chat_node_btn.ccbi"), the running
// scene's child with tag 110 at z 2. It floats at (0.9, 0.2) of the screen and
// can be dragged anywhere; a release after no move of more than 3 points
// opens the chat window (tag 111, z 6). A line pushed while no chat window is
// open makes it pulse ("active", repeated from its own end) until the next
// click ("noactive").
//
// Touches: one-by-one at priority -128, swallowing; a touch begins on the
// button only while no chat window is open, the layer is visible, no sibling
// above it but message boxes (z 20), and the point lies strictly inside the
// sprite.
//
// Windows record whether they want it shown under their name; the layer's
// visibility follows the latest wish.
#pragma once

#include <map>
#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"

class SocketResponse;

class QX_LayerChatMain : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerChatMain> {
public:
    KITE_CREATE(QX_LayerChatMain)
    static constexpr const char* kLayout = "res/chat_node_btn.ccbi";
    static constexpr int kTouchPriority = -128;
    static constexpr float kClickSlop = 3.0f;
    static constexpr int kMessageBoxZ = 20;
    static constexpr unsigned short kEntrySound = 4;

    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    // Records the wish of the window named by key and sets the visibility of
    // the running scene's chat layer (tag 110) when there is one.
    static void SetChatMainVisible(bool visible, const char* key);
    // The recorded wish of a window name (true when none was recorded).
    static bool getChatMainWish(const std::string& key);

    bool touchBegan(kite::Touch* touch) override;
    void touchMoved(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;
    void touchCancelled(kite::Touch*) override {}
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    bool hasNewLine() const { return newLine_; }
    bool isMoved() const { return moved_; }
    kite::Node* getRoot() const { return root_.get(); }
    kite::Sprite* getSprite() const { return m_pSprite.get(); }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

    static constexpr int kTag = 110;
    static constexpr int kZ = 2;

private:
    void onTimelineEnd(const std::string& name);
    void openChat();

    kite::RefPtr<kite::Sprite> m_pSprite;
    kite::RefPtr<kite::Node> root_;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::Size screen_;
    bool moved_ = false;
    bool newLine_ = false;
    QX_ReplyRegistration replies_{this, &QX_LayerChatMain::onMsgRecv, {12603}};
};
