// The formation card without level, for the toy-shop page
// ("res/card_node_image_3.ccbi"): the formation card's redraw, then the level
// and its head hidden; the view's size is the size of "m_pNodeSize".
#pragma once

#include "QX_NodePetTeam.h"

class QX_NodeShowCard : public QX_NodePetTeam {
public:
    using QX_NodePetTeam::init;
    // Null for a null record.
    static QX_NodeShowCard* create(QX_PetData* pet);
    bool init(QX_PetData* pet) override;

    void onResetWnd() override;

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_NodeShowCard() = default;
    const char* layoutFile() const override { return "res/card_node_image_3.ccbi"; }
};
