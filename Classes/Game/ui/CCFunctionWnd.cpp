#include "CCFunctionWnd.h"

namespace NSGameFunction {

void CCFunctionWnd::onMsgRecv(kite::Object*, SocketResponse* response) {
    deliverReply(this, response, "CCFunctionWnd::onMsgRecv");
}

CCFunctionDataSource* CCFunctionWnd::getDataSource() const {
    return dataSourceObject_.get() != nullptr ? dataSource_ : nullptr;
}

void CCFunctionWnd::storeDataSource(CCFunctionDataSource* dataSource) {
    // Every data source of the game is an engine object (an interface or a window).
    kite::Object* object = dynamic_cast<kite::Object*>(dataSource);
    dataSource_ = object != nullptr ? dataSource : nullptr;
    dataSourceObject_ = object;
}

}  // namespace NSGameFunction
