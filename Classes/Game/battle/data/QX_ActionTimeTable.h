// The pause between two battle steps ("config/actiontime.xml"): seconds after
// a step of template type a before a step of type b follows, for a and b in
// 0..19. Each "actiontime" element sets one pair from its children
// "actionType1", "actionType2" and "time"; an element naming a type outside
// 0..19 is left out (logged), and any pair the file does not list, as well as
// any type outside 0..19 asked for, reads 0.
#pragma once

#include <array>

class QX_ActionTimeTable {
public:
    static constexpr const char* kTable = "config/actiontime.xml";
    static constexpr int kTypes = 20;

    // Reads the table; false (logged) when it cannot be read (every pair 0 then).
    bool load();
    float delay(int first, int second) const;
    void set(int first, int second, float seconds);

private:
    std::array<float, kTypes * kTypes> delays_{};
};
