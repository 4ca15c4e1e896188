// The outcome of one HTTP request, handed to its callback on the main thread.
//
// status() is the HTTP status code of a complete reply, 0 when no complete
// reply came (refused, timed out, dropped, body over the size limit, a bad
// address). isSucceed() is true for a complete reply with a 2xx status. The
// body is the reply's body as received (any status), empty when status is 0.
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/services/HttpRequest.h"

namespace kite {

class HttpResponse : public Object {
public:
    HttpResponse(HttpRequest* request, long status, bool succeed, std::string body);

    HttpRequest* request() const { return request_.get(); }
    const std::string& tag() const;
    long status() const { return status_; }
    bool isSucceed() const { return succeed_; }
    const std::string& body() const { return body_; }

private:
    RefPtr<HttpRequest> request_;
    long status_;
    bool succeed_;
    std::string body_;
};

}  // namespace kite
