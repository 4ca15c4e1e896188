// The card look of one star (a row of config/battle_card_color.cb): the card
// frame, the name and head-frame colour, the pet and item head frames and
// circle frames, and three rank frames (qualities 0-9, 10-19, 20).
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

class QX_XmlNode;

class QX_CardProperty : public kite::Object {
public:
    explicit QX_CardProperty(int star = 0) : star_(star) {}

    virtual const char* getPetCircleFrame() const { return petCircle_.c_str(); }
    virtual const char* getItemCircleFrame() const { return itemCircle_.c_str(); }

    int getStar() const { return star_; }
    const char* getCardFrame() const { return cardFrame_.c_str(); }
    // Black unless the row gives one.
    const kite::Color3B& getHeadFrameColor() const { return color_; }
    // Kind 0 the pet head frame, 1 the item head frame; any other kind logs and gives the pet's.
    const char* getHeadFrame(int kind) const;
    // Non-zero: the item circle frame; zero: the pet circle frame.
    const char* getHeadCircleFrame(int flag) const { return (flag != 0 ? itemCircle_ : petCircle_).c_str(); }
    // Rank frame 2 for qualities 10 to 19, 3 for exactly 20, 1 for any other.
    const char* getRankFrameByRank(int quality) const {
        return rankFrames_[quality >= 10 && quality <= 19 ? 1 : quality == 20 ? 2 : 0].c_str();
    }
    // The shared helpers' forms: kind 1 items, any other pets; rank frame 0, 1 or 2 (any other index: the first).
    const char* getCircleFrame(int kind) const { return (kind == 1 ? itemCircle_ : petCircle_).c_str(); }
    const char* getRankFrame(int index) const { return rankFrames_[index >= 0 && index < 3 ? index : 0].c_str(); }

    void setCardFrame(const char* v) { cardFrame_ = v ? v : ""; }
    void setHeadFrameColor(const kite::Color3B& c) { color_ = c; }
    void setHeadFrames(const char* pet, const char* item) {
        petHead_ = pet ? pet : "";
        itemHead_ = item ? item : "";
    }
    void setCircleFrames(const char* pet, const char* item) {
        petCircle_ = pet ? pet : "";
        itemCircle_ = item ? item : "";
    }
    void setRankFrames(const char* a, const char* b, const char* c) {
        rankFrames_[0] = a ? a : "";
        rankFrames_[1] = b ? b : "";
        rankFrames_[2] = c ? c : "";
    }

    // A row from a table node's attributes, by name (one reference for the caller).
    static QX_CardProperty* createFromNode(QX_XmlNode* node);
    // "r,g,b": three integers, each keeping its low 8 bits; a missing one is 0.
    static kite::Color3B parseColor(const std::string& text);

private:
    int star_;
    std::string cardFrame_;
    kite::Color3B color_{0, 0, 0};
    std::string petHead_, itemHead_, petCircle_, itemCircle_;
    std::string rankFrames_[3];
};
