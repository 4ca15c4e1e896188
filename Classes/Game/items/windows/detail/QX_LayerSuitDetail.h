// The suit panel of the item detail window: the suit's name, its parts three
// to a row (a worn part glows), and its bonus steps, active or grey, over two
// "bg_tip.png" backgrounds. Its content size is the whole panel's; its anchor
// is the middle of its top edge.
//
// A part counts as worn only for a panel of an owned item that a pet wears:
// then when that pet's formation slot holds an item of the part's template.
// A panel of a template shows no part worn. The panel keeps ids only and looks
// the item, its template and the suit up again when it is rebuilt (reset).
#pragma once

#include "kite/scene/Layer.h"

class QX_SuitTemplate;

class QX_LayerSuitDetail : public kite::Layer {
public:
    static constexpr const char* kBackgroundFrame = "bg_tip.png";
    static constexpr float kPartsMargin = 40.0f;
    static constexpr float kStepsGap = 20.0f;

    using kite::Layer::init;
    // Null when the item is not held, its template is unknown, has no suit id
    // or names a suit the suit table lacks.
    static QX_LayerSuitDetail* create(unsigned long long itemUid);
    static QX_LayerSuitDetail* createByTid(unsigned short templateId);
    bool init(unsigned long long itemUid, unsigned short templateId);

    // Rebuilds the panel from the suit id.
    void reset();

    int getSuitID() const { return suitId_; }
    unsigned short getTemplateID() const { return templateId_; }
    unsigned long long getItemUID() const { return itemUid_; }
    // The parts counted as worn by the last reset.
    int getWornCount() const { return worn_; }

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_LayerSuitDetail() = default;

private:
    // The wearer whose formation slot counts worn parts, 0 for none.
    unsigned long long wearer() const;

    int suitId_ = 0;
    unsigned short templateId_ = 0;
    unsigned long long itemUid_ = 0;
    int worn_ = 0;
};
