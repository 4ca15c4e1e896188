// The experience-item picker of the pet level-up window: the items chosen as
// material (at most eight), which the item cells of kind 13 change.
//
// Only its chosen list stands so far: the picker's table and layout are not
// built. The list is shared with the level-up window and held here.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"

class QX_NodeUpdatePetList : public QX_ResWindow {
public:
    static constexpr unsigned int kMaxChosen = 8;

    // A null list makes an empty one of the picker's own.
    static QX_NodeUpdatePetList* create(kite::ObjectArray* chosen, unsigned long long petUid);
    using QX_ResWindow::init;
    bool init(kite::ObjectArray* chosen, unsigned long long petUid);

    // The chosen items (QX_ItemData).
    kite::ObjectArray* getSoldList() const { return chosen_.get(); }
    unsigned long long getPetUID() const { return petUid_; }

protected:
    QX_NodeUpdatePetList() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<kite::ObjectArray> chosen_;
    unsigned long long petUid_ = 0;
};
