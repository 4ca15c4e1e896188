// The picker side of the select rows: a row's select button tells the nearest
// ancestor that is one of these which row was chosen.
#pragma once

class QX_NodeSelectDelegate {
public:
    virtual ~QX_NodeSelectDelegate() = default;
    // A row not yet marked as input: its uid and row type (1 pet, 2 item).
    virtual void onNodeSelected(unsigned long long uid, unsigned short type) = 0;
    // A row marked as input (setIsInputed).
    virtual void onInputedNodeSelected(unsigned long long, unsigned short) {}
};
