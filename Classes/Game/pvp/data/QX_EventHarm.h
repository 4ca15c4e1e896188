// One line of a world-boss damage list: the attacker's name and the damage.
// A line is read whole from the wire ({string name, u64 damage}) or not at all.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_MsgBuffer;

class QX_EventHarm : public kite::Object {
public:
    KITE_CREATE(QX_EventHarm)
    bool init() { return true; }

    virtual unsigned long long getHarm() const { return harm_; }
    virtual void setHarm(unsigned long long v) { harm_ = v; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // Reads a wire string (u16 length and its bytes) whole into `out`; false,
    // cursor unchanged, when it is cut.
    static bool readText(QX_MsgBuffer* b, std::string& out);
    // Reads one {name, damage} line; false, cursor unchanged, when it is cut.
    static bool readLine(QX_MsgBuffer* b, std::string& name, unsigned long long& harm);
    // A new autoreleased line read from the wire, or null when it is cut.
    static QX_EventHarm* read(QX_MsgBuffer* b);

private:
    std::string name_;
    unsigned long long harm_ = 0;
};
