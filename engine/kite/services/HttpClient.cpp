/*
 * Sends HTTP requests from the main thread through one detached worker that drives libcurl's multi
 * interface. send() keeps the request and target in a map and queues a plain Job under the mutex;
 * the worker turns it into a Transfer, and finish() posts the result back to the main thread,
 * where the id finds the map entry again. Engine objects therefore stay off the worker. The shared
 * state outlives the client, and its stopped flag ends the worker and silences late results.
 */
#include "kite/services/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "kite/base/Log.h"
#include "kite/base/MainThread.h"

namespace kite {

namespace {

// What the worker needs of one request: copies only, no engine object.
struct Job {
    unsigned long long id = 0;
    std::string tag;
    std::string url;
    bool post = false;
    std::string body;
    long connectTimeout = 10;
    long timeout = 30;
    size_t maxBody = 0;
    std::string caFile;
};

// Handed to libcurl by address, so it stays on the heap at one place from start() until drop().
struct Transfer {
    Job job;
    CURL* easy = nullptr;
    std::string received;
    bool overLimit = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    Transfer* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // The limit itself is allowed: with maxBody 10 and 8 bytes received, a chunk of 2 fits and one
    // of 3 aborts. The flag lets finish() tell this abort from other write errors.
    if (t->received.size() + n > t->job.maxBody) {
        t->overLimit = true;
        return 0;  // aborts the transfer
    }
    t->received.append(data, n);
    return n;
}

}  // namespace

// Shared by the client (main thread) and the worker; the worker keeps it alive
// after the client is gone, until it has cleaned up.
struct HttpClient::Shared {
    std::mutex mutex;
    bool stopped = false;
    std::vector<Job> pending;
    CURLM* multi = nullptr;
    // Set before the worker starts and cleared by the destructor.
    HttpClient* client = nullptr;  // read on the main thread only
};

namespace {

void postCompletion(const std::shared_ptr<HttpClient::Shared>& shared, unsigned long long id, long status,
                    bool succeed, std::string body) {
    // A weak pointer, so a queued call does not prolong the life of the shared state.
    std::weak_ptr<HttpClient::Shared> weak = shared;
    bool posted = MainThread::post([weak, id, status, succeed, body = std::move(body)]() mutable {
        std::shared_ptr<HttpClient::Shared> s = weak.lock();
        if (!s || s->stopped || !s->client) return;  // the client is gone: the callback is dropped
        s->client->completeForWorker(id, status, succeed, std::move(body));
    });
    if (!posted) log("HttpClient: no frame loop runs: a reply was dropped");
}

// Status 0 and an empty body stand for any transfer that did not complete. A complete 404 keeps
// its status and body but is not a success, and neither is a 302, since redirects are not
// followed.
void finish(const std::shared_ptr<HttpClient::Shared>& shared, Transfer* t, CURLcode code) {
    long status = 0;
    bool succeed = false;
    std::string body;
    if (code == CURLE_OK) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        succeed = status >= 200 && status < 300;
        body.swap(t->received);
    } else if (t->overLimit) {
        log("HttpClient: the reply of \"%s\" is larger than %zu bytes: dropped", t->job.tag.c_str(), t->job.maxBody);
    } else {
        log("HttpClient: \"%s\" failed: %s", t->job.tag.c_str(), curl_easy_strerror(code));
    }
    // Held across both the check and the post, so the destructor cannot set stopped between them.
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->stopped) postCompletion(shared, t->job.id, status, succeed, std::move(body));
}

// Takes over the job and returns null when libcurl gives no handle; the worker then reports the
// failure itself.
Transfer* start(CURLM* multi, Job job) {
    Transfer* t = new Transfer();
    t->job = std::move(job);
    t->easy = curl_easy_init();
    if (!t->easy) {
        delete t;
        return nullptr;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t->job.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t->job.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, t->job.connectTimeout);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, t->job.timeout);
    // Stops early when the server announces a larger size; onBody covers replies that announce
    // none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->job.maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    // Lets the worker find the Transfer again from a finished handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    if (t->job.post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes. POSTFIELDS does not copy the data, so
        // job.body must stay unchanged until the handle is cleaned up.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->job.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->job.body.c_str());
    }
    curl_multi_add_handle(multi, e);
    return t;
}

// The order matters: the handle leaves the multi handle before its cleanup, and the Transfer goes
// last because the handle points into it.
void drop(CURLM* multi, Transfer* t) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    delete t;
}

// Each round takes the queued jobs, starts them, advances the transfers, reports those that ended
// and then waits for activity. The lock is held only briefly, so send() is not held up by network
// work.
void work(std::shared_ptr<HttpClient::Shared> shared) {
    CURLM* multi = shared->multi;
    std::vector<Transfer*> running;
    for (;;) {
        std::vector<Job> jobs;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->stopped) break;
            jobs.swap(shared->pending);
        }
        for (Job& job : jobs) {
            // Kept aside because the job is moved away before a failure could be reported.
            unsigned long long id = job.id;
            Transfer* t = start(multi, std::move(job));
            if (t) {
                running.push_back(t);
            } else {
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (!shared->stopped) postCompletion(shared, id, 0, false, std::string());
            }
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // Copied out now, since the message is no longer valid once drop() removes the handle.
            CURLcode code = msg->data.result;
            if (!t) continue;
            finish(shared, t, code);
            for (size_t i = 0; i < running.size(); ++i) {
                if (running[i] == t) {
                    running.erase(running.begin() + static_cast<long>(i));
                    break;
                }
            }
            drop(multi, t);
        }
        // Sleeps for at most a second, less on network activity or a wakeup. A wakeup sent before
        // the wait begins still ends it at once, so a job queued just after the swap is not
        // delayed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (Transfer* t : running) drop(multi, t);
    // Cleanup and clearing the pointer share the lock with the wakeup calls, which therefore never
    // meet a freed handle.
    std::lock_guard<std::mutex> lock(shared->mutex);
    curl_multi_cleanup(multi);
    shared->multi = nullptr;
}

}  // namespace

HttpClient::HttpClient() : shared_(std::make_shared<Shared>()) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Client and multi handle are set before the thread starts, so the worker can read the handle
    // without the lock.
    shared_->client = this;
    shared_->multi = curl_multi_init();
    std::thread(work, shared_).detach();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopped = true;
        shared_->client = nullptr;
        if (shared_->multi) curl_multi_wakeup(shared_->multi);
    }
    // Requests and targets of callbacks that will not run are released here, on the main thread.
    inFlight_.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    unsigned long long id = nextId_++;
    InFlight entry;
    entry.request = request;
    // From here the entry holds the target strongly; a target that has already died gives null,
    // and its handler is skipped later.
    entry.target = request->target();
    inFlight_[id] = std::move(entry);

    Job job;
    job.id = id;
    job.tag = request->tag();
    job.url = request->url();
    job.post = request->method() == HttpRequest::Method::Post;
    job.body = request->body();
    // Settings are copied into each job, so later changes leave requests already sent alone.
    job.connectTimeout = connectTimeout_;
    job.timeout = timeout_;
    job.maxBody = maxBodySize_;
    job.caFile = caFile_;
    if (job.url.empty()) {
        log("HttpClient: \"%s\" has no address", job.tag.c_str());
        std::lock_guard<std::mutex> lock(shared_->mutex);
        // Posted rather than called, so the callback does not run inside send().
        postCompletion(shared_, id, 0, false, std::string());
        return;
    }
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->pending.push_back(std::move(job));
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
}

void HttpClient::completeForWorker(unsigned long long id, long status, bool succeed, std::string body) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return;
    // The entry leaves the map before the callback runs, so the callback may send again and
    // inFlightCount() no longer counts this request. The local copy keeps request and target alive
    // until the end.
    InFlight entry = std::move(it->second);
    inFlight_.erase(it);
    RefPtr<HttpResponse> response = RefPtr<HttpResponse>::adopt(
        new HttpResponse(entry.request.get(), status, succeed, std::move(body)));
    HttpRequest* request = entry.request.get();
    if (request->callback()) {
        // A copy, so a callback that sets a new one on its request does not destroy the function
        // being run.
        HttpRequest::Callback callback = request->callback();
        callback(this, response.get());
    } else if (entry.target && request->handler()) {
        (entry.target.get()->*(request->handler()))(this, response.get());
    }
}

}  // namespace kite
