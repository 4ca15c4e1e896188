// One HTTP request for the HTTP client (HttpClient.h): address, method, form
// body, tag and the callback that receives the response.
//
// The callback is a target with a member handler taking (client, response), or
// a function. The request holds the target weakly from setCallback on; the
// client retains the request and the target from send() until the callback has
// run (or was dropped by destroyInstance), so a target lives at least as long
// as its request is in flight. A target that died before send() gets no
// callback (the request still goes out).
#pragma once

#include <functional>
#include <string>

#include "kite/base/Object.h"

namespace kite {

class HttpClient;
class HttpResponse;

typedef void (Object::*HttpHandler)(HttpClient* client, HttpResponse* response);

class HttpRequest : public Object {
public:
    enum class Method { Get, Post };
    typedef std::function<void(HttpClient*, HttpResponse*)> Callback;

    static HttpRequest* create();

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    void setMethod(Method method) { method_ = method; }
    Method method() const { return method_; }
    // The form body of a POST (application/x-www-form-urlencoded), already encoded.
    void setBody(const std::string& body) { body_ = body; }
    const std::string& body() const { return body_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }

    // A target and its handler (the target is held weakly until send()).
    void setCallback(Object* target, HttpHandler handler);
    // A function; replaces a target callback and the other way round.
    void setCallback(Callback callback);
    // The target while it lives; null once it died (or there is none).
    Object* target() const { return target_.get(); }
    HttpHandler handler() const { return handler_; }
    const Callback& callback() const { return callback_; }

    HttpRequest() = default;
    bool init() { return true; }

private:

    std::string url_;
    Method method_ = Method::Get;
    std::string body_;
    std::string tag_;
    WeakRef<Object> target_;
    HttpHandler handler_ = nullptr;
    Callback callback_;
};

}  // namespace kite

#define KITE_HTTP_CALL(f) static_cast<::kite::HttpHandler>(&f)
