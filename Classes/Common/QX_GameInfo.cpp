#include "QX_GameInfo.h"

#include "QX_DescriptionCommonTable.h"
#include "QX_Log.h"

std::string QX_GameInfo::g_language = "汉语";

namespace {
QX_GameInfo::ToastHook g_toast;
QX_GameInfo::ConfirmHook g_confirm;
}  // namespace

void QX_GameInfo::setToastHook(ToastHook hook) { g_toast = std::move(hook); }
void QX_GameInfo::setConfirmHook(ConfirmHook hook) { g_confirm = std::move(hook); }

DescriptionCommonUnit* QX_GameInfo::GetConfigCommon(const std::string& file, unsigned short id) {
    return QX_DescriptionCommonTable::getInstance()->getDesCommon(file, id);
}

std::string QX_GameInfo::GetConfigValue(const std::string& file, unsigned short id, const std::string& column) {
    DescriptionCommonUnit* unit = GetConfigCommon(file, id);
    return unit ? unit->valueOf(column) : std::string();
}

std::string QX_GameInfo::GetDescription(const std::string& file, unsigned short id) {
    return GetConfigValue(file, id, g_language);
}

void QX_GameInfo::ShowWndTipLite(const std::string& file, unsigned short id) {
    std::string text = GetDescription(file, id);
    if (g_toast) {
        g_toast(text);
    } else {
        QX_LOG("[tip] %s", text.c_str());
    }
}

void QX_GameInfo::ShowWndTip(const std::string& file, unsigned short id, const std::string& caption,
                             const kite::Point&) {
    std::string title = GetDescription("popup_message.xml", 23);
    std::string text = GetDescription(file, id);
    if (g_confirm) {
        g_confirm(title, text, caption);
    } else {
        QX_LOG("[tip] %s: %s [%s]", title.c_str(), text.c_str(), caption.c_str());
    }
}
