// A recording Java bridge for tests.
//
// Every call (and every hasStaticMethod lookup) is recorded with its class,
// method, signature and arguments, and whether it was found. By default every
// class and method exists and returns false, 0 or "". Tests script return
// values per (class, method) and mark classes or methods missing; a missing
// one behaves as the real bridge does with a missing one (false, 0, "").
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kite/services/JavaBridge.h"

namespace kite {

class FakeJavaBridge : public JavaBridge {
public:
    enum class CallKind { Lookup, Static, Instance };
    enum class ReturnKind { Void, Boolean, Int, String };

    struct Call {
        CallKind kind;
        ReturnKind returns;
        std::string classPath;
        std::string method;
        std::string signature;
        JavaArgs args;
        bool found;
    };

    // Installs a new fake as the bridge and returns it (owned by JavaBridge).
    static FakeJavaBridge* installNew();

    bool hasStaticMethod(const std::string& c, const std::string& m, const std::string& sig) override;
    bool callStaticVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callStaticBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    int callStaticInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    std::string callStaticString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callInstanceVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callInstanceBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    int callInstanceInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    std::string callInstanceString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;

    // Scripting.
    void setMissingClass(const std::string& classPath) { missingClasses_.insert(classPath); }
    void setMissingMethod(const std::string& classPath, const std::string& method) {
        missingMethods_.insert(std::make_pair(classPath, method));
    }
    void setReturnBool(const std::string& c, const std::string& m, bool v) { bools_[key(c, m)] = v; }
    void setReturnInt(const std::string& c, const std::string& m, int v) { ints_[key(c, m)] = v; }
    void setReturnString(const std::string& c, const std::string& m, const std::string& v) { strings_[key(c, m)] = v; }

    // Reading back.
    const std::vector<Call>& calls() const { return calls_; }
    // Calls (not lookups) of this method of this class that were found.
    std::vector<Call> callsTo(const std::string& classPath, const std::string& method) const;
    void clearCalls() { calls_.clear(); }

private:
    typedef std::pair<std::string, std::string> Key;
    static Key key(const std::string& c, const std::string& m) { return std::make_pair(c, m); }
    bool record(CallKind kind, ReturnKind returns, const std::string& c, const std::string& m,
                const std::string& sig, const JavaArgs& a);
    // Records the call, then gives the value scripted for (c, m) in `scripted`;
    // false, 0 or "" for a missing or unscripted method.
    template <class V>
    V answer(const std::map<Key, V>& scripted, CallKind kind, ReturnKind returns, const std::string& c,
             const std::string& m, const std::string& sig, const JavaArgs& a) {
        if (!record(kind, returns, c, m, sig, a)) return V();
        auto it = scripted.find(key(c, m));
        return it == scripted.end() ? V() : it->second;
    }

    std::vector<Call> calls_;
    std::set<std::string> missingClasses_;
    std::set<Key> missingMethods_;
    std::map<Key, bool> bools_;
    std::map<Key, int> ints_;
    std::map<Key, std::string> strings_;
};

}  // namespace kite
