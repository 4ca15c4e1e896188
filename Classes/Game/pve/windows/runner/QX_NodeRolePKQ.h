// The runner's character (layout "res/pkq_tiao.ccbi"): its size is the size of
// the layout's "m_pNodeSize"; jump() plays the timeline "jump" when the
// character can jump, and 0.5 s after that timeline completes it can jump
// again. The recovery is a delay and a call on the node itself, so it ends
// with the node.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_NodeRolePKQ : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeRolePKQ> {
public:
    static constexpr const char* kLayout = "res/pkq_tiao.ccbi";
    static constexpr const char* kJump = "jump";
    static constexpr float kRecoverySeconds = 0.5f;

    KITE_CREATE(QX_NodeRolePKQ)
    ~QX_NodeRolePKQ() override;
    // Reads the layout; false when it is missing.
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    // The completion callback is set again on every entry, so a character that
    // left the tree and came back still recovers from its jumps.
    void onEnter() override;
    void onExit() override;

    void jump();
    void onAnimationFinished();
    void recoveryJump();
    bool canJump() const { return canJump_; }
    kite::TimelineManager* getAnimationManager() const { return animation_.get(); }

private:
    kite::Node* m_pNodeSize = nullptr;
    kite::RefPtr<kite::TimelineManager> animation_;
    bool canJump_ = true;
};
