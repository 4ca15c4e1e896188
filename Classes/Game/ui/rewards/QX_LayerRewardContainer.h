// The horizontal reward strip: one cell per reward, side by side.
//
// Elements: a RewardTempleteValue of type 2 becomes a QX_NodeRewardPet, any
// other reward a QX_NodeRewardItem, a QX_PetView a QX_NodePetView; other
// elements are skipped. The cell size (w, h) is the size of a probe reward
// item cell. Given a content width wider than its cells, the strip centres
// them: child i stands at (offset + w (i + 0.5), h / 2). setScale scales the
// content size with the layer.
#pragma once

#include "kite/scene/Layer.h"

class QX_NodeItemBook;
struct sMailReward;
namespace kite {
class ObjectArray;
}

class QX_LayerRewardContainer : public kite::Layer {
public:
    using kite::Layer::init;
    // Null for a null or empty list.
    static QX_LayerRewardContainer* create(kite::ObjectArray* rewards) {
        return kite::createAutoreleased<QX_LayerRewardContainer>(rewards);
    }
    // The strip of a mail reward's items and pets, or null when it holds nothing.
    static QX_LayerRewardContainer* createWithMailReward(const sMailReward* reward);

    virtual bool init(kite::ObjectArray* rewards);
    void setScale(float s) override;
    void setContentSize(const kite::Size& size) override;
    void setPostionOffset(float x);

    kite::Size cellSize() const { return cell_; }
    // The size of a probe reward item cell.
    static kite::Size probeCellSize();
    // The cell of one element (pet cells circular when asked), or null for an
    // element of another class.
    static QX_NodeItemBook* cellOf(kite::Object* element, bool circularPets);

protected:
    kite::Size cell_;
};
