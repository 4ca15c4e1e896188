// Lookups in the description tables (QX_DescriptionCommonTable) by file name
// as listed in the index ("BGM.xml", "popup_message.xml"), entry id and column.
//
// The two message-box shortcuts hand their texts to the message-box front
// end through hooks that it installs; until a hook is set the text is only
// logged.
#pragma once

#include <functional>
#include <string>

#include "DescriptionCommonUnit.h"
#include "kite/Geometry.h"

class QX_GameInfo {
public:
    // The column that holds localized texts.
    static std::string g_language;

    // A toast with a text.
    using ToastHook = std::function<void(const std::string& text)>;
    // The confirm box: title, text, the one button's caption; no cancel button, no callback.
    using ConfirmHook = std::function<void(const std::string& title, const std::string& text, const std::string& caption)>;
    static void setToastHook(ToastHook hook);
    static void setConfirmHook(ConfirmHook hook);

    // "" when the file, the entry or the column is absent.
    static std::string GetConfigValue(const std::string& file, unsigned short id, const std::string& column);
    static std::string GetDescription(const std::string& file, unsigned short id);
    // The entry itself, or null.
    static DescriptionCommonUnit* GetConfigCommon(const std::string& file, unsigned short id);
    static void ShowWndTipLite(const std::string& file, unsigned short id);
    // Title: entry 23 of popup_message.xml. The point is not used.
    static void ShowWndTip(const std::string& file, unsigned short id, const std::string& caption,
                           const kite::Point& point = kite::Point());
};
