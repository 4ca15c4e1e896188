// Folder pets/windows: the pet windows and cards and their feature interfaces and entrances.
//
// The pet detail card. Only its least form stands so far: a window that keeps
// the pet it shows and the mode handed to its property page; callers add it to
// the running scene at z 4. While it exists the role header's buttons are off
// under "QX_LayerPetDetail".
#pragma once

#include "QX_ResWindow.h"

class QX_PetData;

class QX_LayerPetDetail : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerPetDetail)
    QX_LayerPetDetail();
    ~QX_LayerPetDetail() override;

    // Null for a null pet.
    static QX_LayerPetDetail* create(QX_PetData* pet, int mode);
    // A preview pet of the template at quality (stage - 1) x 10, level 1; null
    // when there is no such template.
    static QX_LayerPetDetail* create(int typeId, unsigned short stage);

    // False for a null pet; keeps the pet.
    bool setData(QX_PetData* pet, int mode);
    QX_PetData* getPetData() const { return pet_.get(); }
    int getMode() const { return mode_; }

    static constexpr int kZ = 4;

private:
    kite::RefPtr<QX_PetData> pet_;
    int mode_ = 1;
};
