// The base of the data managers: a registry from a window name to the window
// that shows the manager's data.
//
// The registry holds weak handles: a window is not retained, and one that died
// while registered reads as null.
#pragma once

#include <map>
#include <string>

#include "kite/base/Object.h"

class QX_ResWindow;

class QX_DataMgr : public kite::Object {
public:
    QX_DataMgr() = default;
    ~QX_DataMgr() override;

    // Replaces any window of that name (the old entry is unregistered first).
    void RegisterUi(const std::string& name, QX_ResWindow* window);
    // Removes the name and sets the changed flag; nothing when it is not registered.
    void UnRegisterUi(const std::string& name);
    QX_ResWindow* getUi(const std::string& name) const;
    // Nothing to do here.
    void callUi(unsigned int what, kite::Object* object);

    bool isChanged() const { return m_bChanged; }

private:
    std::map<std::string, kite::WeakRef<QX_ResWindow>> m_windows;
    bool m_bChanged = false;
};
