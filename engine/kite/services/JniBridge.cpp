#include "kite/services/JniBridge.h"

#if defined(KITE_HAVE_JNI)

#include <vector>

#include "kite/base/Log.h"
#include "kite/base/Utf8.h"

namespace kite {

namespace {

const char kStringType[] = "Ljava/lang/String;";

// Checks the arguments against the signature's parameters and the return type.
bool signatureFits(const std::string& sig, const JavaArgs& args, const char* wantReturn) {
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    size_t n = 0;
    while (i < sig.size() && sig[i] != ')') {
        if (n >= args.size()) return false;
        JavaArg::Kind want;
        switch (sig[i]) {
            case 'Z': want = JavaArg::Kind::Bool; ++i; break;
            case 'I': want = JavaArg::Kind::Int; ++i; break;
            case 'J': want = JavaArg::Kind::Long; ++i; break;
            case 'F': want = JavaArg::Kind::Float; ++i; break;
            case 'D': want = JavaArg::Kind::Double; ++i; break;
            case 'L':
                if (sig.compare(i, sizeof kStringType - 1, kStringType) != 0) return false;
                want = JavaArg::Kind::String;
                i += sizeof kStringType - 1;
                break;
            default: return false;
        }
        if (args[n++].kind != want) return false;
    }
    if (i >= sig.size() || n != args.size()) return false;
    return sig.compare(i + 1, std::string::npos, wantReturn) == 0;
}

const char* returnType(int ret) {
    switch (ret) {
        case 0: return "V";
        case 1: return "Z";
        case 2: return "I";
        default: return kStringType;
    }
}

}  // namespace

namespace {
// Detaches, when the thread exits, a thread that the bridge attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;
}  // namespace

jint JniBridge::onLoad(JavaVM* vm, const std::vector<std::string>& classes) {
    if (vm) {
        JniBridge* bridge = new JniBridge(vm);
        JavaBridge::install(std::unique_ptr<JavaBridge>(bridge));
        bridge->cacheClasses(classes);
    }
    return kJniVersion;
}

JniBridge::~JniBridge() {
    // Global references go only while the VM can still take them on this thread.
    if (!vm_) return;
    JNIEnv* e = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), kJniVersion) != JNI_OK || !e) return;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    for (auto& c : classes_) e->DeleteGlobalRef(c.second);
    classes_.clear();
    if (loader_) e->DeleteGlobalRef(loader_);
    loader_ = nullptr;
}

JNIEnv* JniBridge::env() const {
    if (!vm_) return nullptr;
    JNIEnv* e = nullptr;
    jint rc = vm_->GetEnv(reinterpret_cast<void**>(&e), kJniVersion);
    if (rc == JNI_OK) return e;
    if (rc == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) {
        t_attachment.vm = vm_;  // detached when this thread exits
        return e;
    }
    log("JniBridge: no Java environment for this thread");
    return nullptr;
}

void JniBridge::cacheClasses(const std::vector<std::string>& classes) {
    JNIEnv* e = env();
    if (!e) return;
    for (const std::string& c : classes) {
        jclass local = e->FindClass(c.c_str());
        if (clearException(e) || !local) {
            log("JniBridge: class %s not found at load; left out of the cache", c.c_str());
            continue;
        }
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (!loader_) {
            // The application's class loader, for classes looked up later from other threads.
            jclass classClass = e->FindClass("java/lang/Class");
            jmethodID getLoader =
                classClass ? e->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
            jobject loader = getLoader ? e->CallObjectMethod(local, getLoader) : nullptr;
            if (!clearException(e) && loader) loader_ = e->NewGlobalRef(loader);
            if (loader) e->DeleteLocalRef(loader);
            if (classClass) e->DeleteLocalRef(classClass);
            clearException(e);
        }
        if (classes_.find(c) == classes_.end()) classes_[c] = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
    }
}

bool JniBridge::hasCachedClass(const std::string& c) const {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    return classes_.count(c) != 0;
}

jclass JniBridge::findClass(JNIEnv* e, const std::string& c) {
    if (!e) return nullptr;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        auto it = classes_.find(c);
        if (it != classes_.end()) return static_cast<jclass>(e->NewLocalRef(it->second));
    }
    jclass cls = e->FindClass(c.c_str());
    if (clearException(e)) cls = nullptr;
    jobject loader = nullptr;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (loader_) loader = e->NewLocalRef(loader_);
    }
    if (!cls && loader) {
        // FindClass on a thread the VM did not start sees only the system classes: ask the application's loader.
        std::string dotted = c;
        for (char& ch : dotted)
            if (ch == '/') ch = '.';
        jclass loaderClass = e->FindClass("java/lang/ClassLoader");
        jmethodID loadClass =
            loaderClass ? e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
        jstring name = loadClass ? e->NewStringUTF(dotted.c_str()) : nullptr;
        jobject found = name ? e->CallObjectMethod(loader, loadClass, name) : nullptr;
        if (clearException(e)) found = nullptr;
        cls = static_cast<jclass>(found);
        if (name) e->DeleteLocalRef(name);
        if (loaderClass) e->DeleteLocalRef(loaderClass);
        clearException(e);
    }
    if (loader) e->DeleteLocalRef(loader);
    if (cls) {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (classes_.find(c) == classes_.end()) classes_[c] = static_cast<jclass>(e->NewGlobalRef(cls));
    }
    return cls;
}

bool JniBridge::clearException(JNIEnv* env, bool describe) {
    if (!env || !env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::string JniBridge::toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    jsize len = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    std::u16string units(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(len));
    env->ReleaseStringChars(text, chars);
    std::string out;
    if (!Utf8::toUtf8(units, out)) log("JniBridge: a Java string with an unpaired surrogate was cut short");
    return out;
}

jstring JniBridge::toJString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::u16string units;
    if (!Utf8::toUtf16(text, units)) log("JniBridge: invalid UTF-8 passed to Java was cut short");
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env)) return nullptr;
    return s;
}

JniBridge::Result JniBridge::call(bool instance, Ret ret, const std::string& c, const std::string& m,
                                  const std::string& sig, const JavaArgs& args) {
    Result r;
    if (!signatureFits(sig, args, returnType(static_cast<int>(ret)))) {
        log("JniBridge: %s.%s%s does not fit the call's arguments or return type", c.c_str(), m.c_str(), sig.c_str());
        return r;
    }
    JNIEnv* e = env();
    if (!e) return r;
    jclass cls = findClass(e, c);
    if (!cls) return r;

    std::vector<jobject> locals;
    locals.push_back(cls);
    auto cleanup = [&] {
        for (jobject o : locals)
            if (o) e->DeleteLocalRef(o);
    };

    jobject target = nullptr;
    jmethodID method = nullptr;
    if (instance) {
        // The singleton comes from the class's static method instance(), "()L<class>;".
        std::string getter = "()L" + c + ";";
        jmethodID instanceMethod = e->GetStaticMethodID(cls, "instance", getter.c_str());
        if (clearException(e) || !instanceMethod) { cleanup(); return r; }
        target = e->CallStaticObjectMethod(cls, instanceMethod);
        if (clearException(e, true) || !target) { cleanup(); return r; }
        locals.push_back(target);
        method = e->GetMethodID(cls, m.c_str(), sig.c_str());
    } else {
        method = e->GetStaticMethodID(cls, m.c_str(), sig.c_str());
    }
    if (clearException(e) || !method) { cleanup(); return r; }

    std::vector<jvalue> values(args.size());
    for (size_t k = 0; k < args.size(); ++k) {
        const JavaArg& a = args[k];
        switch (a.kind) {
            case JavaArg::Kind::Bool: values[k].z = a.i ? JNI_TRUE : JNI_FALSE; break;
            case JavaArg::Kind::Int: values[k].i = static_cast<jint>(a.i); break;
            case JavaArg::Kind::Long: values[k].j = static_cast<jlong>(a.i); break;
            case JavaArg::Kind::Float: values[k].f = static_cast<jfloat>(a.d); break;
            case JavaArg::Kind::Double: values[k].d = static_cast<jdouble>(a.d); break;
            case JavaArg::Kind::String: {
                jstring s = toJString(e, a.s);
                if (!s) { cleanup(); return r; }
                locals.push_back(s);
                values[k].l = s;
                break;
            }
        }
    }
    const jvalue* v = values.empty() ? nullptr : values.data();
    jobject result = nullptr;
    switch (ret) {
        case Ret::Void:
            if (instance) e->CallVoidMethodA(target, method, v);
            else e->CallStaticVoidMethodA(cls, method, v);
            break;
        case Ret::Boolean:
            r.z = instance ? e->CallBooleanMethodA(target, method, v) : e->CallStaticBooleanMethodA(cls, method, v);
            break;
        case Ret::Int:
            r.i = instance ? e->CallIntMethodA(target, method, v) : e->CallStaticIntMethodA(cls, method, v);
            break;
        case Ret::String:
            result = instance ? e->CallObjectMethodA(target, method, v) : e->CallStaticObjectMethodA(cls, method, v);
            break;
    }
    if (clearException(e, true)) {
        if (result) e->DeleteLocalRef(result);
        cleanup();
        return Result();
    }
    if (result) {
        r.s = toStdString(e, static_cast<jstring>(result));
        e->DeleteLocalRef(result);
    }
    cleanup();
    r.ok = true;
    return r;
}

bool JniBridge::hasStaticMethod(const std::string& c, const std::string& m, const std::string& sig) {
    JNIEnv* e = env();
    if (!e) return false;
    jclass cls = findClass(e, c);
    if (!cls) return false;
    jmethodID method = e->GetStaticMethodID(cls, m.c_str(), sig.c_str());
    bool found = !clearException(e) && method;
    e->DeleteLocalRef(cls);
    return found;
}

bool JniBridge::callStaticVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return call(false, Ret::Void, c, m, sig, a).ok;
}
bool JniBridge::callStaticBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    Result r = call(false, Ret::Boolean, c, m, sig, a);
    return r.ok && r.z == JNI_TRUE;
}
int JniBridge::callStaticInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    Result r = call(false, Ret::Int, c, m, sig, a);
    return r.ok ? r.i : 0;
}
std::string JniBridge::callStaticString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return call(false, Ret::String, c, m, sig, a).s;
}
bool JniBridge::callInstanceVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return call(true, Ret::Void, c, m, sig, a).ok;
}
bool JniBridge::callInstanceBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    Result r = call(true, Ret::Boolean, c, m, sig, a);
    return r.ok && r.z == JNI_TRUE;
}
int JniBridge::callInstanceInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    Result r = call(true, Ret::Int, c, m, sig, a);
    return r.ok ? r.i : 0;
}
std::string JniBridge::callInstanceString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return call(true, Ret::String, c, m, sig, a).s;
}

}  // namespace kite

#endif  // KITE_HAVE_JNI
