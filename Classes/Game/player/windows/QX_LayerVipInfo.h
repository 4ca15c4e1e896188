// The VIP privilege pages: one page per VIP level from
// config/vip_description.xml (helps|help, attribute "vip"; "{" and "}" shown as
// "<" and ">"), each drawn as rich text (its [color=RRGGBB] and [br] mark-up
// read, never shown), turned with two arrows or a swipe of more than 50 points over
// the page area. Page i describes VIP level i + 1; the player's own level opens
// first (page 0 at VIP 0).
//
// Opened by anything but the role detail panel, it switches the role header's
// buttons off under "QX_LayerVipInfo" while it exists.
#pragma once

#include <string>
#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class RichText;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerVipInfo : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerVipInfo> {
public:
    // The owner that opens the pages; the role header's buttons go off unless it is the role detail panel.
    static QX_LayerVipInfo* create(kite::Object* owner) { return kite::createAutoreleased<QX_LayerVipInfo>(owner); }
    ~QX_LayerVipInfo() override;
    using QX_ResWindow::init;
    bool init(kite::Object* owner);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    // Swipes are read one touch at a time.
    void onEnter() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    bool detailExist(int page) const;
    // The rich-text block of a page (null for a page that does not exist), autoreleased.
    RichText* createVipUnit(int page);
    void loadDetail();

    void onCloseClick(kite::Object* sender);
    void onTurnleftClicked(kite::Object* sender);
    void onTurnRightClicked(kite::Object* sender);

    // ---- Read-back
    int getCurrentPage() const { return page_; }
    const std::vector<std::string>& getPages() const { return pages_; }
    bool hasHeaderSwitch() const { return headerSwitch_; }
    kite::Node* getContainer() const { return m_pVipContainer; }
    kite::MenuItem* getLeft() const { return m_pBtnLeft; }
    kite::MenuItem* getRight() const { return m_pBtnRight; }
    kite::TtfLabel* getTitle() const { return m_pVipTitle; }
    kite::TtfLabel* getDistance() const { return m_pNextVipDistance; }

    static constexpr const char* kLayout = "res/vip_layer_description.ccbi";
    static constexpr const char* kFile = "config/vip_description.xml";
    static constexpr const char* kName = "QX_LayerVipInfo";
    static constexpr float kSwipe = 50.0f;

private:
    std::vector<std::string> pages_;
    int page_ = 0;
    kite::Point touchStart_;
    bool headerSwitch_ = false;

    kite::Node* m_pVipContainer = nullptr;  // nodes of the window's own layout
    kite::Node* cellSize = nullptr;
    kite::MenuItem* m_pBtnLeft = nullptr;
    kite::MenuItem* m_pBtnRight = nullptr;
    kite::TtfLabel* m_pVipTitle = nullptr;
    kite::TtfLabel* m_pNextVipDistance = nullptr;
};
