// The card property record of one star: the frames and the colour every
// picture of that star uses (card frame, head-frame colour, the pet and item
// head frames and circle frames, and three rank frames: ranks 0-9, 10-19, 20).
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

class QX_CardProperty : public kite::Object {
public:
    explicit QX_CardProperty(unsigned char star) : star_(star) {}

    unsigned char getStar() const { return star_; }
    const char* getCardFrame() const { return cardFrame_.c_str(); }
    const kite::Color3B& getHeadFrameColor() const { return color_; }
    // kind 0 pets, 1 items.
    const char* getHeadFrame(int kind) const { return (kind == 1 ? itemHead_ : petHead_).c_str(); }
    const char* getCircleFrame(int kind) const { return (kind == 1 ? itemCircle_ : petCircle_).c_str(); }
    // Rank frame 0, 1 or 2 (any other index: the first).
    const char* getRankFrame(int index) const { return rankFrames_[index >= 0 && index < 3 ? index : 0].c_str(); }

    void setCardFrame(const char* v) { cardFrame_ = v ? v : ""; }
    void setHeadFrameColor(const kite::Color3B& c) { color_ = c; }
    void setHeadFrames(const char* pet, const char* item) { petHead_ = pet ? pet : ""; itemHead_ = item ? item : ""; }
    void setCircleFrames(const char* pet, const char* item) {
        petCircle_ = pet ? pet : "";
        itemCircle_ = item ? item : "";
    }
    void setRankFrames(const char* a, const char* b, const char* c) {
        rankFrames_[0] = a ? a : "";
        rankFrames_[1] = b ? b : "";
        rankFrames_[2] = c ? c : "";
    }

private:
    unsigned char star_;
    std::string cardFrame_;
    kite::Color3B color_{255, 255, 255};
    std::string petHead_, itemHead_, petCircle_, itemCircle_;
    std::string rankFrames_[3];
};
