// The account and notice server stand-in: a small HTTP server on 127.0.0.1 that
// speaks what the client's account protocol expects, from a data folder.
//
//   account_server --data DIR [--port N] [--scenario FILE] [--control]
//                  [--idle-seconds N] [--watch-stdin] [--tls-cert FILE --tls-key FILE]
//
// With a certificate and its key it speaks https instead of http.
// It listens on 127.0.0.1 only (port 0, the default, takes an ephemeral port)
// and prints one line "account_server listening on 127.0.0.1:<port>" when ready.
// Account paths are served under "/account/", notice paths under "/notice/",
// patch files under "/account/patches/".
//
// Data folder:
//   settings.json  {"password_salt": "...", "loginkey_salt": "...", "key_max_age": seconds (0: any age)}
//   servers.txt    the server list text handed out as `server_list`
//   accounts.json  {"accounts": {"name": {"password": digest, "accid": n}}, "sdk_uids": {"uid": accid},
//                   "banned_devices": ["devid", ...], "login_history": "1,2,"}
//                  An account may give "typed_password" in place of its digest (made with the
//                  password salt); "typed_passwords": {"name": "password"} names accounts a client
//                  will register or bind: their digest must be MD5(password + password salt).
// Every login key is checked with the login-key salt and every password digest it
// can tell with the password salt: a wrong one is refused (and a line says so).
//   notices.json   {"notice": "...", "loading_notice": "..."}
//   update.json    the update information reply, as it is sent
//   patches/       patch files
// Accounts made or bound while it runs are kept in memory only.
//
// Scenario (file at start, or posted to the control path): a JSON array of
// forced replies {"path": "/account/server_list", "status": 500, "body": "...",
// "delay_ms": 0, "drop": false, "times": 1 (0: every time)}; the first match
// for a request's path answers in place of the rules. "drop" sends the
// headers and cuts the connection in the body. A slow server: "chunk_bytes": n
// with "chunk_ms": m sends the body n bytes every m ms; "stall_after": k then
// falls silent after k bytes and holds the connection (until the server stops,
// or a minute).
//
// Control path (with --control only; for tests): POST /_control/scenario adds
// rules, POST /_control/reset drops rules and the journal, GET /_control/journal
// gives every request served so far as JSON [{"method", "path", "query", "body"}].
//
// It prints no request content. It stops on SIGTERM/SIGINT, when stdin closes
// (--watch-stdin), or after --idle-seconds without a request (300 unless given).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <httplib.h>
#include <json/json.h>
#include <map>
#include <mutex>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "QX_MD5.h"

namespace {

std::string readText(const std::string& path, bool* ok = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (ok) *ok = static_cast<bool>(in);
    if (!in) return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool parseJson(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() + 0 && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else if (s[i] == '+') {
            out += ' ';
        } else {
            out += s[i];
        }
    }
    return out;
}

// key=value pairs joined by '&', percent-decoded; the first of a repeated key wins.
std::map<std::string, std::string> parseForm(const std::string& raw) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find('&', start);
        if (end == std::string::npos) end = raw.size();
        std::string pair = raw.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            std::string key = decode(pair.substr(0, eq));
            std::string value = eq == std::string::npos ? std::string() : decode(pair.substr(eq + 1));
            out.emplace(key, value);
        }
        start = end + 1;
    }
    return out;
}

// A password digest: 32 lower-case hexadecimal digits.
bool isDigest(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool isDecimal(const std::string& s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Account names: letters, digits and '_' (anything else is an illegal character).
bool legalName(const std::string& s) {
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

std::string md5(const std::string& s) { return QX_MD5::hex(s.data(), s.size()); }

struct Rule {
    std::string path;
    int status = 200;
    std::string body;
    int delayMs = 0;
    bool drop = false;
    int times = 1;  // 0: every time
    int chunkBytes = 0;  // 0: the body at once
    int chunkMs = 0;
    int stallAfter = -1;  // -1: never silent
};

std::atomic<bool> g_stop{false};

struct Account {
    std::string password;  // the value P of the login key: a digest, or a guest's issued password
    long long accid = 0;
    bool guest = false;
};

class Server {
public:
    bool load(const std::string& dir) {
        dir_ = dir.empty() || dir.back() == '/' ? dir : dir + "/";
        Json::Value settings;
        if (!parseJson(readText(dir_ + "settings.json"), settings) || !settings.isObject()) {
            std::fprintf(stderr, "account_server: %ssettings.json is missing or unreadable\n", dir_.c_str());
            return false;
        }
        passwordSalt_ = settings.get("password_salt", "").asString();
        loginKeySalt_ = settings.get("loginkey_salt", "").asString();
        keyMaxAge_ = settings.get("key_max_age", 600).asInt();
        servers_ = readText(dir_ + "servers.txt");
        Json::Value accounts;
        if (parseJson(readText(dir_ + "accounts.json"), accounts) && accounts.isObject()) {
            const Json::Value& list = accounts["accounts"];
            if (list.isObject()) {
                for (const std::string& name : list.getMemberNames()) {
                    Account a;
                    a.password = list[name].get("password", "").asString();
                    // Test data may give the typed password: its digest is made with this server's salt.
                    const std::string typed = list[name].get("typed_password", "").asString();
                    if (!typed.empty()) a.password = md5(typed + passwordSalt_);
                    a.accid = list[name].get("accid", 0).asInt64();
                    accounts_[name] = a;
                    if (a.accid >= nextAccid_) nextAccid_ = a.accid + 1;
                }
            }
            const Json::Value& typedPasswords = accounts["typed_passwords"];
            if (typedPasswords.isObject())
                for (const std::string& name : typedPasswords.getMemberNames())
                    registrations_[name] = md5(typedPasswords[name].asString() + passwordSalt_);
            const Json::Value& sdk = accounts["sdk_uids"];
            if (sdk.isObject())
                for (const std::string& uid : sdk.getMemberNames()) sdkUids_[uid] = sdk[uid].asInt64();
            const Json::Value& banned = accounts["banned_devices"];
            if (banned.isArray())
                for (const Json::Value& d : banned) banned_.push_back(d.asString());
            loginHistory_ = accounts.get("login_history", "").asString();
        }
        Json::Value notices;
        if (parseJson(readText(dir_ + "notices.json"), notices) && notices.isObject()) {
            notice_ = notices.get("notice", "").asString();
            loadingNotice_ = notices.get("loading_notice", "").asString();
        }
        bool haveUpdate = false;
        update_ = readText(dir_ + "update.json", &haveUpdate);
        if (!haveUpdate) update_ = "{\"content\":\"\",\"type\":\"0\",\"resource_result\":2}";
        return true;
    }

    bool addRules(const std::string& text) {
        Json::Value v;
        if (!parseJson(text, v)) return false;
        if (v.isObject()) {
            Json::Value one = v;
            v = Json::Value(Json::arrayValue);
            v.append(one);
        }
        if (!v.isArray()) return false;
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Json::Value& r : v) {
            if (!r.isObject()) continue;
            Rule rule;
            rule.path = r.get("path", "").asString();
            rule.status = r.get("status", 200).asInt();
            rule.body = r.get("body", "").asString();
            rule.delayMs = r.get("delay_ms", 0).asInt();
            rule.drop = r.get("drop", false).asBool();
            rule.times = r.get("times", 1).asInt();
            rule.chunkBytes = r.get("chunk_bytes", 0).asInt();
            rule.chunkMs = r.get("chunk_ms", 0).asInt();
            rule.stallAfter = r.get("stall_after", -1).asInt();
            rules_.push_back(rule);
        }
        return true;
    }

    void install(httplib::Server& http, bool control) {
        if (control) {
            http.Post("/_control/scenario", [this](const httplib::Request& req, httplib::Response& res) {
                touch();
                res.status = addRules(req.body) ? 200 : 400;
            });
            http.Post("/_control/reset", [this](const httplib::Request&, httplib::Response&) {
                touch();
                std::lock_guard<std::mutex> lock(mutex_);
                rules_.clear();
                journal_ = Json::Value(Json::arrayValue);
            });
            http.Get("/_control/journal", [this](const httplib::Request&, httplib::Response& res) {
                touch();
                std::lock_guard<std::mutex> lock(mutex_);
                res.set_content(writeJson(journal_), "application/json");
            });
        }
        auto serve = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        http.Get(".*", serve);
        http.Post(".*", serve);
    }

    long long idleSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - last_.load())
            .count();
    }

private:
    // Every request but the control path's: journal, forced replies, then the rules.
    void handle(const httplib::Request& req, httplib::Response& res) {
        touch();
        journal(req);
        Rule rule;
        if (takeRule(req.path, rule)) {
            if (rule.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(rule.delayMs));
            res.status = rule.status;
            if (rule.drop) {
                res.set_content_provider(rule.body.size() + 64, "text/plain",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
            } else if (rule.chunkBytes > 0 || rule.stallAfter >= 0) {
                res.set_content_provider(rule.body.size(), "application/octet-stream",
                                         [rule](size_t offset, size_t, httplib::DataSink& sink) {
                                             return trickle(rule, offset, sink);
                                         });
            } else {
                res.set_content(rule.body, "application/json");
            }
            return;
        }
        typedef Json::Value (Server::*Rules)(const std::map<std::string, std::string>&);
        static const std::map<std::string, Rules> gets = {
            {"/account/server_list", &Server::serverList}, {"/account/logingv", &Server::sdkLogin},
            {"/account/guest", &Server::guest},             {"/account/baseinfo/", &Server::accountLogin},
            {"/account/bind", &Server::bind},               {"/account/select", &Server::select},
        };
        const std::string& path = req.path;
        if (req.method == "GET") {
            auto it = gets.find(path);
            if (it != gets.end()) {
                std::lock_guard<std::mutex> lock(mutex_);
                res.set_content(writeJson((this->*(it->second))(parseForm(queryOf(req.target)))), "application/json");
                return;
            }
            if (path == "/account/update_info") {
                res.set_content(update_, "application/json");
                return;
            }
            if (path == "/notice/notice") {
                Json::Value v;
                v["notice"] = notice_;
                res.set_content(writeJson(v), "application/json");
                return;
            }
            if (path == "/notice/loading_notice") {
                Json::Value v;
                v["content"] = loadingNotice_;
                res.set_content(writeJson(v), "application/json");
                return;
            }
            const std::string patches = "/account/patches/";
            if (path.compare(0, patches.size(), patches) == 0) {
                std::string name = path.substr(patches.size());
                bool ok = false;
                std::string data;
                if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos)
                    data = readText(dir_ + "patches/" + name, &ok);
                if (ok) {
                    res.set_content(data, "application/zip");
                    return;
                }
            }
        } else if (req.method == "POST" && path == "/account/create/") {
            std::lock_guard<std::mutex> lock(mutex_);
            res.set_content(writeJson(create(parseForm(req.body))), "application/json");
            return;
        }
        res.status = 404;
        res.set_content("not found", "text/plain");
    }

    // The next step of a slow reply from `offset`: a chunk after a pause, or
    // silence once stall_after bytes are out.
    static bool trickle(const Rule& rule, size_t offset, httplib::DataSink& sink) {
        if (rule.stallAfter >= 0 && offset >= static_cast<size_t>(rule.stallAfter)) {
            auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!g_stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return false;
        }
        size_t n = rule.chunkBytes > 0 ? static_cast<size_t>(rule.chunkBytes) : rule.body.size() - offset;
        n = std::min(n, rule.body.size() - offset);
        if (rule.stallAfter >= 0) n = std::min(n, static_cast<size_t>(rule.stallAfter) - offset);
        if (rule.chunkMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(rule.chunkMs));
        return !g_stop && sink.write(rule.body.data() + offset, n);
    }

    static std::string queryOf(const std::string& target) {
        size_t q = target.find('?');
        return q == std::string::npos ? std::string() : target.substr(q + 1);
    }

    void touch() { last_ = std::chrono::steady_clock::now(); }

    void journal(const httplib::Request& req) {
        Json::Value entry;
        entry["method"] = req.method;
        entry["path"] = req.path;
        entry["query"] = queryOf(req.target);
        entry["body"] = req.body;
        std::lock_guard<std::mutex> lock(mutex_);
        journal_.append(entry);
    }

    bool takeRule(const std::string& path, Rule& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < rules_.size(); ++i) {
            if (rules_[i].path != path) continue;
            out = rules_[i];
            if (rules_[i].times > 0 && --rules_[i].times == 0) rules_.erase(rules_.begin() + static_cast<long>(i));
            return true;
        }
        return false;
    }

    Json::Value listReply(int result) {
        Json::Value v;
        v["result"] = result;
        if (result == 0) {
            v["login_history"] = loginHistory_;
            v["server_list"] = servers_;
            v["login_ticket"] = newSecret(16);
        }
        return v;
    }

    static Json::Value code(int result) {
        Json::Value v;
        v["result"] = result;
        return v;
    }

    std::string newSecret(int bytes) {
        static const char* hex = "0123456789abcdef";
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            unsigned v = static_cast<unsigned>(random_()) & 0xff;
            s += hex[v >> 4];
            s += hex[v & 15];
        }
        return s;
    }

    // 0 when the key is right and fresh, else the result code: 1 no account, 2 wrong key, 3 format, 4 too old.
    int checkKey(const std::map<std::string, std::string>& q, const std::string& accountKey, Account** found) {
        auto at = [&q](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        std::string account = at(accountKey.c_str()), key = at("loginkey"), now = at("curtime");
        if (account.empty() || key.size() != 32 || !isDecimal(now)) return 3;
        auto it = accounts_.find(account);
        if (it == accounts_.end()) return 1;
        if (md5(account + it->second.password + now + loginKeySalt_) != key) {
            std::printf("account_server: a login key does not match the login-key salt (refused)\n");
            std::fflush(stdout);
            return 2;
        }
        long long age = static_cast<long long>(std::time(nullptr)) - std::atoll(now.c_str());
        if (keyMaxAge_ > 0 && (age > keyMaxAge_ || age < -keyMaxAge_)) return 4;
        if (found) *found = &it->second;
        return 0;
    }

    Json::Value serverList(const std::map<std::string, std::string>& q) {
        return listReply(q.count("srctype") && q.count("version") ? 0 : 1);
    }

    Json::Value sdkLogin(const std::map<std::string, std::string>& q) {
        auto uid = q.find("uid");
        if (uid == q.end() || uid->second.empty() || !q.count("devid") || !q.count("version")) return code(3);
        auto it = sdkUids_.find(uid->second);
        if (it == sdkUids_.end()) return code(4);
        Json::Value v = listReply(0);
        v["accid"] = static_cast<Json::Int64>(it->second);
        v["valid_time"] = std::to_string(std::time(nullptr) + 86400);
        return v;
    }

    Json::Value guest(const std::map<std::string, std::string>& q) {
        auto dev = q.find("devid");
        if (dev == q.end() || dev->second.empty()) return code(0);
        for (const std::string& b : banned_)
            if (b == dev->second) return code(2);
        Account a;
        a.password = newSecret(8);
        a.accid = nextAccid_++;
        a.guest = true;
        std::string name = "guest" + std::to_string(a.accid);
        accounts_[name] = a;
        Json::Value v = code(1);
        v["account"] = name;
        v["password"] = a.password;
        return v;
    }

    Json::Value accountLogin(const std::map<std::string, std::string>& q) {
        if (!q.count("version")) return code(3);
        Account* a = nullptr;
        int r = checkKey(q, "account", &a);
        if (r != 0) return code(r);
        Json::Value v = listReply(0);
        v["accid"] = static_cast<Json::Int64>(a->accid);
        v["valid_time"] = std::to_string(std::time(nullptr) + 86400);
        return v;
    }

    int checkNew(const std::string& name, const std::string& digest, const std::map<std::string, std::string>& q) {
        if (name.empty() || !isDigest(digest) || !q.count("phoneNum")) return 2;
        if (!legalName(name)) return 3;
        if (accounts_.count(name)) return 1;
        auto expected = registrations_.find(name);
        if (expected != registrations_.end() && expected->second != digest) {
            std::printf("account_server: a password digest does not match the password salt (refused)\n");
            std::fflush(stdout);
            return 4;
        }
        return 0;
    }

    Json::Value create(const std::map<std::string, std::string>& q) {
        auto at = [&q](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        std::string name = at("account"), digest = at("password");
        if (!q.count("devid")) return code(2);
        int r = checkNew(name, digest, q);
        if (r != 0) return code(r);
        Account a;
        a.password = digest;
        a.accid = nextAccid_++;
        accounts_[name] = a;
        return code(0);
    }

    Json::Value bind(const std::map<std::string, std::string>& q) {
        Account* g = nullptr;
        if (checkKey(q, "account", &g) != 0 || !g->guest) return code(4);
        auto at = [&q](const char* k) {
            auto it = q.find(k);
            return it == q.end() ? std::string() : it->second;
        };
        std::string name = at("newaccount"), digest = at("newpassword");
        int r = checkNew(name, digest, q);
        if (r != 0) return code(r);
        Account a;
        a.password = digest;
        a.accid = g->accid;
        accounts_.erase(at("account"));
        accounts_[name] = a;
        return code(0);
    }

    Json::Value select(const std::map<std::string, std::string>&) { return code(0); }

    std::string dir_;
    std::string passwordSalt_, loginKeySalt_;
    int keyMaxAge_ = 600;
    std::string servers_, loginHistory_, notice_, loadingNotice_, update_;
    std::map<std::string, Account> accounts_;
    // The digests the accounts of "typed_passwords" must be registered with.
    std::map<std::string, std::string> registrations_;
    std::map<std::string, long long> sdkUids_;
    std::vector<std::string> banned_;
    long long nextAccid_ = 10001;
    std::mt19937 random_{std::random_device{}()};
    std::mutex mutex_;
    std::vector<Rule> rules_;
    Json::Value journal_{Json::arrayValue};
    std::atomic<std::chrono::steady_clock::time_point> last_{std::chrono::steady_clock::now()};
};

void onSignal(int) { g_stop = true; }

}  // namespace

int main(int argc, char** argv) {
    std::string data, scenario, tlsCert, tlsKey;
    int port = 0;
    long long idleLimit = 300;
    bool control = false, watchStdin = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data") data = next();
        else if (a == "--port") port = std::atoi(next().c_str());
        else if (a == "--scenario") scenario = next();
        else if (a == "--idle-seconds") idleLimit = std::atoll(next().c_str());
        else if (a == "--control") control = true;
        else if (a == "--tls-cert") tlsCert = next();
        else if (a == "--tls-key") tlsKey = next();
        else if (a == "--watch-stdin") watchStdin = true;
        else {
            std::fprintf(stderr, "account_server: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: account_server --data DIR [--port N] [--scenario FILE] [--control] "
                             "[--idle-seconds N] [--watch-stdin] [--tls-cert FILE --tls-key FILE]\n");
        return 2;
    }
    Server server;
    if (!server.load(data)) return 1;
    if (!scenario.empty() && !server.addRules(readText(scenario))) {
        std::fprintf(stderr, "account_server: the scenario file is unreadable\n");
        return 1;
    }
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<httplib::Server> made;
    if (!tlsCert.empty() || !tlsKey.empty()) {
        std::unique_ptr<httplib::SSLServer> tls(new httplib::SSLServer(tlsCert.c_str(), tlsKey.c_str()));
        if (!tls->is_valid()) {
            std::fprintf(stderr, "account_server: the certificate or its key cannot be read\n");
            return 1;
        }
        made = std::move(tls);
    } else {
        made.reset(new httplib::Server());
    }
    httplib::Server& http = *made;
    http.set_keep_alive_max_count(1);
    server.install(http, control);
    int bound = port > 0 ? (http.bind_to_port("127.0.0.1", port) ? port : -1) : http.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        std::fprintf(stderr, "account_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::thread listener([&http] { http.listen_after_bind(); });
    std::printf("account_server listening on 127.0.0.1:%d\n", bound);
    std::fflush(stdout);

    std::thread stdinWatch;
    if (watchStdin) {
        stdinWatch = std::thread([] {
            char buf[256];
            while (::read(0, buf, sizeof buf) > 0) {
            }
            g_stop = true;
        });
        stdinWatch.detach();
    }
    while (!g_stop && (idleLimit <= 0 || server.idleSeconds() < idleLimit))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    http.stop();
    listener.join();
    return 0;
}
