// The arena's top-eight replay list ("res/pvp_node_list.ccbi", its "layout"
// node): a vertical scroll view of report rows, the first on top. setData
// reads a 10807 body: at most ten entries are read (the rest stay unread), and
// the entries end at the first one whose numbers are not there whole.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class QX_NodeReportBox;
namespace kite {
class Layer;
class ScrollView;
}  // namespace kite

class QX_LyaerReportTop8 : public QX_ResWindow, public kite::DeclaredLayout<QX_LyaerReportTop8> {
public:
    static constexpr const char* kLayoutFile = "res/pvp_node_list.ccbi";
    static constexpr unsigned short kMaxRows = 10;

    KITE_CREATE(QX_LyaerReportTop8)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void setData(QX_MsgBuffer* buffer);
    void setScrollSize(const kite::Size& size);

    kite::ScrollView* getScrollView() const { return view_.get(); }
    // The row tagged i, or null.
    QX_NodeReportBox* getRow(int i) const;
    unsigned short getRowCount() const { return rows_; }

private:
    void scrollToTop();

    kite::Node* layout = nullptr;  // a node of the list's own layout
    kite::RefPtr<kite::Layer> container_;
    kite::RefPtr<kite::ScrollView> view_;
    unsigned short rows_ = 0;
    float rowHeight_ = 0;
};
