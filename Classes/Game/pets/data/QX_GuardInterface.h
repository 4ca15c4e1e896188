// The guard feature's answers the shared helpers ask: whether an owned pet is
// a guard pet, and whether a template is a guard pet type. Only these stand so
// far; the guard data is not read yet (guard pets and types are set on it).
#pragma once

#include <set>

#include "QX_Request.h"

class QX_GuardInterface {
public:
    static bool checkIsGuardPet(unsigned long long petUid);
    static bool checkIsGuardPetType(unsigned short typeId);

    static void setGuardPet(unsigned long long petUid, bool guard);
    static void setGuardPetType(unsigned short typeId, bool guard);
    static void clear();

    // The loading scene's two uses: the guard data ends before every fetch of
    // the player's data (the sets are emptied), and the guards are asked for
    // (10444; reply 10445).
    static void destroyInstance() { clear(); }
    static bool send_PetGuardInfo();
    static constexpr QX_RequestIds kGuardInfo{10444, 10445};
};
