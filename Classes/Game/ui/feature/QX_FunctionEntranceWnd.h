// The entrance button: a picture button with its name label through which the
// player opens a feature (layout "res/main_node_structure.ccbi").
//
// Below the need level of its feature (config/functions.xml) it shows the
// disable pictures and a click shows "%s将在%d级开放" instead of opening the
// feature. Every bound member is retained until the entrance dies. Concrete
// entrances decide which interface they accept (setDataSource).
#pragma once

#include <string>

#include "CCFunctionWnd.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/SpriteMenuItem.h"

class QX_FunctionItem;

class QX_FunctionEntranceWnd : public NSGameFunction::CCFunctionWnd,
                               public kite::LayoutHandlerResolver,
                               public kite::DeclaredLayout<QX_FunctionEntranceWnd> {
public:
    QX_FunctionEntranceWnd();
    ~QX_FunctionEntranceWnd() override;
    // Reads the layout (its root added when it loaded), then onInitializedWnd.
    bool init() override;

    virtual void onInitializedWnd();
    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    virtual void setEnable();
    virtual void setDisable();
    virtual void onEntranceClicked(kite::Object* sender);

    // The level look, then open_status, node_flag_1, node_flag_2 and node_event hidden.
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    bool isEnabled() const { return enabled_; }
    int getType() const { return type_; }

    // The function item of a type, or null.
    static QX_FunctionItem* functionItemOf(int type);
    // The bound interface's function type; 0 without one.
    int boundFunctionType() const;
    // Shows the frame of the enable (or disable) picture on the button and the
    // name label of the type's item; false when the type has no item.
    bool showLook(int type, bool enabled);
    // The locked toast "%s将在%d级开放" of a type with an item.
    static void showLockedToast(int type);

    static constexpr const char* kLayout = "res/main_node_structure.ccbi";
    static constexpr const char* kLockedText = "%s将在%d级开放";

    kite::RefPtr<kite::TtfLabel> open_status;
    kite::RefPtr<kite::Node> node_effect;
    kite::RefPtr<kite::Node> node_flag_1;
    kite::RefPtr<kite::Node> node_flag_2;
    kite::RefPtr<kite::TtfLabel> flag_1;
    kite::RefPtr<kite::TtfLabel> flag_2;
    kite::RefPtr<kite::SpriteMenuItem> MenuIcon;
    kite::RefPtr<kite::Sprite> sprite_name;
    kite::RefPtr<kite::Node> node_event;
    kite::RefPtr<kite::Node> node_namebg;

protected:
    // The layout this kind reads (the command entrance and entry unit read another).
    virtual const char* layoutFile() const { return kLayout; }
    // The nodes that the redraw hides (the command entrance keeps node_event).
    void hideMarks(bool withEvent);
    // The level test: enabled at or above the need level of the type.
    void levelLook(int type);
    void onEntranceClickedHandler(kite::Object* sender) { onEntranceClicked(sender); }

    int type_ = 0;
    bool enabled_ = true;
};
