// An item bag for the item benchmarks: 60 item templates (equipment,
// treasures, pieces, boxes, experience cards and other items, stars 1 to 5)
// and a bag of any size fed to the item manager as the server sends it (a bag
// reply of at most 3 000 records, the rest in more-items replies), in an empty
// resource root made for the run, with declared layouts and the headless
// screen.
#pragma once

#include <vector>

namespace qxbench {

enum class BagMix {
    Mixed,      // templates drawn from all 60
    Equipment,  // only the equipment templates (type 1)
};

// Once per run: the root, the screen and the templates.
void startItemBench();
// The bag is replaced by `count` items: uids from 1 in the bag reply, from 100 000 in the more-items
// replies (the same draw for a mix and a count every time).
void loadItemBag(int count, BagMix mix = BagMix::Mixed);
// The templates' ids, in their order.
std::vector<unsigned short> itemTemplateIds();

}  // namespace qxbench
