// One card of the toy shop's equipment draw: its kind (1 pet, 2 item, 3 gems,
// 4 coins, 5 berries), its value (a template id in the low 16 bits for pets
// and items, an amount otherwise) and whether it has been drawn.
#pragma once

#include "kite/base/Object.h"

class RewardTempleteValue;

class QX_DrawCardData : public kite::Object {
public:
    static constexpr unsigned short kGemsId = 30008;
    static constexpr unsigned short kCoinsId = 30007;
    static constexpr unsigned short kBerriesId = 30006;

    KITE_CREATE(QX_DrawCardData)
    bool init() { return true; }
    static QX_DrawCardData* create(unsigned char kind, unsigned int value, bool drawn);

    unsigned char getKind() const { return kind_; }
    void setKind(unsigned char kind) { kind_ = kind; }
    unsigned int getValue() const { return value_; }
    void setValue(unsigned int value) { value_ = value; }
    bool getisDraw() const { return drawn_; }
    void setisDraw(bool drawn) { drawn_ = drawn; }

    // The card's reward (autoreleased): kind 1 a pet (type 2) and kind 2 an
    // item (type 1) of the value's low 16 bits, number 1; kinds 3, 4, 5 the
    // gems, coins or berries item (type 1) with the value as number; another
    // kind a value of type 0.
    RewardTempleteValue* convertTemplateValue() const;

private:
    unsigned char kind_ = 0;
    unsigned int value_ = 0;
    bool drawn_ = false;
};
