// A developers' test window of the nine-slice stretch: "res/testlist.ccbi" with
// the nine-slice sprites "test_sprite0" and "test_sprite1", fitted to the
// screen height on every redraw. Nothing in the system creates it.
//
// Each redraw sets the height from the layout's own height (layout height +
// screen height - 960), so redrawing twice stretches once.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class NineSliceSprite;
}

class QX_LayerScale9SpriteTest : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerScale9SpriteTest> {
public:
    static constexpr const char* kLayoutFile = "res/testlist.ccbi";
    KITE_CREATE(QX_LayerScale9SpriteTest)
    bool init() override;
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    kite::NineSliceSprite* sprite(int i) const { return i == 0 ? test_sprite0 : test_sprite1; }

private:
    kite::NineSliceSprite* test_sprite0 = nullptr;
    kite::NineSliceSprite* test_sprite1 = nullptr;
    float layoutHeight_[2] = {0, 0};
};
