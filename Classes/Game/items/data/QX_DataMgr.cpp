/*
 * Maps window names to weak handles; registering runs through unregistering first, so replacing or
 * removing a window sets the changed flag, while the first registration of a name leaves it alone.
 */
#include "QX_DataMgr.h"

#include "QX_ResWindow.h"

QX_DataMgr::~QX_DataMgr() { m_windows.clear(); }

void QX_DataMgr::RegisterUi(const std::string& name, QX_ResWindow* window) {
    UnRegisterUi(name);
    m_windows[name] = kite::WeakRef<QX_ResWindow>(window);
}

void QX_DataMgr::UnRegisterUi(const std::string& name) {
    auto it = m_windows.find(name);
    if (it == m_windows.end()) return;
    m_bChanged = true;
    m_windows.erase(it);
}

QX_ResWindow* QX_DataMgr::getUi(const std::string& name) const {
    auto it = m_windows.find(name);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void QX_DataMgr::callUi(unsigned int, kite::Object*) {}
