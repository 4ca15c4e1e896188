// The base of the material pickers' select rows: one pet (type 1) or one item
// (type 2) with its name, stars and icon, and a select button that reports
// the row to the nearest QX_NodeSelectDelegate ancestor.
//
// Rows: QX_NodeMonsterSelect (pets) and QX_NodeItemsSelect (items); any other
// type makes no row (logged). The row keeps the uid only and looks the record
// up at each redraw: a record that is gone leaves the row as it was.
//
// A list keeps its rows: refill() shows another record of the row's type in
// the same row exactly as a row made for it shows it (the layout's first state
// back, the input mark off, then the redraw). A row whose layout has tutorial
// members is refilled only for the same tutorial choice it was made with.
#pragma once

#include <vector>

#include "QX_NodeSnapshot.h"
#include "QX_ResWindow.h"

namespace kite {
class ControlButton;
class Node;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeSelect : public QX_ResWindow {
public:
    static constexpr unsigned short kPetRow = 1;
    static constexpr unsigned short kItemRow = 2;
    static constexpr int kStars = 7;

    // Type 1: the pet row, type 2: the item row; any other type: null.
    // bindTutorial makes the base window bind the row's tutorial members.
    static QX_NodeSelect* create(unsigned short type, unsigned long long uid, bool bindTutorial);
    // The row size of a type (a throw-away row measures it); zero for other types.
    static kite::Size getUintSize(unsigned short type);

    // The row's tutorial members are bound only when the row was made with bindTutorial.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    // Whether refill() can show a record in this row for a row made with that tutorial choice.
    bool canRefill(bool bindTutorial) const;
    // Shows another record of the row's type as a row made by create(type, uid, ...) shows it.
    void refill(unsigned long long uid);

    virtual unsigned long long getSelectUID() const { return uid_; }
    virtual unsigned short getType() const { return type_; }
    virtual bool getIsInputed() const { return inputed_; }
    virtual void setIsInputed(bool inputed) { inputed_ = inputed; }
    kite::Size getNodeSize() const { return nodeSize_; }

    // Stars, name and icon. A pet: its form's name and "+N" for N = quality
    // mod 10 when not 0. An item: the template's name and "+rank", also "+0".
    void onResetWnd() override;

    // Stars 1 to n shown, the rest hidden (a negative n hides all seven).
    void setStar(int n);
    // Every child of the menus node (the buttons node) in order, up to the
    // first that is not a menu (a control button).
    void setMenuVisable(bool visible);
    void setButtonVisable(bool visible);
    void setMenuVisableByTag(bool visible, int tag);
    void setButtonVisableByTag(bool visible, int tag);
    void setButtonEnableByTag(bool enabled, int tag);
    void setMenuText(const char* text);
    kite::TtfLabel* getMenuTextLabel() const { return menuText_; }
    kite::Node* getMenusNode() const { return menus_; }
    kite::Node* getButtonsNode() const { return buttons_; }
    kite::Sprite* getStar(int i) const { return i >= 0 && i < kStars ? stars()[static_cast<size_t>(i)] : nullptr; }

    // The select button: the nearest delegate ancestor hears of the row.
    void reportSelected();

    kite::TtfLabel* getNameLabel() const { return name_; }
    kite::Node* getIconHolder() const { return iconPos_; }
    kite::ControlButton* getButton() const { return button_; }
    void setButtonEnabled(bool enabled);
    void setButtonHighlighted(bool highlighted);

protected:
    QX_NodeSelect() = default;
    // Reads the row's layout, keeps the uid and type and the content size of its
    // "size" node (the node itself is not kept), adds the root and redraws; false
    // when the layout cannot be read. bindTutorial_ is set before.
    bool loadRow(const char* layoutFile, unsigned long long uid, unsigned short type);

    unsigned long long uid_ = 0;
    unsigned short type_ = 0;
    bool inputed_ = false;
    kite::Size nodeSize_;
    bool bindTutorial_ = false;
    bool offeredTutorial_ = false;  // the layout has tutorial members (bound or not)
    QX_NodeSnapshot firstState_;
    kite::RefPtr<kite::Node> icon_;  // the icon in the holder, kept from redraw to redraw
    bool iconShown_ = false;         // the last redraw filled the icon
    kite::Node* size_ = nullptr;
    // Widgets the row's layout binds.
    kite::TtfLabel* name_ = nullptr;
    kite::TtfLabel* menuText_ = nullptr;
    kite::Node* iconPos_ = nullptr;
    kite::Node* menus_ = nullptr;
    kite::Node* buttons_ = nullptr;
    kite::ControlButton* button_ = nullptr;
    kite::Sprite* star1_ = nullptr;
    kite::Sprite* star2_ = nullptr;
    kite::Sprite* star3_ = nullptr;
    kite::Sprite* star4_ = nullptr;
    kite::Sprite* star5_ = nullptr;
    kite::Sprite* star6_ = nullptr;
    kite::Sprite* star7_ = nullptr;
    std::vector<kite::Sprite*> stars() const { return {star1_, star2_, star3_, star4_, star5_, star6_, star7_}; }
};
