// One game server of the account server's list.
#pragma once

#include <string>

struct QX_ServerRecord {
    std::string name;
    int id = 0;
    std::string ip;
    int port = 0;
    int status = 0;  // 1 maintenance, 2 new, any other value full
};
