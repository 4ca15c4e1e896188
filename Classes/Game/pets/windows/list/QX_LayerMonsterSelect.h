// A pet picker on the pet list: each row is a pet select row
// (QX_NodeMonsterSelect) in place of the list's row; a pet in the formation
// shows no button and reads "已上阵". A chosen row calls the callback with
// the pet's id, then the picker closes. No window of the game opens it yet.
#pragma once

#include "QX_NodePetList.h"
#include "QX_NodeSelectDelegate.h"

class QX_LayerMonsterSelect : public QX_NodePetList, public QX_NodeSelectDelegate {
public:
    typedef void (kite::Object::*PetHandler)(unsigned long long petId);

    // Null when the layout cannot be read.
    static QX_LayerMonsterSelect* create(int layerType);

    void reloadCellData(kite::TableViewCell* cell, unsigned int idx) override;
    void onNodeSelected(unsigned long long uid, unsigned short type) override;
    // The callback's target is held weakly: a target that is gone is skipped.
    void setSelectCallBack(kite::Object* target, PetHandler handler);

protected:
    QX_LayerMonsterSelect() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::WeakRef<kite::Object> target_;
    PetHandler handler_ = nullptr;
};
