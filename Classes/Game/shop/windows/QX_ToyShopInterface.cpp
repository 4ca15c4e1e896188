/*
 * Sends the toy shop's loading request and keeps a price list that is read by the number of draws
 * made.
 */
#include "QX_ToyShopInterface.h"

#include <algorithm>

#include "FunctionEntryBuild.h"
#include "QX_NodeCallShopEntry.h"
#include "QX_Request.h"


void QX_ToyShopInterface::onLoadingScene() {
    QX_Request::send(kToyShopInfo);
}

NSGameFunction::CCFunctionWnd* QX_ToyShopInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeCallShopEntry>(this); }

void QX_ToyShopInterface::setPriceList(const std::vector<unsigned char>& prices) {
    prices_.assign(prices.begin(), prices.begin() + static_cast<std::ptrdiff_t>(std::min(prices.size(), kMaxPrices)));
}

unsigned int QX_ToyShopInterface::nextDrawPrice() const {
    // With prices 5 and 8, a count of 1 gives 8 and a count of 2 gives 0.
    if (openedCount_ < 0 || static_cast<size_t>(openedCount_) >= prices_.size()) return 0;
    return prices_[static_cast<size_t>(openedCount_)];
}
