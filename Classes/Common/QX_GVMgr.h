// The native side of the platform's login and payment SDK (Java class
// GVSDKManager under the setting "PACKEAGE"; every call first gets the Java
// singleton with its static method `instance`).
//
// Rules:
//  - The delegate is the window that registered last, held weakly (not
//    retained): the first login page (a QX_GVLoginListener) or the pay shop
//    window. Windows unregister in their destructors; one that died without
//    doing so reads as no delegate.
//  - The SDK token is a credential: it is never logged (only that one arrived
//    and its length). It is kept whole, whatever its length.
//  - logout() deletes the singleton while it runs (distroy); nothing touches
//    its members after that, and the rest of the logout runs from statics.
//  - The JNI callbacks post their calls to the main thread and find the
//    singleton there (getInstance), so a call posted before a logout never
//    reaches a deleted manager.
//  - The role just created is reported once: sendCreatRole clears the mark.
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {
class StringObject;
}

class QX_GVMgr : public kite::Object, public kite::Singleton<QX_GVMgr> {
public:
    // Deletes the singleton (with its token and delegate).
    static void distroy() { destroyInstance(); }
    static bool isAlive() { return existing() != nullptr; }

    // The Java class path of GVSDKManager.
    static std::string sdkClassPath();

    virtual void goLogin(const char* account);  // does nothing
    virtual void login(kite::StringObject* token);
    virtual void onBuyFail();
    virtual void onBuyCancle();
    virtual void EnterBackGroud();
    virtual void EnterFront();

    void registDelegate(kite::Object* delegate) {
        delegate_ = kite::WeakRef<kite::Object>(delegate);
        delegateId_ = delegate;
    }
    // Called from the window's destructor, where the weak handle already reads null: compared by address.
    void unregistDelegate(kite::Object* delegate) {
        if (delegateId_ == delegate || !delegate_.alive()) {
            delegate_.reset();
            delegateId_ = nullptr;
        }
    }
    kite::Object* getDelegate() const { return delegate_.get(); }

    // Asks the SDK to log in.
    void goLogin();
    bool hasLogin() const { return !token_.empty(); }
    // Asks the SDK to log out, then logout().
    void goLogout();
    // Ends the session when an SDK token of 2 characters or more is held.
    void logout();
    // Starts a purchase: value is the decimal amount, or for kinds 0 and 1 a
    // pay template id whose non-zero price replaces it.
    void setPay(const char* value, int kind);
    void removeLoading();
    void creatRole() { roleCreated_ = true; }
    void sendCreatRole();
    void enterGame();
    void roleLevelUp();
    int getCurrentLoginState() const { return 0; }
    bool isAutoLogin() const { return false; }
    // Runs the running scene's enter hook again.
    void onGuestToNormal();

    // Nothing to do on this platform.
    void goBuylist() {}
    void goRegist() {}
    void openUC() {}
    void openBBS() {}
    void openFAQ() {}
    void checkSuccess(const char*) {}
    void setIsShowFloatButton(bool) {}
    void setIsShowFloatButton(const kite::Point&) {}
    void onBuySuccess(const char*, int, const char*) {}

private:
    friend class kite::Singleton<QX_GVMgr>;
    QX_GVMgr() = default;
    ~QX_GVMgr() override = default;
    void reportRole(const char* method);
    // Ends the game in progress and shows the login background (the statics
    // of login and logout).
    static void backToLogin(bool popToRoot);

    kite::WeakRef<kite::Object> delegate_;
    const kite::Object* delegateId_ = nullptr;  // the delegate's address, compared only
    std::string token_;
    bool roleCreated_ = false;
};
