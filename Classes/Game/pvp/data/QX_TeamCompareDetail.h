// Another player's whole formation as the formation detail reply 10443 gives
// it, assembled into six team slots for the equipment view: the head (only the
// name is kept), the pets into slots 0..5 in reply order, each item into its
// wearer's slot at its position, the order entries' swaps, the start index of
// the pet that was touched and the tail's two values.
//
// Rules kept here:
//  - Six slots: pets after the sixth, order positions outside 1..6, item
//    positions outside 1..11 and items whose wearer is in no slot are read and
//    dropped, each with a log line.
//  - Item positions 9 and 10 both go to the place of 10 (the place of 9 stays empty).
//  - Each list ends at the first entry not there whole (logged), and nothing
//    after it is read; nothing is sized by a count from the wire.
#pragma once

#include <string>

#include "TeamDataStruct.h"

class QX_MsgBuffer;

class QX_TeamCompareDetail {
public:
    static constexpr int kSlots = 6;
    static constexpr int kPetBytes = 38;
    static constexpr int kItemBytes = 27;
    static constexpr int kOrderBytes = 9;

    // Reads the body from the cursor on; the start index counts the filled
    // slots before the first pet of `touchedType`. False when the body was cut.
    bool read(QX_MsgBuffer* buffer, unsigned short touchedType);

    TeamDataStruct slots[kSlots];
    std::string name;
    int startIndex = 0;
    unsigned short firstValue = 0;
    unsigned short secondValue = 0;
    // Six pointers into slots, the form the equipment view takes.
    TeamDataStruct** slotPointers() {
        for (int i = 0; i < kSlots; ++i) pointers_[i] = &slots[i];
        return pointers_;
    }
    // True when some slot holds a pet.
    bool hasPet() const;

private:
    bool readPets(QX_MsgBuffer* b);
    bool readItems(QX_MsgBuffer* b);
    bool readOrder(QX_MsgBuffer* b);
    TeamDataStruct* pointers_[kSlots] = {};
};
