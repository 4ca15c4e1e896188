/*
 * Keeps the stored setting, the visible button and QX_Audio in step, for music and for sound
 * separately. init takes the state from QX_Audio and not from the store, and a press then updates
 * all three. getUnitSize builds a row of its own just to measure it.
 */
#include "QX_NodeUnitMusic.h"

#include "NSGameHelperNodes.h"
#include "QX_Audio.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeUnitMusic::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitMusic>()
        .member("size", &QX_NodeUnitMusic::size)
        .member("musicOpen", &QX_NodeUnitMusic::musicOpen).on("onMusicOnClick")
        .member("musicClose", &QX_NodeUnitMusic::musicClose).on("onMusicOffClick")
        .member("soundOpen", &QX_NodeUnitMusic::soundOpen).on("onSoundOnClick")
        .member("soundClose", &QX_NodeUnitMusic::soundClose).on("onSoundOffClick")
        .controlHandler("onMusicOnClick", &QX_NodeUnitMusic::onMusicOnClick)
        .controlHandler("onMusicOffClick", &QX_NodeUnitMusic::onMusicOffClick)
        .controlHandler("onSoundOnClick", &QX_NodeUnitMusic::onSoundOnClick)
        .controlHandler("onSoundOffClick", &QX_NodeUnitMusic::onSoundOffClick)
        .build();
    return decl;
}

bool QX_NodeUnitMusic::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    QX_Audio* audio = QX_Audio::getInstance();
    // With music on, only the "open" button is hidden and "close" stays as the layout shows it.
    // Just one of the pair is touched here, so the layout has to start with both visible.
    if (audio->getBackGroundOpen()) NSGameHelper::setShown(musicOpen, false);
    else NSGameHelper::setShown(musicClose, false);
    if (audio->getEffectsoundOpen()) NSGameHelper::setShown(soundOpen, false);
    else NSGameHelper::setShown(soundClose, false);
    return true;
}

kite::Size QX_NodeUnitMusic::getUnitSize() {
    static kite::Size measured;
    static bool done = false;
    // Creating a row loads its layout, so the result is kept for later calls. If the row or its
    // size node is missing, the zero size is returned and done stays false, so the next call tries
    // again.
    if (!done) {
        kite::RefPtr<QX_NodeUnitMusic> row(QX_NodeUnitMusic::create());
        if (row && row->size != nullptr) {
            measured = row->size->contentSize();
            done = true;
        }
    }
    return measured;
}

void QX_NodeUnitMusic::onMusicOffClick(kite::Object*, unsigned int) {
    // The key holds the opposite of what QX_Audio takes: switching off stores true here and passes
    // false below.
    kite::SettingsStore::getInstance()->setBoolForKey("musicOff", true);
    NSGameHelper::setShown(musicOpen, true);
    NSGameHelper::setShown(musicClose, false);
    QX_Audio::getInstance()->setBackGrondOpen(false);
}

void QX_NodeUnitMusic::onMusicOnClick(kite::Object*, unsigned int) {
    kite::SettingsStore::getInstance()->setBoolForKey("musicOff", false);
    NSGameHelper::setShown(musicOpen, false);
    NSGameHelper::setShown(musicClose, true);
    QX_Audio::getInstance()->setBackGrondOpen(true);
}

// Works like the music pair with its own key and buttons, so effects can be off while music plays.
void QX_NodeUnitMusic::onSoundOffClick(kite::Object*, unsigned int) {
    kite::SettingsStore::getInstance()->setBoolForKey("soundOff", true);
    NSGameHelper::setShown(soundOpen, true);
    NSGameHelper::setShown(soundClose, false);
    QX_Audio::getInstance()->setEffectsoundOpen(false);
}

void QX_NodeUnitMusic::onSoundOnClick(kite::Object*, unsigned int) {
    kite::SettingsStore::getInstance()->setBoolForKey("soundOff", false);
    NSGameHelper::setShown(soundOpen, false);
    NSGameHelper::setShown(soundClose, true);
    QX_Audio::getInstance()->setEffectsoundOpen(true);
}
