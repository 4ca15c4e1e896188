// The update system: checks for application and resource updates and runs
// the patch downloads, reporting to its delegate. So far it holds only what
// the login background needs of it: the singleton, the delegate (not
// retained) and the notice text of the last update reply.
#pragma once

#include <string>

#include "QX_Singleton.h"
#include "kite/base/Object.h"

class QX_UpdateDelagete;

class QX_UpdateSystem : public kite::Object {
public:
    static QX_UpdateSystem* getInstance() { return QX_Singleton<QX_UpdateSystem>::getInstance(); }
    static void destroyInstance() { QX_Singleton<QX_UpdateSystem>::destroyInstance(); }
    static bool isAlive() { return QX_Singleton<QX_UpdateSystem>::isAlive(); }

    void setDelegate(QX_UpdateDelagete* delegate) { delegate_ = delegate; }
    QX_UpdateDelagete* getDelegate() const { return delegate_; }
    // Forgets the delegate when it is this one (the delegate's destructor).
    void clearDelegate(QX_UpdateDelagete* delegate) {
        if (delegate_ == delegate) delegate_ = nullptr;
    }

    // The notice text of the last update reply (shown as the loading notice).
    const std::string& getContent() const { return content_; }
    void setContent(const std::string& content) { content_ = content; }

    QX_UpdateSystem() = default;

private:
    QX_UpdateDelagete* delegate_ = nullptr;
    std::string content_;
};
