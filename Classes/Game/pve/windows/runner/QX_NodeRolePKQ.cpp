/*
 * Lets the character jump once at a time. jump() takes the canJump_ flag away and starts the
 * timeline, its completion reaches onAnimationFinished, and a delayed recoveryJump gives the flag
 * back.
 */
#include "QX_NodeRolePKQ.h"

#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/layout/LayoutReader.h"

const kite::LayoutDeclaration& QX_NodeRolePKQ::declaration() {
    typedef QX_NodeRolePKQ N;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<N>()
                                                    .member("m_pNodeSize", &N::m_pNodeSize)
                                                    .size(90.0f, 110.0f)
                                                    .timeline(kJump, 0.6f)
                                                    .build();
    return decl;
}

QX_NodeRolePKQ::~QX_NodeRolePKQ() {
    // The manager is reference counted and can outlive this node, so its callback must not keep
    // pointing here.
    if (animation_) animation_->clearCompletionCallback();
}

bool QX_NodeRolePKQ::init() {
    if (!QX_ResWindow::init()) return false;
    // The reader is needed only during init(); the timeline manager is kept beyond it through
    // animation_.
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayout, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize) setContentSize(m_pNodeSize->contentSize());
    animation_ = reader->timelineManager();
    if (animation_) animation_->setCompletionCallback(this, KITE_CALL(QX_NodeRolePKQ::onAnimationFinished));
    return true;
}

void QX_NodeRolePKQ::jump() {
    // Without an animation the flag stays true, since no completion would come to restore it.
    if (!animation_ || !canJump_) return;
    canJump_ = false;
    animation_->runSequence(kJump);
}

void QX_NodeRolePKQ::onAnimationFinished() {
    // Completions of other timelines are ignored, so only a finished jump starts the recovery.
    if (!animation_ || animation_->lastCompletedSequenceName() != kJump) return;
    runAction(kite::SequenceAction::create({kite::DelayAction::create(kRecoverySeconds),
                                            kite::CallAction::create(this, KITE_CALL(QX_NodeRolePKQ::recoveryJump))}));
}

void QX_NodeRolePKQ::recoveryJump() { canJump_ = true; }

void QX_NodeRolePKQ::onEnter() {
    QX_ResWindow::onEnter();
    if (animation_) animation_->setCompletionCallback(this, KITE_CALL(QX_NodeRolePKQ::onAnimationFinished));
}

void QX_NodeRolePKQ::onExit() {
    if (animation_) animation_->clearCompletionCallback();
    QX_ResWindow::onExit();
}
