// The help box of assistant pets ("res/gui_pet_helpinfo.ccbi") over a
// touch-swallowing backdrop; nothing opens it yet. Menu handler
// "onCloseClicked".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerPetAidHelp : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetAidHelp> {
public:
    static constexpr const char* kLayoutFile = "res/gui_pet_helpinfo.ccbi";
    KITE_CREATE(QX_LayerPetAidHelp)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onCloseClicked(kite::Object* sender);
};
