// The overrides that every feature interface writes alike, written once. An
// interface derives from QX_FunctionInterfaceBase<Itself> (or, in a family of
// interfaces with a base of its own, QX_FunctionInterfaceBase<Itself, Family>),
// names its type and its name, and writes only what it does otherwise:
//
//     class QX_MyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_MyInterface> {
//     public:
//         static constexpr int kFunctionType = 410;
//         static constexpr const char* kName = "QX_MyInterface";
//         NSGameFunction::CCFunctionWnd* createEntryDialog() override;
//     };
//
// What it answers by default: getFunctionType() kFunctionType; allowShow()
// true; no entrance and no function window (null: a feature not built yet);
// a loading step that sends nothing; each reply handed to onMsgDeliver, a
// frame without a message id logged under kName. current() is the registry's
// interface of the type, or null.
#pragma once

#include "CCFunctionInterface.h"

namespace NSGameFunction {

template <class Interface, class Base = CCFunctionInterface>
class QX_FunctionInterfaceBase : public Base {
public:
    int getFunctionType() override { return Interface::kFunctionType; }
    bool allowShow() override { return true; }
    CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    void onLoadingScene() override {}
    void onMsgRecv(kite::Object*, SocketResponse* response) override {
        CCFunctionDataSource::deliverReply(this, response, Interface::kName);
    }

    // The registry's interface of the type, or null.
    static Interface* current() { return dynamic_cast<Interface*>(CCFunctionInterface::registered(Interface::kFunctionType)); }
};

}  // namespace NSGameFunction
