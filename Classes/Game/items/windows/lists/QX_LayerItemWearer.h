// What the equipment level-up and refine windows share: the layout read with
// its timelines over a touch blocker, the item manager made before the
// window's replies start (its handlers of the same ids run first), and the
// item's wearer: its six items in the layout's holders, the chosen item marked
// and the window told of a click on any of them, and the owner line under the
// item.
//
// Members every such layout has: "m_pNodeEquip1" to "m_pNodeEquip6" and
// "m_pOwerLabel"; a window's declaration starts with them
// (`declareWearer(kite::LayoutDeclaration::Builder<W>())`). The wearer is kept
// as the pet's uid and its formation slot looked up at each use.
#pragma once

#include <string>

#include "QX_NodeItemDelegate.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_ReplyRegistration;
namespace kite {
class TtfLabel;
}

class QX_LayerItemWearer : public QX_ResWindow, public QX_NodeItemDelegate {
public:
    static constexpr int kHolders = 6;

    // Fills the six holders with the wearer's items in place order (the item
    // alone without a wearer), empty icons for the rest; the icon of `itemUid`
    // gets the selection mark and is answered.
    static QX_NodeItem* buildWearerIcons(kite::Node* const holders[kHolders], unsigned long long wearerUid,
                                         unsigned long long itemUid, QX_NodeItemDelegate* delegate);
    // The wearer's stage name ("" when the pet is unknown).
    static std::string wearerName(unsigned long long petUid);
    // The owner line under the item: who wears it, or that nobody does.
    static std::string wearerLine(unsigned long long petUid);

    // Holder i (0 to 5), or null.
    kite::Node* holder(int i) const;
    kite::TtfLabel* getWearerLabel() const { return m_pOwerLabel; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

protected:
    QX_LayerItemWearer() = default;

    // The wearer's members added to a window's declaration.
    template <class W>
    static kite::LayoutDeclaration::Builder<W> declareWearer(kite::LayoutDeclaration::Builder<W> b) {
        typedef QX_LayerItemWearer G;
        b.template member<kite::Node>("m_pNodeEquip1", &G::m_pNodeEquip1)
            .template member<kite::Node>("m_pNodeEquip2", &G::m_pNodeEquip2)
            .template member<kite::Node>("m_pNodeEquip3", &G::m_pNodeEquip3)
            .template member<kite::Node>("m_pNodeEquip4", &G::m_pNodeEquip4)
            .template member<kite::Node>("m_pNodeEquip5", &G::m_pNodeEquip5)
            .template member<kite::Node>("m_pNodeEquip6", &G::m_pNodeEquip6)
            .template member<kite::TtfLabel>("m_pOwerLabel", &G::m_pOwerLabel);
        return b;
    }
    // The base window, the layout with its timelines over a touch blocker, the
    // item manager and `replies` started; false when the layout cannot be read.
    bool initWearer(const char* layout, QX_ReplyRegistration& replies);
    // buildWearerIcons into this window's holders, answered by this window.
    QX_NodeItem* showWearerItems(unsigned long long itemUid);
    // The owner line of the kept wearer.
    void showWearerLine();

    unsigned long long wearerUid_ = 0;
    kite::RefPtr<kite::TimelineManager> timelines_;

    kite::Node* m_pNodeEquip1 = nullptr;
    kite::Node* m_pNodeEquip2 = nullptr;
    kite::Node* m_pNodeEquip3 = nullptr;
    kite::Node* m_pNodeEquip4 = nullptr;
    kite::Node* m_pNodeEquip5 = nullptr;
    kite::Node* m_pNodeEquip6 = nullptr;
    kite::TtfLabel* m_pOwerLabel = nullptr;
};
