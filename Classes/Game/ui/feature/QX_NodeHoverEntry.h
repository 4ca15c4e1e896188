// The hover icon: a hanging icon at the screen edge (layout
// "res/main_node_hangicon.ccbi"). It has no locked look: a click goes to the
// registry (QX_FunctionMgr::goFunction), whose interface applies the level gate.
// setEff(true) runs the timeline "new" once; setEff(false) stops it.
#pragma once

#include "CCFunctionWnd.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

class QX_NodeHoverEntry : public NSGameFunction::CCFunctionWnd,
                          public kite::LayoutHandlerResolver,
                          public kite::DeclaredLayout<QX_NodeHoverEntry> {
public:
    QX_NodeHoverEntry();
    ~QX_NodeHoverEntry() override;
    // Fails when the layout does not load.
    bool init() override;
    // Stores any data source.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    virtual void setType(int type);
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    virtual void onEntranceClicked(kite::Object* sender);
    void setEff(bool on);
    // Attention: setEff(on) with both event marks shown (on) or hidden (off).
    void setAttention(bool on);
    // The hover badge: m_pNodeFlag2 shown with the count.
    void showBadge(int count);

    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    int getType() const { return type_; }
    bool getEff() const { return eff_; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

    static constexpr const char* kLayout = "res/main_node_hangicon.ccbi";

    kite::RefPtr<kite::Menu> scroller;
    kite::RefPtr<kite::SpriteMenuItem> m_pMenuItemImage;
    kite::RefPtr<kite::Sprite> m_pNameLabel;
    kite::RefPtr<kite::Node> m_pNodeFlag1;
    kite::RefPtr<kite::TtfLabel> m_pTxtFlag1;
    kite::RefPtr<kite::Node> m_pNodeFlag2;
    kite::RefPtr<kite::TtfLabel> m_pTxtFlag2;
    kite::RefPtr<kite::Node> m_pNodeEvent;
    kite::RefPtr<kite::Node> m_pNodeEvent2;

protected:
    void onEntranceClickedHandler(kite::Object* sender) { onEntranceClicked(sender); }

    int type_ = 0;
    kite::RefPtr<kite::TimelineManager> timelines_;
    bool eff_ = false;
};
