/*
 * Fills a card from its three values and turns it into a reward on demand, leaving the card
 * unchanged.
 */
#include "QX_DrawCardData.h"

#include "RewardTempleteValue.h"

QX_DrawCardData* QX_DrawCardData::create(unsigned char kind, unsigned int value, bool drawn) {
    QX_DrawCardData* card = create();
    if (card == nullptr) return nullptr;
    card->kind_ = kind;
    card->value_ = value;
    card->drawn_ = drawn;
    return card;
}

RewardTempleteValue* QX_DrawCardData::convertTemplateValue() const {
    RewardTempleteValue* reward = RewardTempleteValue::create();
    if (reward == nullptr) return nullptr;
    // Drops the high half: a value of 0x00012711 gives template id 0x2711, which is 10001.
    const unsigned short low = static_cast<unsigned short>(value_ & 0xFFFF);
    switch (kind_) {
        case 1:
            reward->setType(2);
            reward->setValueID(low);
            reward->setNumber(1);
            break;
        case 2:
            reward->setType(1);
            reward->setValueID(low);
            reward->setNumber(1);
            break;
        case 3:
        case 4:
        case 5:
            reward->setType(1);
            reward->setValueID(kind_ == 3 ? kGemsId : (kind_ == 4 ? kCoinsId : kBerriesId));
            // The whole value counts here: kind 4 with value 500 gives item 30007, number 500.
            reward->setNumber(value_);
            break;
        // The untouched reward is still returned, so null only means that creation failed.
        default:
            break;
    }
    return reward;
}
