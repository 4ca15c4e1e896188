// The reward of a mail: item template id to count and pet template id to count.
#pragma once

#include <map>

struct sMailReward {
    std::map<unsigned short, unsigned int> items;
    std::map<unsigned short, unsigned int> pets;
};
