// Receives the text entered in the message service's text-entry box.
#pragma once

class QX_MessageEditDeleate {
public:
    virtual ~QX_MessageEditDeleate() = default;
    virtual void setString(const char* text) = 0;
};
