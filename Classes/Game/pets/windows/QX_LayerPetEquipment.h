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
    // Shows the team member at a strip position (kept; the pager is still to come).
    void moveToIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }

protected:
    QX_LayerPetEquipment() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned long long petUid_ = 0;
    int index_ = 0;
};
