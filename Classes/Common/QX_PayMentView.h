// The platform's payment view: a singleton whose operations do nothing on this
// platform. Nothing in the game calls it; it exists so that code written for
// the payment platforms that need it builds unchanged.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_PayMentView : public kite::Object, public kite::Singleton<QX_PayMentView> {
public:
    // The singleton, made on first use.
    static QX_PayMentView* sharedPayMentView() { return getInstance(); }

    void setPayment(const char* payment) { (void)payment; }
    void loadFile() {}
    void saveFile() {}
    void checkList() {}
    void removeCoord(const char* coord) { (void)coord; }

private:
    friend class kite::Singleton<QX_PayMentView>;
    QX_PayMentView() = default;
};
