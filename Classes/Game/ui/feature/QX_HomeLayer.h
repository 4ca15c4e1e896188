// What the feature framework asks of the home layer: the running scene's child
// with tag 101 (QX_ResWindow::kHomeLayerTag) in the home scene, which keeps the
// main layer (normally the home window), the feature window opened on top of
// it and the role-info header.
//
// The home scene implements it; the framework finds it by the tag in the
// running scene (CCFunctionInterface::getHomeLayer) and never names the scene.
// Outside the home scene there is none and the framework's home helpers do
// nothing.
#pragma once

class QX_ResWindow;

class QX_HomeLayer {
public:
    virtual ~QX_HomeLayer() = default;

    // Makes the window the main layer.
    virtual void replaceMainLayer(QX_ResWindow* window) = 0;
    // Shows a feature window on top of the main layer (it becomes the current function window).
    virtual void replaceSubLayer(QX_ResWindow* window) = 0;
    // Closes the feature window and builds the home window again.
    virtual void goLayerHome() = 0;
    // The window last shown on top of the main layer, null once it is gone.
    virtual QX_ResWindow* getCurrentFunctionWnd() const = 0;
    // Shows or hides the role-info header; nothing when the layer has none.
    virtual void setRoleInfoHeaderVisible(bool visible) = 0;
    // Whether the role-info header is visible; true when the layer has none.
    virtual bool isRoleInfoHeaderVisible() const = 0;
};
