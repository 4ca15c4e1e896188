// The attack and hit-point formula of the pet manager, in a file of its own so
// that it is compiled without floating-point contraction: every step rounds to
// single precision, and a fused multiply-add (which phone compilers form by
// default) would round differently. The build also passes -ffp-contract=off for
// this file.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

#include "QX_PetMgr.h"

#include <cmath>

unsigned int QX_PetMgr::calPetAttack(unsigned int base, unsigned short level, unsigned short quality) {
    // Level 0 reads as level - 1 = -1 (a factor of 0.9), never as a wrapped unsigned value.
    const float levelSteps = static_cast<float>(static_cast<int>(level) - 1);
    const float scaledSteps = levelSteps * 0.1f;
    const float levelFactor = scaledSteps + 1.0f;
    const float qualityFactor = powf(2.0f, static_cast<float>(quality) * 0.1f);
    const float byLevel = static_cast<float>(base) * levelFactor;
    const float value = byLevel * qualityFactor;
    // The conversion to an integer is defined only inside its range: clamp (NaN gives 0).
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967296.0f) return 0xFFFFFFFFu;
    return static_cast<unsigned int>(value);
}

unsigned int QX_PetMgr::calPetHP(unsigned int base, unsigned short level, unsigned short quality) {
    return calPetAttack(base, level, quality);
}
