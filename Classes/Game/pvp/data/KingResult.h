// The player's result of a king raid (14013): own damage, coins and reputation; kept, not shown.
#pragma once

class QX_MsgBuffer;

class KingResult {
public:
    // False, the cursor and the record unchanged, when it is cut.
    bool read(QX_MsgBuffer* b);
    unsigned long long getHarm() const { return harm_; }
    unsigned int getCoin() const { return coin_; }
    unsigned int getRepu() const { return repu_; }

private:
    unsigned long long harm_ = 0;
    unsigned int coin_ = 0;
    unsigned int repu_ = 0;
};
