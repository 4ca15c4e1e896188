/*
 * Holds one reply and retains its request; tag() reads through to that request, or gives a lasting
 * empty string without one.
 */
#include "kite/services/HttpResponse.h"

#include <utility>

namespace kite {

HttpResponse::HttpResponse(HttpRequest* request, long status, bool succeed, std::string body)
    : request_(request), status_(status), succeed_(succeed), body_(std::move(body)) {}

const std::string& HttpResponse::tag() const {
    static const std::string empty;
    return request_ ? request_->tag() : empty;
}

}  // namespace kite
