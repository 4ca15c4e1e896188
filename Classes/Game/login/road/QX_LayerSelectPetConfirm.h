// The starter-pet window's confirm popup for one of its three pets.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerSelectPetConfirm : public QX_ResWindow, public kite::LayoutDeclarationSource {
public:
    // Null for an index above 2.
    static QX_LayerSelectPetConfirm* create(unsigned short index) {
        return kite::createAutoreleased<QX_LayerSelectPetConfirm>(index);
    }
    QX_LayerSelectPetConfirm() = default;
    using QX_ResWindow::init;
    virtual bool init(unsigned short index);

    // One declaration per layout (the three popups).
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    virtual void goGeneralStep(unsigned short index);

    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onCancelClicked(kite::Object* sender, unsigned int events);

    unsigned short getIndex() const { return index_; }

private:
    static const kite::LayoutDeclaration& declaration(unsigned short index);
    unsigned short index_ = 0;
};
