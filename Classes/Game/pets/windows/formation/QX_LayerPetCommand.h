// Folder pets/windows/formation: the formation window, its team and equipment pages, the comparison view and the guard.
//
// The formation window: the container of the team page (kind 21) and the
// equipment page (kind 22). It reads no layout of its own; the page shown is
// its sub-layer, replaced on every switch. The pages reach it by walking up
// their parents, and its two handlers are called by the pages, not by a layout.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerPetCommand : public QX_ResWindow {
public:
    static constexpr int kTeamPage = 21;
    static constexpr int kEquipPage = 22;

    static QX_LayerPetCommand* create(int layerPetType);
    using QX_ResWindow::init;
    virtual bool init(int layerPetType);
    virtual int getLayerPetType() const { return layerPetType_; }
    virtual void setLayerPetType(int layerPetType) { layerPetType_ = layerPetType; }

    void onResetWnd() override;
    void enterTeamPage();
    void enterPetEquip();
    void onTeamClicked(kite::Object* sender);
    void onPetEquipClicked(kite::Object* sender);

    // The nearest container among the node's parents; null when none.
    static QX_LayerPetCommand* findFrom(kite::Node* node);

protected:
    QX_LayerPetCommand() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void putPage(QX_ResWindow* page);
    int layerPetType_ = kTeamPage;
};
