// The receiver of a quantity chosen in the quantity box (QX_LayerBuyNumberInput).
#pragma once

class BuyNumberInputDelegate {
public:
    virtual ~BuyNumberInputDelegate() = default;
    virtual void onNumberInputed(int n) = 0;
};
