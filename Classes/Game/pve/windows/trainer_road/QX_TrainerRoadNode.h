// What the trainer road's stage and box nodes share: the layout read with the
// node as owner, its menu letting touches through to the map's scroll view, a
// grey-capable copy of the status sprite in the sprite's place, the status
// (the test label emptied each time it is set) and the answer to a touch the
// node does not refuse: the road's main window among the node's ancestors.
//
// Members every such layout has: "m_pNodeMenu", "m_pSpriteStatus", "m_pForTest".
// A node declares them with its own (`.member<kite::Menu>("m_pNodeMenu",
// &Node::m_pNodeMenu)`).
#pragma once

#include "QX_ResWindow.h"

class QX_TrainerRoadLayerMain;
class WZGraySprite;
namespace kite {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_TrainerRoadNode : public QX_ResWindow {
public:
    // Said by a touch on a node whose stage is not open yet.
    static constexpr const char* kLockedText = "通关上一关卡后激活该关卡";

    int getStatus() const { return status_; }
    WZGraySprite* getStatusSprite() const { return gray_.get(); }

    // A grey-capable copy of a layout sprite put at its place (the sprite hidden);
    // null without a sprite.
    static WZGraySprite* makeGrayCopy(kite::Sprite* status);

protected:
    explicit QX_TrainerRoadNode(int status);
    ~QX_TrainerRoadNode() override;

    // The base window, the layout added, its menu letting touches through and
    // the grey copy of the status sprite; false when the layout cannot be read.
    bool initNode(const char* layout);
    // Keeps the status and empties the test label.
    void keepStatus(int status);
    // The road's main window above the node; null, logged under `who`, when
    // the node hangs under none.
    QX_TrainerRoadLayerMain* roadWindow(const char* who);

    int status_;
    kite::RefPtr<WZGraySprite> gray_;

    kite::Menu* m_pNodeMenu = nullptr;
    kite::Sprite* m_pSpriteStatus = nullptr;
    kite::TtfLabel* m_pForTest = nullptr;
};
