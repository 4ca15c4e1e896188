// Folder pets/data: the guard manager. Each of the six formation positions can
// hold, beside the pet that fights, a guard pet that lends it attributes; the
// server decides every value. The manager keeps the six guards, sends the three
// guard requests, reads their replies and holds the guard rules
// (QX_PetGuardRule, config/partner.xml).
//
// Built on first use (the loading scene's request, the pet list, the shared
// helpers); it reads the rules ("ERROR: QX_GuardInterface load error" when it
// cannot, the rules stay empty), then registers for 10445, 10447 and 10449. The
// loading scene destroys it before every fetch of the player's data.
//
// Replies:
//  - 10445: the guards, at most six; a cut record is dropped and ends the list.
//  - 10447 (place a guard), code 0: the guard of that position gets the pet and
//    the new base list (its rank, value and high list stay); a new position
//    takes the first empty slot, and with none nothing changes. Codes 1 to 6
//    show their toasts, others nothing.
//  - 10449 (re-roll), code 0: the guard at the position of the last re-roll
//    request gets the new high list. Codes 1 to 6 show their toasts.
// A list cut short changes nothing of the guard it was meant for.
#pragma once

#include <array>

#include "QX_PetGuardRule.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class QX_PetGuardData;
class SocketResponse;

class QX_GuardInterface : public kite::Object, public kite::Singleton<QX_GuardInterface> {
public:
    static constexpr int kSlots = 6;
    static constexpr int kLocks = 6;
    typedef std::array<unsigned char, kLocks> Locks;

    static constexpr QX_RequestIds kGuardInfo{10444, 10445};
    static constexpr QX_RequestIds kGuardSet{10446, 10447};
    static constexpr QX_RequestIds kGuardRefresh{10448, 10449};

    // 10444 (no fields); makes the manager first.
    static bool send_PetGuardInfo();
    // 10446: puts a pet as guard of a position (1 to 6).
    bool send_PetGuardSet(unsigned long long petUid, unsigned char position);
    // 10448: re-rolls the high attributes of a position, keeping the locked ones
    // (1 = locked, in high-attribute order); the position becomes the current one.
    bool send_PetGuardRefresh(unsigned char position, const Locks& locks);

    // The guard of a position, or null.
    QX_PetGuardData* getPetGuardDataByPos(unsigned char position) const;
    // The guard of a pet, or null after "ERROR:QX_GuardInterface not find uid=...".
    QX_PetGuardData* getPetGuardDataByUid(unsigned long long petUid) const;
    // The guard in a slot (0 to 5), or null.
    QX_PetGuardData* getSlot(int slot) const;
    // The star of a high attribute value of a type (1 without a range holding it).
    unsigned char getRankByValAndType(unsigned int value, int type) const;
    // The gem price of a re-roll with that many locks (0 without a row).
    unsigned int getCostByLockNum(unsigned int locks) const;
    const QX_PetGuardRule& rule() const { return rule_; }

    virtual unsigned char getCurPos() const { return curPos_; }
    virtual void setCurPos(unsigned char position) { curPos_ = position; }

    // Whether a guard holds the pet (otherwise the not-found line).
    static bool checkIsGuardPet(unsigned long long petUid);
    // Whether a guard holds a pet of that template (otherwise "ERROR:QX_GuardInterface not find tid=%d").
    static bool checkIsGuardPetType(unsigned short typeId);

    // Test seams: a guard of the pet in the first empty slot (its position the
    // slot's), or the pet's guard removed; the same for the first pet of a type
    // (removal: every guard of a pet of that type); clear empties the six slots.
    static void setGuardPet(unsigned long long petUid, bool guard);
    static void setGuardPetType(unsigned short typeId, bool guard);
    static void clear();

    virtual void onMsgRecv(kite::Object* client, SocketResponse* response);

private:
    friend class kite::Singleton<QX_GuardInterface>;
    QX_GuardInterface();
    ~QX_GuardInterface() override;

    void recvGuardList(QX_MsgBuffer* b);
    void recvGuardSet(QX_MsgBuffer* b);
    void recvGuardRefresh(QX_MsgBuffer* b);
    // The guard of a pet without a log line.
    QX_PetGuardData* findByUid(unsigned long long petUid) const;

    std::array<kite::RefPtr<QX_PetGuardData>, kSlots> slots_;
    QX_PetGuardRule rule_;
    unsigned char curPos_ = 0;
    QX_ReplyRegistration replies_{this, &QX_GuardInterface::onMsgRecv, {10445, 10447, 10449}};
};
