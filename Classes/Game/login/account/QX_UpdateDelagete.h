// What the update system reports to the screen that runs the update (the
// login background): the engine update manager's error, progress and success
// notifications, then the ends of a check. Error codes are the engine's:
// 0 the download file cannot be created, 1 network, 2 no new version,
// 3 (and any other) unpacking.
#pragma once

#include "kite/services/UpdateManager.h"

class QX_UpdateDelagete : public kite::UpdateManagerDelegate {
public:
    ~QX_UpdateDelagete() override = default;
    virtual void onUpdateComplated() = 0;
    virtual void onNoPatchUpdate() = 0;

    static constexpr int kErrorCreateFile = kite::UpdateManager::kCreateFile;
    static constexpr int kErrorNetwork = kite::UpdateManager::kNetwork;
    static constexpr int kErrorNoNewVersion = kite::UpdateManager::kNoNewVersion;
    static constexpr int kErrorUncompress = kite::UpdateManager::kUncompress;
};
