// The base of feature windows and entrance nodes.
//
// A window is bound to the data source (its feature interface) by
// setDataSource. The binding is weak: the registry owns the interfaces and
// destroys them before every fetch of the player's data, possibly while the old
// home scene still shows this window; getDataSource() then reads null, so a
// redraw, a reply or a click does nothing with the gone interface.
//
// Replies registered for the window arrive through onMsgRecv at the window's
// own onMsgDeliver(id, buffer), the cursor at the payload.
#pragma once

#include "CCFunctionDataSource.h"
#include "QX_ResWindow.h"
#include "kite/base/Object.h"
#include "kite/base/WeakInterface.h"

namespace NSGameFunction {

class CCFunctionWnd : public QX_ResWindow, public CCFunctionDataSource {
public:
    CCFunctionWnd() = default;
    ~CCFunctionWnd() override = default;

    // Binds the window to its interface; whether it was accepted (concrete
    // windows as a rule accept only their own interface class).
    virtual bool setDataSource(CCFunctionDataSource* dataSource) = 0;
    void onLoadingScene() override {}
    void onMsgRecv(kite::Object* node, SocketResponse* response) override;

    // The bound data source while it lives; null before binding and once it is gone.
    CCFunctionDataSource* getDataSource() const;

protected:
    // Stores the data source as a weak handle (a data source that is not an engine object is not kept).
    void storeDataSource(CCFunctionDataSource* dataSource);

private:
    kite::WeakInterface<CCFunctionDataSource> dataSource_;
};

}  // namespace NSGameFunction
