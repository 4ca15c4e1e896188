// What the SDK bridge's delegate may receive: the first login page implements
// it (it takes the SDK's login token); the pay shop window, the other
// delegate, does not.
#pragma once

class QX_GVLoginListener {
public:
    virtual ~QX_GVLoginListener() = default;
    virtual void onLoginStart(const char* token) = 0;
};
