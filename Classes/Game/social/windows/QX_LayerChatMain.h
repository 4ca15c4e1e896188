// The chat button layer of the home scene (the running scene's child with tag
// 110, z 2). Windows record whether they want it shown under their name; the
// layer's visibility follows the latest wish.
#pragma once

#include <map>
#include <string>

#include "QX_ResWindow.h"

class QX_LayerChatMain : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerChatMain)

    // Records the wish of the window named by key and sets the visibility of
    // the running scene's chat layer (tag 110) when there is one.
    static void SetChatMainVisible(bool visible, const char* key);
    // The recorded wish of a window name (true when none was recorded).
    static bool getChatMainWish(const std::string& key);

    static constexpr int kTag = 110;
    static constexpr int kZ = 2;
};
