// The item row of the material pickers: the select-row base (name, stars,
// icon) and up to four attribute pairs (icon and value) of the item.
//
// Layout "res/item_node_select.ccbi": "size" (its content size is the row
// size), "btn_1", "name", "node_menus", "node_buttons", "IconPos",
// "menu_text", "star1" to "star7", "EffetType1" to "EffetType4" (the pairs'
// icons) and "EffetType1Des" to "EffetType4Des" (their values); the select
// button's control handler "onTreChooseClicked".
#pragma once

#include "QX_NodeSelect.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeItemsSelect : public QX_NodeSelect, public kite::DeclaredLayout<QX_NodeItemsSelect> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_select.ccbi";
    static constexpr int kPairs = 4;

    // Null when the layout cannot be read.
    static QX_NodeItemsSelect* create(unsigned long long itemUid, unsigned short type, bool bindTutorial = false);
    using QX_ResWindow::init;
    bool init(unsigned long long itemUid, unsigned short type, bool bindTutorial);
    static const kite::LayoutDeclaration& declaration();

    // The base redraw, then attribute types 1 to 16 of the item's template,
    // in ascending order, each in the next free pair; unused pairs hidden.
    void onResetWnd() override;
    void onTreChooseClicked(kite::Object* sender, unsigned int events);

    kite::Sprite* pairIcon(int i) const {
        kite::Sprite* const icons[kPairs] = {pair1Icon_, pair2Icon_, pair3Icon_, pair4Icon_};
        return i >= 0 && i < kPairs ? icons[i] : nullptr;
    }
    kite::TtfLabel* pairLabel(int i) const {
        kite::TtfLabel* const labels[kPairs] = {pair1Label_, pair2Label_, pair3Label_, pair4Label_};
        return i >= 0 && i < kPairs ? labels[i] : nullptr;
    }

protected:
    QX_NodeItemsSelect() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showPair(int i, bool shown);

    kite::Sprite* pair1Icon_ = nullptr;
    kite::Sprite* pair2Icon_ = nullptr;
    kite::Sprite* pair3Icon_ = nullptr;
    kite::Sprite* pair4Icon_ = nullptr;
    kite::TtfLabel* pair1Label_ = nullptr;
    kite::TtfLabel* pair2Label_ = nullptr;
    kite::TtfLabel* pair3Label_ = nullptr;
    kite::TtfLabel* pair4Label_ = nullptr;
};
