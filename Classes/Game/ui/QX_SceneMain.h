// The home layer: the running scene's child with tag 101 in the home scene.
//
// It keeps two places: the main holder (z 0, normally the home window) and the
// sub layer (z 99, the feature window opened on top; an empty window at first).
// What stands so far is the least the feature framework needs: the two places,
// the current function window, the role-info header and the home return.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerRoleInfoHeader;

class QX_SceneMain : public QX_ResWindow {
public:
    KITE_CREATE(QX_SceneMain)
    QX_SceneMain();
    ~QX_SceneMain() override;
    bool init() override;

    // Shows a feature window on top of the main layer: it replaces the current
    // sub layer (releasing the chain), the main holder is emptied, the window
    // becomes the current function window, unused resources are purged and the
    // header follows the window's flag. A null window is ignored.
    void replaceSubLayer(QX_ResWindow* window) override;
    // Makes the window the main layer (after an empty sub layer); null is ignored.
    virtual void replaceMainLayer(QX_ResWindow* window);
    // Closes the feature window and builds the home window again.
    virtual void goLayerHome();
    // The main holder's first child redrawn, or the main type's window built.
    virtual void onEnterLayerMap();

    // The window last passed to replaceSubLayer (null once it is gone).
    QX_ResWindow* getCurrentFunctionWnd() const { return currentFunctionWnd_.get(); }
    // Makes an empty sub layer when there is none; the current function window.
    QX_ResWindow* getFunctionWindow();
    kite::Node* getMainHolder() const { return mainHolder_.get(); }
    int getCurrentMainType() const { return currentMainType_; }

    // The role-info header (z 11): made when absent / removed / read (null when absent).
    void onEnterLayerRoleInfoHeader();
    void onExitLayerRoleInfoHeader();
    QX_LayerRoleInfoHeader* getLayerRoleInfoHeader() const { return header_.get(); }

    static constexpr int kSubLayerZ = 99;
    static constexpr int kHeaderZ = 11;
    static constexpr int kHomeFunctionType = 301;

private:
    kite::RefPtr<kite::Node> mainHolder_;
    kite::WeakRef<QX_ResWindow> currentFunctionWnd_;
    kite::WeakRef<QX_LayerRoleInfoHeader> header_;
    int currentMainType_ = kHomeFunctionType;
};
