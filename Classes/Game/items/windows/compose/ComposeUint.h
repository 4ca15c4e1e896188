// One slot of the compose page: its name label, icon, frame and background
// (retained widgets of the slot layout), the template it shows while empty,
// the material's uid and the material kind (1 pet, 2 equipment).
//
// An empty slot is drawn dark (the star-1 head frame, icon colour 68/68/68,
// name and background hidden); a filled one with the material's icon, name
// and frame. The icon's normal colour is read from the first icon drawn.
#pragma once

#include "kite/base/Object.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

class ComposeUint {
public:
    ComposeUint() = default;
    ComposeUint(const ComposeUint&) = delete;
    ComposeUint& operator=(const ComposeUint&) = delete;

    // Takes the widgets of a (re)loaded slot layout.
    void bind(kite::TtfLabel* name, kite::Sprite* icon, kite::Sprite* frame, kite::Node* background);
    void reset();
    void setActivated(bool activated);
    void setTID(unsigned short templateId);
    void setUID(unsigned long long uid);
    void setKind(unsigned short kind) { kind_ = kind; }
    void clear();
    // A pet's quality or an item's rank; 0 for an empty slot or an unknown uid.
    unsigned char getItemRank() const;
    // The material's template id (pet or item), 0 when empty or unknown.
    unsigned short getMaterialTID() const;
    // The template star of the material, 0 when empty or unknown.
    unsigned char getMaterialStar() const;
    void releaseAll();

    unsigned short getTID() const { return tid_; }
    unsigned long long getUID() const { return uid_; }
    unsigned short getKind() const { return kind_; }
    kite::TtfLabel* getNameLabel() const { return name_.get(); }
    kite::Sprite* getIcon() const { return icon_.get(); }
    kite::Node* getBackground() const { return background_.get(); }
    bool isActivated() const { return activated_; }

private:
    kite::RefPtr<kite::TtfLabel> name_;
    kite::RefPtr<kite::Sprite> icon_;
    kite::RefPtr<kite::Sprite> frame_;
    kite::RefPtr<kite::Node> background_;
    unsigned short tid_ = 0;
    unsigned long long uid_ = 0;
    unsigned short kind_ = 0;
    bool activated_ = false;
};
