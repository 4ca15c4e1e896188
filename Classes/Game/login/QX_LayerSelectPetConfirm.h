// The starter-pet window's confirm popup for one of its three pets.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"

class QX_LayerSelectPetConfirm : public QX_ResWindow,
                                 public kite::LayoutHandlerResolver,
                                 public kite::LayoutDeclarationSource {
public:
    // Null for an index above 2.
    static QX_LayerSelectPetConfirm* create(unsigned short index);
    using QX_ResWindow::init;
    // Declaring this overload would hide the base init, hence the using line above. The index is
    // unsigned, so -1 arrives as 65535 and fails the limit of 2 that create keeps.
    virtual bool init(unsigned short index);

    kite::ObjectHandler onResolveMenuHandler(kite::Object*, const char*) override { return nullptr; }
    kite::ControlHandler onResolveControlHandler(kite::Object*, const char*) override { return nullptr; }
    // One declaration per layout (the three popups).
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // Virtual, so a subclass can replace this step.
    virtual void goGeneralStep(unsigned short index);

    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onCancelClicked(kite::Object* sender, unsigned int events);

    unsigned short getIndex() const { return index_; }

private:
    // Private, so code outside the class has to go through create and its index check.
    QX_LayerSelectPetConfirm() = default;
    static const kite::LayoutDeclaration& declaration(unsigned short index);
    // Stays within 0 to 2 for a popup obtained from create.
    unsigned short index_ = 0;
};
