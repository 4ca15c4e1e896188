// The backpack window (function type 205): the player's items in three pages,
// equipment (first), other items and pieces, each a table of item or piece
// cells from the backpack interface's data sources. It owns no item data: it
// redraws from the item manager after the manager has handled an item reply,
// and shows the results of opening a box (12002) and of composing pieces
// (10632). The refine and level-up windows of its item cells go on it.
//
// Layout "res/item_layer_debrislist.ccbi". A redraw after a reply keeps the
// scroll place on the equipment page; a page change starts at the top. Besides
// the replies that change what it shows (10614, 10618, 13203, 13204) it also
// redraws on the new-items and deleted-items pushes (10613, 10619), so that it
// never offers a deleted item.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_BackpackInterface;
class QX_MsgBuffer;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerBackpack : public NSGameFunction::CCFunctionWnd, public kite::DeclaredLayout<QX_LayerBackpack> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_debrislist.ccbi";
    enum Page { kItemPage = 0, kDebrisPage = 1, kEquipPage = 2, kNoPage = 3 };
    static constexpr int kRewardZ = 4;
    static constexpr unsigned short kShareType = 10007;
    static constexpr unsigned short kOpenSound = 17;
    static constexpr unsigned char kBoxType = 24;
    static constexpr const char* kOpenReason = "开宝箱";

    KITE_CREATE(QX_LayerBackpack)
    QX_LayerBackpack();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;

    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    void recvcompound(QX_MsgBuffer* buffer);
    void recvbox_item(QX_MsgBuffer* buffer);

    void onEquipPageClicked(kite::Object* sender);
    void onItemPageClicked(kite::Object* sender);
    void onItemDebrisClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    // The badges' counts: the pieces' products (each stack's quotient cut to
    // 16 bits; a template needing 0 adds nothing) and the type-24 items.
    static unsigned int debrisBadgeCount();
    static unsigned int itemBadgeCount();

    int getPage() const { return page_; }
    bool getKeepOffset() const { return pageChanged_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::TtfLabel* getCountLabel() const { return m_pItemCount; }
    kite::Node* getItemBadge() const { return m_pNodeItemNum; }
    kite::TtfLabel* getItemBadgeLabel() const { return m_pTTFItemNum; }
    kite::Node* getDebrisBadge() const { return m_pNodeDebrisNum; }
    kite::TtfLabel* getDebrisBadgeLabel() const { return m_pTTFDebrisNum; }
    kite::MenuItem* pageButton(int page) const;
    int redrawCount() const { return redraws_; }

private:
    QX_BackpackInterface* backpack() const;
    void choosePage(int page);

    int page_ = kNoPage;
    bool pageChanged_ = false;
    int redraws_ = 0;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* m_pScrollsize = nullptr;
    kite::MenuItem* m_pPageEquipBtn = nullptr;
    kite::MenuItem* m_pPageItemBtn = nullptr;
    kite::MenuItem* m_pPageDebrisBtn = nullptr;
    kite::TtfLabel* m_pItemCount = nullptr;
    kite::Node* m_pNodeItemNum = nullptr;
    kite::TtfLabel* m_pTTFItemNum = nullptr;
    kite::Node* m_pNodeDebrisNum = nullptr;
    kite::TtfLabel* m_pTTFDebrisNum = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerBackpack::onMsgRecv, {12002, 10618, 13203, 13204, 10614, 10632, 10613, 10619}};
};
