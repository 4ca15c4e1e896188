// The formation window: the container of the team page (kind 21) and the
// equipment page (kind 22). Only the empty window with its page kind stands so
// far: the team and equipment pages are not built yet.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerPetCommand : public QX_ResWindow {
public:
    static QX_LayerPetCommand* create(int layerPetType) {
        return kite::createAutoreleased<QX_LayerPetCommand>(layerPetType);
    }
    using QX_ResWindow::init;
    virtual bool init(int layerPetType) {
        layerPetType_ = layerPetType;
        return QX_ResWindow::init();
    }
    virtual int getLayerPetType() const { return layerPetType_; }
    virtual void setLayerPetType(int layerPetType) { layerPetType_ = layerPetType; }

private:
    int layerPetType_ = 0;
};
