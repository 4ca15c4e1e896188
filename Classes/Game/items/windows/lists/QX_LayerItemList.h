// Folder items/windows/lists: the item cell and the item lists, the select row and the level-up and refine windows.
//
// A small modal window with two title labels, a description and a list area
// over a list of owned item uids (in the caller's order).
//
// Layout "res/item_layer_back.ccbi": "chapterText" and "chapterText1" (both
// get the title), "node_list" (the list area), "desc"; menu handler
// "onCloseClick" (pops the window without a redraw of the one below).
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ItemData;
namespace kite {
class TtfLabel;
}

class QX_LayerItemList : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerItemList> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_back.ccbi";

    KITE_CREATE(QX_LayerItemList)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // A null text is ignored.
    void setTitle(const char* title);
    void setDesc(const char* desc);
    // Copies the uids and redraws.
    virtual void setItems(const std::vector<unsigned long long>& uids);
    const std::vector<unsigned long long>& getItems() const { return uids_; }
    // An item cell used the item: when it is the last of its template held,
    // its uid leaves the list (the row goes with the next redraw).
    virtual void onItemUsed(QX_ItemData* item);

    void onCloseClick(kite::Object* sender);

    kite::TtfLabel* getTitleLabel() const { return chapterText; }
    kite::TtfLabel* getTitleLabel1() const { return chapterText1; }
    kite::TtfLabel* getDescLabel() const { return desc; }
    kite::Node* getListArea() const { return node_list; }

protected:
    std::vector<unsigned long long> uids_;
    kite::TtfLabel* chapterText = nullptr;
    kite::TtfLabel* chapterText1 = nullptr;
    kite::Node* node_list = nullptr;
    kite::TtfLabel* desc = nullptr;
};
