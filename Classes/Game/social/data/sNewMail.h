// A mail the player sends (11410): written as the number, the second text, then the first text.
#pragma once

#include <string>

struct sNewMail {
    std::string first;
    unsigned int number = 0;
    std::string second;
};
