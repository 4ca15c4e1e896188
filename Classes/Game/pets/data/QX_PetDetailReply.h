// Folder pets/data: the reader of a pet's detailed attributes (reply 10417 to
// QX_PetMgr::sendpet_detail), for the pet detail windows that register for it.
//
// The reply: the 64-bit pet id, then 14 16-bit values, which belong in this
// order to the attribute types of kTypes (the codes of the attribute-name
// table, whose names label them). A reply for another pet than the one shown
// changes nothing; so does a reply cut short (logged). Otherwise the pet's
// detailed attributes are replaced by the 14 values, each as a float.
#pragma once

class QX_MsgBuffer;

class QX_PetDetailReply {
public:
    static constexpr int kValues = 14;
    static constexpr int kTypes[kValues] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};

    // Reads the payload at the buffer's cursor; true when the shown pet's attributes were replaced.
    static bool read(QX_MsgBuffer* payload, unsigned long long shownUid);
};
