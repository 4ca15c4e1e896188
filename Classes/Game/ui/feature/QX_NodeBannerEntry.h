// The station banner: a feature's unit on the big world map (layout
// "res/station_node_unit.ccbi"). A banner whose function item has need level 0
// shows the disable picture and ignores clicks; an enabled banner completes a
// pending tutorial step and goes to the registry on a click (one call action).
#pragma once

#include "CCFunctionWnd.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

class QX_NodeBannerEntry : public NSGameFunction::CCFunctionWnd,
                           public kite::LayoutHandlerResolver,
                           public kite::DeclaredLayout<QX_NodeBannerEntry> {
public:
    // Null when the initialisation fails.
    static QX_NodeBannerEntry* create(int type);
    QX_NodeBannerEntry();
    ~QX_NodeBannerEntry() override;
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    virtual void setType(int type);
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    virtual void setEnable();
    virtual void setDisable();
    virtual void onChapterClicked(kite::Object* sender);
    void showActivities(bool on);
    bool setItemImage(const char* name);
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    // The unit size: measured once on a temporary banner and cached.
    static kite::Size getUnitSize();
    // Forgets the measured size (a new layout set measures again).
    static void resetUnitSize();

    int getType() const { return type_; }
    bool isEnabled() const { return enabled_; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

    static constexpr const char* kLayout = "res/station_node_unit.ccbi";

    kite::RefPtr<kite::Node> m_pNodeSize;
    kite::RefPtr<kite::Menu> scroller;
    kite::RefPtr<kite::SpriteMenuItem> m_pMenuItemImage;
    kite::RefPtr<kite::TtfLabel> m_pDesLabel;

protected:
    // Builds, initialises and autoreleases a banner of type T showing that
    // function type; null (the banner released) when the initialisation fails.
    template <class T>
    static T* make(int type) {
        T* banner = kite::createAutoreleased<T>();
        if (banner != nullptr) banner->setType(type);
        return banner;
    }
    void onChapterClickedHandler(kite::Object* sender) { onChapterClicked(sender); }
    void goChapter();

    int type_ = 0;
    kite::RefPtr<kite::TimelineManager> timelines_;
    bool enabled_ = false;
};
