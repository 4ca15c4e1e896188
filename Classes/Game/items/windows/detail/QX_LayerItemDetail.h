// Folder items/windows/detail: the item detail, cards and icons, the equipment draw card and the suit panel.
//
// The item detail window: a modal panel with one item's name, stars, icon,
// attributes and description, and for a suit part the suit panel beside it.
// It shows an owned item (by uid) or a template alone; setting one clears the
// other. Callers add it to the running scene at z 4.
//
// Layout "res/item_layer_detailinfo.ccbi": "m_pNodeBase" (the whole panel),
// "m_pNodeEquipProperty" (shown for equipment only), "m_pNodeDescProperty",
// "m_pStar1" to "m_pStar7", "m_pItemName", "m_pProperty1" to "m_pProperty4",
// "m_pNodeIcon", "m_pDescribe", "m_pBackSprite"; menu handler "onCloseClicked".
//
// Every redraw starts from the places and sizes the layout gave, so the moves
// of one redraw (the 50-point lift without attributes, the suit panel's shift)
// never add up over several. While a detail window lives the role header's
// menu is off.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ItemTemplate;
namespace kite {
class NineSliceSprite;
class ScrollView;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerItemDetail : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerItemDetail> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_detailinfo.ccbi";
    static constexpr const char* kHeaderKey = "QX_LayerItemDetail";
    static constexpr int kZ = 4;
    static constexpr float kNoAttributeLift = 50.0f;
    static constexpr float kMaxHeight = 800.0f;
    static constexpr int kMaxOtherLines = 2;

    KITE_CREATE(QX_LayerItemDetail)
    // An owned item's detail, or a template's; null when the layout cannot be read.
    static QX_LayerItemDetail* create(unsigned long long itemUid);
    static QX_LayerItemDetail* createByType(unsigned short templateId);
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    QX_LayerItemDetail();
    ~QX_LayerItemDetail() override;

    void setItemUID(unsigned long long uid);
    void setItemTID(unsigned short templateId);
    unsigned long long getItemUID() const { return uid_; }
    unsigned short getItemTemplateID() const { return templateId_; }

    void onResetWnd() override;
    void onCloseClicked(kite::Object* sender);

    // Read-back.
    kite::TtfLabel* propertyLine(int i) const;
    kite::TtfLabel* getNameLabel() const { return m_pItemName; }
    kite::Node* getNodeBase() const { return m_pNodeBase; }
    kite::Node* getEquipProperty() const { return m_pNodeEquipProperty; }
    kite::Node* getDescProperty() const { return m_pNodeDescProperty; }
    kite::NineSliceSprite* getBackSprite() const { return m_pBackSprite; }
    kite::Node* getIconHolder() const { return m_pNodeIcon; }
    kite::Node* getSuitPanel() const { return suitPanel_.get(); }
    kite::ScrollView* getSuitScroll() const { return suitScroll_.get(); }

private:
    void drawTemplate(QX_ItemTemplate* tmpl);
    void restoreLayout();
    void addSuitPanel(QX_ItemTemplate* tmpl);

    unsigned long long uid_ = 0;
    unsigned short templateId_ = 0;

    kite::Node* m_pNodeBase = nullptr;
    kite::Node* m_pNodeEquipProperty = nullptr;
    kite::Node* m_pNodeDescProperty = nullptr;
    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;
    kite::TtfLabel* m_pItemName = nullptr;
    kite::TtfLabel* m_pProperty1 = nullptr;
    kite::TtfLabel* m_pProperty2 = nullptr;
    kite::TtfLabel* m_pProperty3 = nullptr;
    kite::TtfLabel* m_pProperty4 = nullptr;
    kite::Node* m_pNodeIcon = nullptr;
    kite::TtfLabel* m_pDescribe = nullptr;
    kite::NineSliceSprite* m_pBackSprite = nullptr;

    // The layout's places and sizes, taken once after reading it.
    kite::Point basePos_, descPos_;
    kite::Size backSize_;
    kite::RefPtr<kite::Node> suitPanel_;
    kite::RefPtr<kite::ScrollView> suitScroll_;
};
