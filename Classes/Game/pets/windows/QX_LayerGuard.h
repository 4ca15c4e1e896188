// The guard window of the formation: where the player places a guard pet at
// a formation position. Only what the pet list needs of it stands so far: the
// position it shows and the placing of the guard that the list's choice asks
// for. Its layout and pages are still to come.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerGuard : public QX_ResWindow {
public:
    static constexpr float kWaitSeconds = 15.0f;

    // The formation slot shown, 0 to 5.
    static QX_LayerGuard* create(int slot);
    using QX_ResWindow::init;
    virtual bool init(int slot);

    // With a pet in the slot shown: the waiting indicator and the guard
    // request for the slot's position (slot + 1); else a log line.
    void setPetGuard(unsigned long long petId);
    int getSlot() const { return slot_; }
    // The guard picked in the window's strip (kept; its pages are still to come).
    void setSelectPetID(int id) { selectPetId_ = id; }
    int getSelectPetID() const { return selectPetId_; }

protected:
    QX_LayerGuard() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    int slot_ = 0;
    int selectPetId_ = -1;
};
