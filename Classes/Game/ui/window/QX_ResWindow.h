// Folder ui/window: the base window and its stack, the message boxes and the touch blockers.
//
// The base window: nearly every window, panel and cell of the game is one.
//
// A window reads its layout with itself as the owner of the layout's named
// members and handlers (loadResource), keeps a small window stack, redraws in
// two steps (dirty marks, onResetWnd redraws from the managers), hosts the
// tutorial's hooks and tells the role-info header whether it wants it shown.
// The tutorial and the header live above the base: the window reaches them
// through QX_BaseHooks (tutorialGuide, tutorialStepLayer, showRoleHeader), and
// without those hooks installed the check and the header switch do nothing.
//
// The window stack:
//  - pushWindow(W, false) adds W as a child of this window and makes it the
//    sub-layer; pushWindow(W, true) puts W in this window's place in its parent
//    and W keeps this window (retained) as its logic parent, so popWindow brings
//    it back to the same place among its siblings.
//  - replaceLayer(W, false) puts W in this window's place and hands this
//    window's logic parent on to W; replaceLayer(W, true) lets the whole chain
//    of logic parents go with this window (the release chain).
//  - Every step that moves windows shows or hides the role-info header by the
//    flag of the window that ends on top.
//
// Ownership:
//  - The logic parent and the window to release are retained (the window to
//    release is the logic parent that this window lets go when it dies; the two
//    part ways after a pop). Both are released in the destructor.
//  - The sub-layer is not retained. It is a weak handle, and it is also cleared
//    wherever its window leaves the stack (releaseSubLayerPtr), so it reads null
//    once its window is gone and never dangles.
//  - Tutorial members (layout members whose names begin with "tutorial") are
//    retained in binding order until the window dies.
//  - Every operation that may remove this window from its parent holds a
//    reference to it until it returns.
//
// Redraw: dirty() redraws at once (onResetWnd) on a window without tutorial
// members; a window with tutorial members ticks every frame while it is in the
// running scene, and dirty() only marks the redraw for its next tick, so several
// dirty() calls within one frame make one redraw.
#pragma once

#include <set>
#include <vector>

#include "kite/base/Object.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/scene/Layer.h"

class QX_ResWindow : public kite::Layer, public kite::LayoutMemberAssigner {
public:
    KITE_CREATE(QX_ResWindow)
    QX_ResWindow();
    ~QX_ResWindow() override;
    bool init() override;

    // ---- Own operations (overridable)
    virtual void dirty();
    virtual void replaceLayer(QX_ResWindow* window, bool releaseChain);
    virtual void popWindow(bool redraw);
    virtual void pushWindow(QX_ResWindow* window, bool replace);
    // The redraw hook: empty here; windows redraw their contents from the managers.
    virtual void onResetWnd();
    virtual bool canResetWnd();
    // Raises the tutorial over the tutorial members the tutorial can trigger now
    // (only while the running scene holds the home layer, tag 101): the step's
    // overlay (QX_BaseHooks::tutorialStepLayer) goes into the running scene with
    // the member's tag, or the steps to skip are completed at once.
    virtual void onCheckTutorial();
    // Every frame for windows with tutorial members: the tutorial check, then the
    // marked redraw, once.
    virtual void tick(float dt);
    // The base member hook: takes the owner's members whose names begin with
    // "tutorial" (z order 100, kept as tutorial members). Windows that bind
    // members of their own hand the ones they do not bind to this hook first.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    virtual void replaceSubLayer(QX_ResWindow* window);
    // Reads a layout with this window as owner of its members and handlers; the
    // root node (autoreleased) or null when the layout cannot be read. The
    // caller adds the root to the window.
    virtual kite::Node* loadResource(const char* file);
    virtual bool getShowRoleInfoPanel() const { return showRoleInfoPanel_; }
    virtual void setShowRoleInfoPanel(bool show) { showRoleInfoPanel_ = show; }

    // ---- Layer overrides
    bool touchBegan(kite::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    // ---- Stack accessors
    QX_ResWindow* getSubLayer() const { return subLayer_.get(); }
    void setSubLayer(QX_ResWindow* window) { subLayer_ = window; }
    // Also records the window as the one to release; both hold a reference.
    void setLogicParent(QX_ResWindow* window);
    // The logic parent; without one the node parent when it is a window;
    // otherwise null (logged).
    QX_ResWindow* getLogicParent();
    // Clears the sub-layer of the window's logic parent and of its node parent
    // (when a window) wherever it points at the window.
    void releaseSubLayerPtr(QX_ResWindow* window);
    // Stops the chain of the window's sub-layers and logic parents (actions and
    // schedules) and makes each logic parent let go of its own logic parent when
    // it dies, so the whole chain goes with the window.
    void releaseLogicParentAndSubLayer(QX_ResWindow* window);

    // ---- Read-back
    bool hasTutorialMembers() const { return hasTutorialMembers_; }
    const std::vector<kite::RefPtr<kite::Node>>& tutorialMembers() const { return tutorialMembers_; }
    bool isRedrawRequested() const { return redrawRequested_; }
    bool isReleaseChain() const { return releaseChain_; }
    QX_ResWindow* getReleaseWindow() const { return releaseWnd_.get(); }

    // The z order of tutorial members in their parent.
    static constexpr int kTutorialMemberZ = 100;
    // The tag of the home layer in the running scene.
    static constexpr int kHomeLayerTag = 101;
    // The z order of tutorial layers in the running scene.
    static constexpr int kTutorialLayerZ = 200;

private:
    static void showHeaderFor(const QX_ResWindow* window);
    static void releaseChainOf(QX_ResWindow* window, std::set<QX_ResWindow*>* seen);

    kite::RefPtr<QX_ResWindow> logicParent_;
    kite::RefPtr<QX_ResWindow> releaseWnd_;
    kite::WeakRef<QX_ResWindow> subLayer_;
    std::vector<kite::RefPtr<kite::Node>> tutorialMembers_;
    bool hasTutorialMembers_ = false;
    bool redrawRequested_ = false;
    bool releaseChain_ = false;
    bool showRoleInfoPanel_ = false;
};
