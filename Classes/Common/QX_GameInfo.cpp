#include "QX_GameInfo.h"

#include "QX_AppHooks.h"
#include "QX_DescriptionCommonTable.h"

std::string QX_GameInfo::g_language = "汉语";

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
    QX_AppHooks::showToast(text);
}

void QX_GameInfo::ShowWndTip(const std::string& file, unsigned short id, const std::string& caption,
                             const kite::Point&) {
    std::string title = GetDescription("popup_message.xml", 23);
    std::string text = GetDescription(file, id);
    QX_AppHooks::showConfirmBox(title, text, caption);
}
