/*
 * Shows two nine-slice sprites and fits their height again on each redraw. init() stores the
 * heights the layout gave them, and onResetWnd() starts from those stored values.
 */
#include "QX_LayerScale9SpriteTest.h"

#include "NSGameHelper.h"
#include "kite/render/NineSliceSprite.h"

const kite::LayoutDeclaration& QX_LayerScale9SpriteTest::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerScale9SpriteTest>()
            .member("test_sprite0", &QX_LayerScale9SpriteTest::test_sprite0, kite::LayoutNodeKind::NineSliceSprite)
            .member("test_sprite1", &QX_LayerScale9SpriteTest::test_sprite1, kite::LayoutNodeKind::NineSliceSprite)
            .build();
    return decl;
}

bool QX_LayerScale9SpriteTest::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    for (int i = 0; i < 2; ++i)
        if (sprite(i)) layoutHeight_[i] = sprite(i)->contentSize().height;
    return true;
}

void QX_LayerScale9SpriteTest::onResetWnd() {
    for (int i = 0; i < 2; ++i) {
        kite::NineSliceSprite* s = sprite(i);
        if (s == nullptr) continue;
        // Without this reset the stretch would add up: at screen height 1136 a layout height of
        // 200 becomes 376, and a second redraw would make it 552.
        s->setContentSize(kite::Size(s->contentSize().width, layoutHeight_[i]));
        NSGameHelper::AutoScale9Sprite(s);
    }
}
