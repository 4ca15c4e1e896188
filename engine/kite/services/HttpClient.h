// The HTTP client: requests run on one worker thread of its own (libcurl,
// several transfers in flight at once); every callback runs on the main thread
// in the frame step (MainThread.h, the director's posted calls), on a frame
// after the one that sent the request.
//
// Rules:
//  - send() retains the request and its callback target until the callback ran
//    (a target that died before send() is skipped: its callback never runs).
//    A request with an empty address fails like a lost connection (status 0),
//    also on a later frame.
//  - Timeouts: connectTimeout() for the connection, timeout() for the whole
//    transfer, in seconds (10 and 30 unless set); they apply to requests sent
//    after the change. A body above maxBodySize() (4 MB unless set) fails the
//    transfer like a lost connection.
//  - Only http and https are spoken; https checks the certificate and the host
//    name (against the system's certificates unless setCaFile() names a file).
//    Redirects are not followed.
//  - No log line carries an address, a query or a body: they may carry login
//    keys. Lines name the tag and the transfer's error kind only.
//  - destroyInstance() never waits: the worker is told to stop and finishes on
//    its own; callbacks not yet run are dropped (their requests and targets are
//    released on the main thread). Needs a director (made on the main thread).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "kite/services/HttpRequest.h"
#include "kite/services/HttpResponse.h"

namespace kite {

class HttpClient : public Singleton<HttpClient> {
public:
    void send(HttpRequest* request);

    void setConnectTimeout(int seconds) { connectTimeout_ = seconds > 0 ? seconds : 1; }
    int connectTimeout() const { return connectTimeout_; }
    void setTimeout(int seconds) { timeout_ = seconds > 0 ? seconds : 1; }
    int timeout() const { return timeout_; }
    // A file of trusted certificates in place of the system's (empty: the system's).
    void setCaFile(const std::string& path) { caFile_ = path; }
    const std::string& caFile() const { return caFile_; }
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
    size_t maxBodySize() const { return maxBodySize_; }
    // Requests sent whose callbacks have not run yet.
    size_t inFlightCount() const { return inFlight_.size(); }

    // Internal: state shared with the worker, and the main-thread end of a transfer.
    struct Shared;
    void completeForWorker(unsigned long long id, long status, bool succeed, std::string body);

private:
    friend class Singleton<HttpClient>;
    HttpClient();
    ~HttpClient();

    struct InFlight {
        RefPtr<HttpRequest> request;
        RefPtr<Object> target;
    };
    std::shared_ptr<Shared> shared_;
    std::map<unsigned long long, InFlight> inFlight_;
    unsigned long long nextId_ = 1;
    int connectTimeout_ = 10;
    int timeout_ = 30;
    size_t maxBodySize_ = 4u * 1024u * 1024u;
    std::string caFile_;
};

}  // namespace kite
