// The music and sound row: each switch shows the button that turns it the
// other way; a press stores the choice ("musicOff", "soundOff") at once.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class Node;
}  // namespace kite

class QX_NodeUnitMusic : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitMusic> {
public:
    KITE_CREATE(QX_NodeUnitMusic)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onMusicOnClick(kite::Object* sender, unsigned int events);
    void onMusicOffClick(kite::Object* sender, unsigned int events);
    void onSoundOnClick(kite::Object* sender, unsigned int events);
    void onSoundOffClick(kite::Object* sender, unsigned int events);

    // The height of every row of the list: the "size" of a music row, measured once.
    static kite::Size getUnitSize();

    kite::ControlButton* getMusicOpen() const { return musicOpen; }
    kite::ControlButton* getMusicClose() const { return musicClose; }
    kite::ControlButton* getSoundOpen() const { return soundOpen; }
    kite::ControlButton* getSoundClose() const { return soundClose; }
    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_BGM.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
    kite::ControlButton* musicOpen = nullptr;
    kite::ControlButton* musicClose = nullptr;
    kite::ControlButton* soundOpen = nullptr;
    kite::ControlButton* soundClose = nullptr;
};
