/*
 * Splits the pets by type id, orders each part in place and writes the result back into the
 * caller's array. The passes go from quality to level to type id, and each later one works only
 * inside the runs that the earlier ones left equal, so their order matters.
 */
#include "QX_PetMaterialSort.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "QX_PetData.h"
#include "kite/base/ObjectArray.h"

namespace {

typedef std::vector<kite::RefPtr<QX_PetData>> Pets;

// For each i of [lo, hi) and each later j of the run of rows that `same` keeps
// equal to row i, swap when `after` says row i must follow row j. Without a
// `same`, every later row is compared.
void exchangePass(Pets& pets, size_t lo, size_t hi, const std::function<bool(const QX_PetData*, const QX_PetData*)>& same,
                  const std::function<bool(const QX_PetData*, const QX_PetData*)>& after) {
    // Equal rows can change places: with qualities A2, B2, C1, the first round swaps A with C and
    // leaves C, B, A.
    for (size_t i = lo; i < hi; ++i) {
        for (size_t j = i + 1; j < hi; ++j) {
            // Stopping at the first unequal row is enough because the pass before has put equal
            // rows side by side.
            if (same && !same(pets[i].get(), pets[j].get())) break;
            if (after(pets[i].get(), pets[j].get())) std::swap(pets[i], pets[j]);
        }
    }
}

void sortGroup(Pets& pets, size_t lo, size_t hi, bool byType) {
    exchangePass(pets, lo, hi, nullptr,
                 [](const QX_PetData* a, const QX_PetData* b) { return a->getPetQuallity() > b->getPetQuallity(); });
    exchangePass(
        pets, lo, hi, [](const QX_PetData* a, const QX_PetData* b) { return a->getPetQuallity() == b->getPetQuallity(); },
        [](const QX_PetData* a, const QX_PetData* b) { return a->getPetLevel() > b->getPetLevel(); });
    // The first group shares one type id, so a pass by type would change nothing there.
    if (!byType) return;
    exchangePass(
        pets, lo, hi,
        [](const QX_PetData* a, const QX_PetData* b) {
            return a->getPetQuallity() == b->getPetQuallity() && a->getPetLevel() == b->getPetLevel();
        },
        [](const QX_PetData* a, const QX_PetData* b) { return a->getPetTypeID() > b->getPetTypeID(); });
}

}  // namespace

void sortPetMaterials(kite::ObjectArray* array, unsigned short typeId) {
    if (array == nullptr || array->count() < 2) return;
    Pets same;
    Pets others;
    for (kite::Object* o : array->items()) {
        QX_PetData* pet = static_cast<QX_PetData*>(o);
        (pet->getPetTypeID() == typeId ? same : others).push_back(kite::RefPtr<QX_PetData>(pet));
    }
    // The border between the groups: 2 pets of the type and 3 others are sorted as [0, 2) and [2,
    // 5).
    const size_t g = same.size();
    Pets pets = same;
    pets.insert(pets.end(), others.begin(), others.end());
    sortGroup(pets, 0, g, false);
    sortGroup(pets, g, pets.size(), true);
    // The references in pets keep the records alive while the array is empty.
    array->removeAllObjects();
    for (const kite::RefPtr<QX_PetData>& p : pets) array->addObject(p.get());
}
