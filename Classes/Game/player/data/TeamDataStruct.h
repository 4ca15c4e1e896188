// One team slot: at most one pet and the items it wears there by equipment
// position (1 to 3 equipment, 4 to 6 treasures; 7 to 11 exist and stay empty).
#pragma once

#include "QX_ItemData.h"
#include "QX_PetData.h"
#include "kite/base/Object.h"

struct TeamDataStruct {
    static constexpr int kPositions = 11;
    kite::RefPtr<QX_PetData> pet;
    kite::RefPtr<QX_ItemData> items[kPositions + 1];  // index 0 unused

    void clear() {
        pet = nullptr;
        for (auto& item : items) item = nullptr;
    }
};
