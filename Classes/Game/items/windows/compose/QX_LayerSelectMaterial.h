// The material list of one compose slot: the given candidates (all of the
// star the page needs) as select rows, the slot's current material on top
// with its button highlighted and off. A pick tells the listener (held weakly)
// once and closes the list; without a listener a pick does nothing.
//
// Layout "res/item_layer_list5.ccbi". Without candidates there is no table.
// The row size is that of a row made for the first candidate, or the kind's
// row size when that row cannot be made.
#pragma once

#include <vector>

#include "QX_NodeSelectDelegate.h"
#include "QX_ResWindow.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class TtfLabel;
}

class QX_LayerSelectMaterial : public QX_ResWindow,
                               public kite::TableViewDataSource,
                               public QX_NodeSelectDelegate,
                               public kite::DeclaredLayout<QX_LayerSelectMaterial> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_list5.ccbi";

    static QX_LayerSelectMaterial* create(const std::vector<unsigned long long>& candidates,
                                          unsigned long long currentUid, unsigned short kind);
    using QX_ResWindow::init;
    bool init(const std::vector<unsigned long long>& candidates, unsigned long long currentUid, unsigned short kind);
    static const kite::LayoutDeclaration& declaration();

    void setTitle(const char* text);
    void setListener(QX_NodeSelectDelegate* listener) { listener_ = listener; }
    void onResetWnd() override;
    void onNodeSelected(unsigned long long uid, unsigned short kind) override;
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override {
        return static_cast<unsigned int>(candidates_.size());
    }

    const std::vector<unsigned long long>& getCandidates() const { return candidates_; }
    unsigned long long getCurrentUID() const { return current_; }
    unsigned short getKind() const { return kind_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::Node* getListArea() const { return node_list; }
    kite::Node* getSelectedArea() const { return node_selected; }
    kite::Size getCellSize() const { return cellSize_; }

protected:
    QX_LayerSelectMaterial() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    std::vector<unsigned long long> candidates_;
    unsigned long long current_ = 0;
    unsigned short kind_ = 0;
    kite::WeakInterface<QX_NodeSelectDelegate> listener_;
    kite::Size cellSize_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* node_list = nullptr;
    kite::Node* node_selected = nullptr;
    kite::TtfLabel* chapterText = nullptr;
    kite::TtfLabel* chapterText1 = nullptr;
};
