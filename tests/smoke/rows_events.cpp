// Smoke rows of activities and events: the tutorial's layers and the story player.
#include "QX_LayerStoryPlayer.h"
#include "QX_LayerTutorial.h"
#include "QX_LayerTutorialDialog.h"
#include "SmokeTable.h"
#include "kite/render/Sprite.h"
#include "kite/scene/Scene.h"

QX_SMOKE_WINDOW(QX_LayerTutorial, "", [](smoke::Context& c) -> kite::Node* {
    // The member of a window that the pointer shows.
    kite::Node* target = kite::Sprite::create();
    c.scene()->addChild(target);
    return QX_LayerTutorial::create(target);
});

QX_SMOKE_WINDOW(QX_LayerTutorialDialog, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerTutorialDialog::create();
});

QX_SMOKE_WINDOW(QX_LayerStoryPlayer, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerStoryPlayer::create({"第一句", "第二句"});
});
