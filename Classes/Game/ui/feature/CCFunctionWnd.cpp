#include "CCFunctionWnd.h"

namespace NSGameFunction {

void CCFunctionWnd::onMsgRecv(kite::Object*, SocketResponse* response) {
    deliverReply(this, response, "CCFunctionWnd::onMsgRecv");
}

CCFunctionDataSource* CCFunctionWnd::getDataSource() const { return dataSource_.get(); }

void CCFunctionWnd::storeDataSource(CCFunctionDataSource* dataSource) {
    // Every data source of the game is an engine object (an interface or a window):
    // one that is not is not kept.
    dataSource_ = dynamic_cast<kite::Object*>(dataSource) != nullptr ? dataSource : nullptr;
}

}  // namespace NSGameFunction
