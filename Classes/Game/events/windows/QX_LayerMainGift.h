// The daily gifts window (layout "res/gift_layer_main.ccbi"): three tabs, one
// page a kind, each a list of QX_NodeGiftUnit rows from the interface's table
// source of that kind, with a badge of the kind's claimable gifts.
//
//   tab           button    badge                      page (gift kind)
//   online time   m_pBtn0   m_pNodeNum0 / m_pLabelNum0  1
//   login days    m_pBtn1   m_pNodeNum1 / m_pLabelNum1  3
//   level         m_pBtn2   m_pNodeNum2 / m_pLabelNum2  2
//
// It opens on the online-time page while that kind has a gift not taken, else
// on the level page. The online-time tab (button, picture, label) shows only
// while such a gift remains; when none does and that page is current, the
// redraw moves to the level page. The online and level pages sort their list
// at each redraw (not taken first, then the smaller need).
//
// Replies, each first closing the open message box: 11008 redraws keeping the
// scroll offset; 10107 does so only on the level page; 11012 {u8 type, u32
// need, u8 result}: 0 marks the gift taken (found by its kind and need; an
// unknown one changes nothing), redraws keeping the offset and pushes the
// reward window of its block; 1 "已领取"; 2 by kind "在线时长不足", "等级不足",
// "连续登陆天数不足"; 3 "无此礼包配置"; others nothing.
//
// While it exists the role header is off for it; it hides the home screen's
// chat button (the home window shows it again).
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_GiftsInterface.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

class QX_GiftLevelDataSource;
namespace kite {
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerMainGift : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerMainGift> {
public:
    static constexpr const char* kLayout = "res/gift_layer_main.ccbi";
    static constexpr const char* kKey = "QX_LayerMainGift";
    static constexpr float kClaimBlockSeconds = 10.0f;
    static constexpr int kHomeType = 301;

    QX_LayerMainGift();
    ~QX_LayerMainGift() override;
    bool init() override;
    // Accepts only the gifts interface.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // Shows the page of a gift kind (nothing when it is current).
    void go2Page(int type);
    // The invisible blocker for at most 10 s, then the interface's claim request.
    void cs_daily_reward_get(unsigned char type, unsigned int need);
    // The claim reply's body.
    void sc_daily_reward_get(QX_MsgBuffer* buffer);

    void onCloseClick(kite::Object* sender);
    void onGiftClicked0(kite::Object* sender);
    void onGiftClicked1(kite::Object* sender);
    void onGiftClicked2(kite::Object* sender);

    int getPage() const { return page_; }
    kite::TableView* getTable() const { return table_.get(); }
    QX_GiftLevelDataSource* getPageSource() const { return source_.get(); }
    kite::MenuItem* getTab(int index) const;
    kite::Node* getBadge(int index) const;
    kite::TtfLabel* getBadgeLabel(int index) const;

private:
    QX_GiftsInterface* gifts() const;
    // The redraw with the table's scroll offset kept.
    void redrawKeepingOffset();

    int page_ = 0;
    kite::RefPtr<QX_GiftLevelDataSource> source_;
    kite::RefPtr<kite::TableView> table_;
    kite::MenuItem* m_pBtn0 = nullptr;
    kite::MenuItem* m_pBtn1 = nullptr;
    kite::MenuItem* m_pBtn2 = nullptr;
    kite::Node* m_pNodeNum0 = nullptr;
    kite::Node* m_pNodeNum1 = nullptr;
    kite::Node* m_pNodeNum2 = nullptr;
    kite::TtfLabel* m_pLabelNum0 = nullptr;
    kite::TtfLabel* m_pLabelNum1 = nullptr;
    kite::TtfLabel* m_pLabelNum2 = nullptr;
    kite::Node* m_pContainer = nullptr;
    kite::Sprite* m_pSpriteGiftTime = nullptr;
    kite::TtfLabel* m_pLableGiftTime = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerMainGift::onMsgRecv,
                                  {QX_GiftsInterface::kGiftGet.replyId, QX_GiftsInterface::kGiftsInfo.replyId,
                                   QX_GiftsInterface::kLevelPush}};
};
