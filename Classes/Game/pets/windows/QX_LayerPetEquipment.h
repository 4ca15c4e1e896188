// The equipment page of the formation window (page kind 22): the member of
// the team whose uid it was opened with. Only the page and its member stand
// so far; its strip, pager and panel are still to come.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerPetEquipment : public QX_ResWindow {
public:
    static QX_LayerPetEquipment* create(unsigned long long petUid);
    using QX_ResWindow::init;
    virtual bool init(unsigned long long petUid);
    unsigned long long getPetUid() const { return petUid_; }

protected:
    QX_LayerPetEquipment() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned long long petUid_ = 0;
};
