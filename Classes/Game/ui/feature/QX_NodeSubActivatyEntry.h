// The activity button: one button of the activity hub's list (layout: the
// `activateccbi` of the bound feature's function item, or
// "res/activity_node_btn.ccbi" when no feature with an item is bound; an item
// whose `activateccbi` is empty loads no layout at all). It accepts only an
// activity interface (one marked QX_ActivityFunction: the activity hub's and
// its activities'). The hub window (QX_ActivityHub) is held weakly.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_ActivityHub.h"
#include "kite/base/Geometry.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/SpriteMenuItem.h"

class QX_NodeSubActivatyEntry : public NSGameFunction::CCFunctionWnd,
                                public kite::LayoutHandlerResolver,
                                public kite::DeclaredLayout<QX_NodeSubActivatyEntry> {
public:
    QX_NodeSubActivatyEntry();
    ~QX_NodeSubActivatyEntry() override;
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    virtual void onInitializedWnd() {}
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    virtual void onEntranceClicked(kite::Object*) {}
    void onResetWnd() override { onInitializedWnd(); }
    void onLoadingScene() override {}
    void onMsgRecv(kite::Object*, SocketResponse*) override {}
    static const kite::LayoutDeclaration& declaration();

    void setMainWnd(QX_ActivityHub* hub);
    // The hub while it lives, null once it is gone.
    QX_ActivityHub* getMainWnd() const;
    void setSelect(bool selected);
    // The cell size: measured once on a temporary button and cached.
    static kite::Size getCellSize();
    static void resetCellSize();

    static constexpr const char* kLayout = "res/activity_node_btn.ccbi";

    kite::RefPtr<kite::TtfLabel> m_pName;
    kite::RefPtr<kite::Node> size;
    kite::RefPtr<kite::Sprite> m_pIcon;
    kite::RefPtr<kite::SpriteMenuItem> m_pMenuItem;
    kite::RefPtr<kite::Node> m_pNodeTre;
    kite::RefPtr<kite::TtfLabel> m_pTreNumber;
    kite::RefPtr<kite::Node> m_pNodeEffect;
    kite::RefPtr<kite::Node> m_pChoose;
    kite::RefPtr<kite::Node> menu;

protected:
    // Reads a layout and adds its root; hides the choice and effect marks.
    void readLayout(const char* file);
    void onEventClick(kite::Object* sender) { onEntranceClicked(sender); }
    // The hub retained for the length of one call; empty when it is gone.
    kite::WeakInterface<QX_ActivityHub>::Call hubCall() const { return hub_.call(); }

private:
    kite::WeakInterface<QX_ActivityHub> hub_;
};
