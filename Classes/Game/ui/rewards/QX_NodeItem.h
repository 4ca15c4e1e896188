// The square icon of one item: frame, picture, name, level and count
// (layout "res/item_node_icon.ccbi").
//
// Four ways to fill it: an owned item by id, an item template, an item record,
// and the empty icon of a star. Level-bearing kinds (item types 1, 2 and 33 to
// 36) show "LV.%d" also at level 1; other kinds show their count "数量:%d".
// The icon keeps ids only, never the record: a later bag reply that frees the
// record cannot reach it.
//
// The click calls the listener's onClicked(icon). The listener is held weakly
// (it must be an engine object): a click after it has gone calls nothing.
//
// An icon made refillable (for the rows of a list) takes its layout's first
// state once, and refill() shows another item in the same nodes as an icon
// made for it would show (no listener, as a new icon has none).
#pragma once

#include "QX_NodeSnapshot.h"
#include "kite/base/Geometry.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/scene/Layer.h"

class QX_ItemData;
class QX_NodeItemDelegate;
namespace kite {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeItem : public kite::Layer, public kite::DeclaredLayout<QX_NodeItem> {
public:
    using kite::Layer::init;
    static QX_NodeItem* create(unsigned long long itemId, bool circle);
    static QX_NodeItem* create(unsigned short templateId, bool circle);
    static QX_NodeItem* create(QX_ItemData* item, bool circle);
    static QX_NodeItem* create(const char* name, unsigned char star);
    // The owned-item and template forms, able to show another one later (refill).
    static QX_NodeItem* createRefillable(unsigned long long itemId, bool circle);
    static QX_NodeItem* createRefillable(unsigned short templateId, bool circle);
    // Shows another owned item (another template); false when the icon was not made refillable.
    bool refill(unsigned long long itemId);
    bool refill(unsigned short templateId);

    virtual QX_NodeItemDelegate* getDelegate() const;
    // A listener that is not an engine object is not kept (logged).
    virtual void setDelegate(QX_NodeItemDelegate* delegate);
    virtual void onClicked(kite::Object* sender);
    virtual unsigned long long getItemId() const { return itemId_; }
    virtual void setItemId(unsigned long long id) { itemId_ = id; }
    virtual unsigned short getItemType() const { return itemType_; }
    virtual void setItemType(unsigned short type) { itemType_ = type; }
    virtual bool init(unsigned long long itemId);
    virtual bool init(unsigned short templateId);
    virtual bool init(QX_ItemData* item);
    virtual bool init(const char* name, unsigned char star);

    // "数量:%d" in the count label, and the name label becomes "%s*%d" of its
    // current text and n (each call appends again).
    void setNum(int n);
    void setLevelNum(int n);
    void setSelected(bool selected);
    void showNameCount(bool show);
    void showNameBg(bool show);
    void setOnClickEnable(bool enable);
    kite::Color3B getNodeColor() const;

    static const kite::LayoutDeclaration& declaration();

    // Read-back.
    kite::Sprite* getIcon() const { return ItemIcon; }
    kite::Sprite* getFrame() const { return IconFrame; }
    kite::TtfLabel* getLevelLabel() const { return m_pLabelLevel; }
    kite::TtfLabel* getNumLabel() const { return m_pLabelNum; }
    kite::TtfLabel* getNameLabel() const { return m_pLabelName; }
    kite::Node* getNumNode() const { return m_pRootNodeNum; }
    kite::Node* getSelectMark() const { return m_pNodeSelect; }
    kite::Sprite* getDebrisMark() const { return m_pSpriteDebris; }
    kite::Menu* getMenu() const { return itemMenu; }
    bool isCircle() const { return circle_; }

    static constexpr const char* kLayoutFile = "res/item_node_icon.ccbi";
    // Item types that carry a level.
    static bool isLevelBearing(unsigned char itemType);

private:
    explicit QX_NodeItem(bool circle, bool refillable = false) : circle_(circle), refillable_(refillable) {}
    // The factories' steps: the icon made, the layer initialised, then init(args); autoreleased,
    // or null when a step fails.
    template <class... Args>
    static QX_NodeItem* make(bool circle, bool refillable, Args... args);
    // Reads the layout and sets the starting state.
    bool loadLayout();
    void showOwned(unsigned long long itemId);
    void showTemplate(unsigned short templateId);
    // Back to the state of the layout as read, before another fill.
    bool restoreFirstState();
    void showLevel(unsigned short level, bool levelBearing);
    void showEmptyFrame(unsigned char star, int kind, bool circle);

    kite::Sprite* ItemIcon = nullptr;
    kite::Sprite* IconFrame = nullptr;
    kite::TtfLabel* m_pLabelLevel = nullptr;
    kite::TtfLabel* m_pLabelNum = nullptr;
    kite::Node* m_pNodeLevel = nullptr;
    kite::Node* m_pRootNodeNum = nullptr;
    kite::Node* m_pNodeSelect = nullptr;
    kite::Sprite* m_pSpriteDebris = nullptr;
    kite::Menu* itemMenu = nullptr;
    kite::TtfLabel* m_pLabelName = nullptr;
    kite::Sprite* m_pSpriteNameBg2 = nullptr;

    unsigned long long itemId_ = 0;
    unsigned short itemType_ = 0;
    bool circle_;
    bool refillable_ = false;
    kite::WeakInterface<QX_NodeItemDelegate> delegate_;
    QX_NodeSnapshot snapshot_;
};
