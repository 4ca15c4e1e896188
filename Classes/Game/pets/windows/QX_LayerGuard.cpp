/*
 * Keeps the formation slot given at creation and turns a guard choice into a server request for
 * that slot, provided a pet stands there.
 */
#include "QX_LayerGuard.h"

#include "QX_GuardInterface.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"

QX_LayerGuard* QX_LayerGuard::create(int slot) { return kite::createAutoreleased<QX_LayerGuard>(slot); }

bool QX_LayerGuard::init(int slot) {
    if (!QX_ResWindow::init()) return false;
    slot_ = slot;
    return true;
}

void QX_LayerGuard::setPetGuard(unsigned long long petId) {
    // The range is tested before the team is asked, so a slot outside it takes the same logged
    // exit as an empty one.
    TeamDataStruct* member = slot_ >= 0 && slot_ < QX_TeamData::kSlots ? QX_TeamData::getInstance()->getTeamSlot(slot_) : nullptr;
    if (member == nullptr || !member->pet) {
        QX_LOG("ERROR: QX_LayerGuard not find Team member by pos  %d ", slot_);
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    // Slots count from 0 and positions from 1: slot 5 is sent as 6.
    QX_GuardInterface::getInstance()->send_PetGuardSet(petId, static_cast<unsigned char>(slot_ + 1));
}
