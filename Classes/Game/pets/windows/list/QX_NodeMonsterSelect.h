// The pet row of the material pickers: the select-row base (name, stars,
// icon) with the pet's attack and maximum hit points. Its button reports the
// row to the nearest QX_NodeSelectDelegate above it.
//
// Layout "res/card_node_select_unit.ccbi": "size" (its content size is the
// row size; not kept), "btn_1" (control button, "onButton1Clicked"),
// "node_menus", "node_buttons", "name", "text_attack", "text_hp", "star1" to
// "star7", "IconPos", "menu_text".
#pragma once

#include "QX_NodeSelect.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeMonsterSelect : public QX_NodeSelect, public kite::DeclaredLayout<QX_NodeMonsterSelect> {
public:
    static constexpr const char* kLayoutFile = "res/card_node_select_unit.ccbi";

    // Null when the layout cannot be read.
    static QX_NodeMonsterSelect* create(unsigned long long petId, unsigned short type, bool bindTutorial);
    using QX_ResWindow::init;
    virtual bool init(unsigned long long petId, unsigned short type);
    // The same, binding the tutorial's step to the row when bindTutorial.
    bool init(unsigned long long petId, unsigned short type, bool bindTutorial);
    static const kite::LayoutDeclaration& declaration();

    // The base redraw, then "%d" of the maximum hit points and of the attack.
    void onResetWnd() override;
    void onButton1Clicked(kite::Object* sender, unsigned int events);

    kite::TtfLabel* getAttackLabel() const { return text_attack; }
    kite::TtfLabel* getHpLabel() const { return text_hp; }

protected:
    QX_NodeMonsterSelect() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::TtfLabel* text_attack = nullptr;
    kite::TtfLabel* text_hp = nullptr;
};
