// A menu item shown by up to three images (normal, selected, disabled nodes).
//
// Image visibility: enabled and not selected shows the normal image; selected
// shows the selected image (the normal one when there is none); disabled shows
// the disabled image (the normal one when there is none). The images are
// children at (0, 0) with anchor (0, 0); the item's size is the normal image's.
// Press scaling: while selected the item is scaled by 1.1 from its own scale,
// and back on unselect; the item's press-zoom switch off (setPressScaling(false),
// MenuItem) keeps the scale (the images still switch).
#pragma once

#include "kite/render/SpriteFrame.h"
#include "kite/ui/MenuItem.h"

namespace kite {

class SpriteMenuItem : public MenuItem {
public:
    KITE_CREATE(SpriteMenuItem)
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Object* target,
                                  ObjectHandler selector);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Object* target, ObjectHandler selector);

    void setNormalImage(Node* image);
    Node* normalImage() const { return normal_; }
    void setSelectedImage(Node* image);
    Node* selectedImage() const { return selected_; }
    void setDisabledImage(Node* image);
    Node* disabledImage() const { return disabled_; }
    // Shows the frame in the image of that state (made as a sprite when absent).
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    static constexpr float kPressScale = 1.1f;

private:
    void replaceImage(Node** slot, Node* image);
    void setFrameOf(Node** slot, SpriteFrame* frame);
    void updateImages();

    Node* normal_ = nullptr;  // children (held by the child list)
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    bool scaled_ = false;
    float scaleBeforeX_ = 1, scaleBeforeY_ = 1;
};

}  // namespace kite
