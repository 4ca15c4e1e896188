/*
 * Draws one calendar day from three stored values: the number, the state and the today flag.
 * setDataNumber replaces all three and redraws everything through onResetWnd, while setState and
 * setFlag touch just the marks that depend on them. getWndSize measures a throwaway cell once and
 * shares the result, so a calendar can lay out its grid before creating any day.
 */
#include "QX_NodeCalenderUnit.h"

#include <cstdio>
#include <vector>

#include "NSGameHelperNodes.h"
#include "kite/render/CharMapLabel.h"

namespace {
// A negative width means not measured yet.
kite::Size g_cellSize(-1, -1);
}

const kite::LayoutDeclaration& QX_NodeCalenderUnit::declaration() {
    typedef QX_NodeCalenderUnit L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::m_pSize)
                                                 .size(80, 70)
                                                 .member("m_pNodeData", &L::m_pNodeData)
                                                 .member("m_pNodeRegister", &L::m_pNodeRegister)
                                                 .member("m_pNodeMiss", &L::m_pNodeMiss)
                                                 .member("m_pNodeToday", &L::m_pNodeToday)
                                                 .build();
    return d;
}

QX_NodeCalenderUnit* QX_NodeCalenderUnit::create(unsigned short day, int state, bool today) {
    // This is the overload without arguments, which runs init; the nodes are therefore bound
    // before the day is drawn.
    QX_NodeCalenderUnit* cell = create();
    if (cell != nullptr) cell->setDataNumber(day, state, today);
    return cell;
}

bool QX_NodeCalenderUnit::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The cell takes its size from the layout's "size" node; without that node the size is left as
    // it was.
    if (m_pSize) setContentSize(m_pSize->contentSize());
    return true;
}

kite::Size QX_NodeCalenderUnit::getWndSize() {
    if (g_cellSize.width < 0) {
        // The probe is needed only for its size and is let go at the end of this block. If it
        // cannot be made, g_cellSize stays negative, the caller gets a default Size, and the next
        // call measures again.
        kite::RefPtr<QX_NodeCalenderUnit> probe(create());
        if (probe && probe->m_pSize) g_cellSize = probe->m_pSize->contentSize();
    }
    return g_cellSize.width < 0 ? kite::Size() : g_cellSize;
}

void QX_NodeCalenderUnit::setDataNumber(unsigned short day, int state, bool today) {
    day_ = day;
    state_ = state;
    today_ = today;
    onResetWnd();
}

void QX_NodeCalenderUnit::setState(int state) {
    state_ = state;
    showState();
}

void QX_NodeCalenderUnit::setFlag(bool today) {
    today_ = today;
    NSGameHelper::setShown(m_pNodeToday, today_);
}

void QX_NodeCalenderUnit::showState() {
    switch (state_) {
        case kPlain:
            NSGameHelper::setShown(m_pNodeRegister, false);
            NSGameHelper::setShown(m_pNodeMiss, false);
            break;
        case kSigned:
            NSGameHelper::setShown(m_pNodeRegister, true);
            NSGameHelper::setShown(m_pNodeMiss, false);
            break;
        case kMissed:
            NSGameHelper::setShown(m_pNodeRegister, false);
            NSGameHelper::setShown(m_pNodeMiss, true);
            break;
        // An unknown state is stored but leaves both marks as they last were.
        default: break;
    }
}

void QX_NodeCalenderUnit::showDay() {
    if (m_pNodeData == nullptr) return;
    // The largest unsigned short, 65535, takes five digits and a terminator, so eight characters
    // are enough.
    char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned int>(day_));
    const std::vector<kite::Node*>& shown = m_pNodeData->children();
    // Reuse needs exactly one child that is a digit label. Anything else in the node, such as a
    // placeholder from the layout, is cleared below and replaced by a new label.
    if (shown.size() == 1) {
        if (auto* digits = dynamic_cast<kite::CharMapLabel*>(shown[0])) {
            digits->setString(text);  // a cell drawn again keeps its label
            return;
        }
    }
    m_pNodeData->removeAllChildren();
    if (kite::CharMapLabel* digits = kite::CharMapLabel::create(text, kDigits, kGlyphWidth, kGlyphHeight, '0')) {
        // The middle anchor puts the centre of the number on the node's origin, whether it has one
        // digit or two.
        digits->setAnchor(kite::Point(0.5f, 0.5f));
        m_pNodeData->addChild(digits);
    }
}

void QX_NodeCalenderUnit::onResetWnd() {
    showDay();
    showState();
    NSGameHelper::setShown(m_pNodeToday, today_);
}
