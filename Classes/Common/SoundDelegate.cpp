/*
 * Plays a click sound whose path is resolved at each click: the target first, then the table's
 * default.
 */
#include "SoundDelegate.h"

#include <string>

#include "QX_Audio.h"
#include "QX_GameInfo.h"

void SoundDelegate::execute(kite::Node*) {
    std::string path = targetSound();
    if (path.empty()) path = QX_GameInfo::GetConfigValue("BGM.xml", kDefaultClickEntry, "filepath");
    if (path.empty()) return;
    QX_Audio::getInstance()->playEffect(path.c_str(), false);
}
