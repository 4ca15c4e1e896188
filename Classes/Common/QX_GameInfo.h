// Lookups in the description tables (QX_DescriptionCommonTable) by file name
// as listed in the index ("BGM.xml", "popup_message.xml"), entry id and column.
//
// The two message-box shortcuts show their texts through the game's
// message-box service (QX_AppHooks::showToast, showConfirmBox): a toast, or a
// one-button confirm box without a callback. Without a running scene the
// service drops the box with a log line.
#pragma once

#include <string>

#include "DescriptionCommonUnit.h"
#include "kite/base/Geometry.h"

class QX_GameInfo {
public:
    // The column that holds localized texts.
    static std::string g_language;

    // "" when the file, the entry or the column is absent.
    static std::string GetConfigValue(const std::string& file, unsigned short id, const std::string& column);
    static std::string GetDescription(const std::string& file, unsigned short id);
    // The entry itself, or null.
    static DescriptionCommonUnit* GetConfigCommon(const std::string& file, unsigned short id);
    // The entry's localized text as a toast.
    static void ShowWndTipLite(const std::string& file, unsigned short id);
    // The confirm box: title entry 23 of popup_message.xml, the entry's
    // localized text, one button labelled caption, no cancel button and no
    // callback. The point is not used.
    static void ShowWndTip(const std::string& file, unsigned short id, const std::string& caption,
                           const kite::Point& point = kite::Point());
};
