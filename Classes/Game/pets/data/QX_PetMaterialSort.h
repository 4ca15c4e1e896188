// The order of rank-up materials, cheapest first, shared by the material list
// and the rank-up window's own proposal.
//
// Pets of the main pet's type id move to the front in the order they were met;
// each of the two groups is then ordered by exchange passes: quality
// ascending; then, among neighbours of equal quality, level ascending; in the
// second group also, among neighbours of equal quality and level, type id
// ascending. The exchanges are the ones the lists have always made, so equal
// rows keep the order those passes give them (not a stable sort).
#pragma once

namespace kite {
class ObjectArray;
}

// Every element must be a QX_PetData; a null array or one of fewer than two pets is left alone.
void sortPetMaterials(kite::ObjectArray* pets, unsigned short typeId);
