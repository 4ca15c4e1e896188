/*
 * Creates requests and keeps the two callback forms exclusive: setting either clears the other, so
 * a reply reaches at most one.
 */
#include "kite/services/HttpRequest.h"

#include <utility>

namespace kite {

HttpRequest* HttpRequest::create() { return createAutoreleased<HttpRequest>(); }

void HttpRequest::setCallback(Object* target, HttpHandler handler) {
    target_ = target;
    handler_ = handler;
    callback_ = nullptr;
}

void HttpRequest::setCallback(Callback callback) {
    callback_ = std::move(callback);
    target_.reset();
    handler_ = nullptr;
}

}  // namespace kite
