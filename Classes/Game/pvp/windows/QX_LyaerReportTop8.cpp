/*
 * Turns a replay reply into a scrolling column of report rows. setData first builds one hidden row
 * per announced entry, then reads the entries from the same buffer and fills each row, found by
 * its tag. The row count and height kept from that pass let scrollToTop work again after a resize.
 */
#include "QX_LyaerReportTop8.h"

#include <algorithm>

#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeReportBox.h"
#include "kite/scene/Layer.h"
#include "kite/ui/ScrollView.h"
#include "p_pvp_replay_info.h"

const kite::LayoutDeclaration& QX_LyaerReportTop8::declaration() {
    typedef QX_LyaerReportTop8 C;
    static const kite::LayoutDeclaration d =
        kite::LayoutDeclaration::Builder<C>().member("layout", &C::layout).size(580, 560).build();
    return d;
}

bool QX_LyaerReportTop8::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    return true;
}

QX_NodeReportBox* QX_LyaerReportTop8::getRow(int i) const {
    return container_ ? dynamic_cast<QX_NodeReportBox*>(container_->childByTag(i)) : nullptr;
}

void QX_LyaerReportTop8::setData(QX_MsgBuffer* b) {
    if (b == nullptr || layout == nullptr) return;
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_LyaerReportTop8: the count is cut");
        // With a cut count the old list is still replaced, by an empty one.
        n = 0;
    }
    n = std::min<unsigned short>(n, kMaxRows);
    if (!layout->children().empty()) layout->removeAllChildren();
    container_ = kite::Layer::create();
    view_ = kite::ScrollView::create(layout->contentSize(), nullptr);
    if (!container_ || !view_) return;
    view_->setDirection(kite::ScrollDirection::Vertical);
    rows_ = n;
    rowHeight_ = 0;
    for (unsigned short i = 0; i < n; ++i) {
        QX_NodeReportBox* row = QX_NodeReportBox::create();
        if (row == nullptr) continue;
        kite::Size size;
        row->getNodeSize(size);
        if (i == 0) {
            // The first row's height stands for all rows, both in the content size and in the
            // placing below.
            rowHeight_ = size.height;
            container_->setContentSize(kite::Size(size.width, n * size.height));
        }
        // y grows upward, so rows count from the bottom and are placed by their centre: with 3
        // rows of 110, row 0 sits at 275 and row 2 at 55.
        row->setPosition(size.width / 2, rowHeight_ * (n - i - 1 + 0.5f));
        row->visableBeatBackMenu(false);
        // setReportInfo shows the row again, so a row whose entry never arrives stays hidden.
        row->setVisible(false);
        container_->addChild(row, 0, i);
    }
    view_->setContainer(container_.get());
    layout->addChild(view_.get());
    scrollToTop();
    for (unsigned short i = 0; i < n; ++i) {
        p_pvp_replay_info info;
        // Each entry starts where the one before it ended, so nothing after a cut entry can be
        // located. An entry is read even when its row could not be created, to keep the later ones
        // in step.
        if (!info.read(b)) {
            QX_LOG("QX_LyaerReportTop8: entry %u of %u is cut", i + 1u, static_cast<unsigned>(n));
            break;
        }
        if (QX_NodeReportBox* row = getRow(i)) row->setReportInfo(info);
    }
}

void QX_LyaerReportTop8::scrollToTop() {
    if (!view_) return;
    // The offset is the view height less the content height: a view of 560 over 10 rows of 110
    // gives -540, which brings row 0 to the top edge.
    view_->setContentOffset(kite::Point(0, view_->viewSize().height - rows_ * rowHeight_), false);
}

void QX_LyaerReportTop8::setScrollSize(const kite::Size& size) {
    if (!view_) return;
    view_->setViewSize(size);
    scrollToTop();
}
