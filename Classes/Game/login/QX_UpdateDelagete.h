// What the update system reports to the screen that runs the update (the
// login background). Error codes: 0 the download file cannot be created,
// 1 network, 2 no new version, 3 (and any other) unpacking.
#pragma once

class QX_UpdateDelagete {
public:
    virtual ~QX_UpdateDelagete() = default;
    virtual void onError(int errorCode) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
    virtual void onUpdateComplated() = 0;
    virtual void onNoPatchUpdate() = 0;

    static constexpr int kErrorCreateFile = 0;
    static constexpr int kErrorNetwork = 1;
    static constexpr int kErrorNoNewVersion = 2;
    static constexpr int kErrorUncompress = 3;
};
