// The feature interface of the toy shop (function type 203).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11101 with an empty payload (reply 11102). It keeps
// the equipment draw's count of cards drawn and its price list (up to six
// prices; entry n is the price of draw n + 1), set by whoever reads them.
#pragma once

#include <cstddef>
#include <vector>

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_ToyShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ToyShopInterface> {
public:
    static constexpr int kFunctionType = 203;
    static constexpr const char* kName = "QX_ToyShopInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kToyShopInfo{11101, 11102};
    static constexpr size_t kMaxPrices = 6;

    int getOpendCount() const { return openedCount_; }
    void setOpendCount(int count) { openedCount_ = count; }
    const std::vector<unsigned char>& getPriceList() const { return prices_; }
    // Keeps the first six prices.
    void setPriceList(const std::vector<unsigned char>& prices);
    // The price of the next draw: the entry at the drawn count, 0 when there is none.
    unsigned int nextDrawPrice() const;

private:
    int openedCount_ = 0;
    std::vector<unsigned char> prices_;
};
