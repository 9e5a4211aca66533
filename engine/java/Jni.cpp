/*
 * Carries static calls from C++ to Java and turns strings, lists and maps from one side's form
 * into the other's. JNI_OnLoad hands the VM to adoptVm(), which stores it with a class loader and
 * installs the JniBridge. JniBridge::callStatic() then checks the arguments against the signature,
 * gets the thread's environment, finds class and method, converts, calls and reads the result.
 * Local references made for a call live in a frame that each exit pops. Exceptions are cleared
 * near the call that raised them, since few JNI functions may run while one is pending.
 */
#include "engine/java/Jni.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/java/Utf16.h"

namespace eng::java::jni {

namespace {

// Atomic because any thread may ask for the VM while the loading thread stores it.
std::atomic<JavaVM*> g_vm{nullptr};
// Guards the loader and its method ID together, so a reader gets both from the same adoptVm().
std::mutex g_loaderMutex;
jobject g_loader = nullptr;  // global reference: the app's class loader, for threads that FindClass cannot serve
jmethodID g_loadClass = nullptr;

// Detaches at thread exit a thread that attachedEnv() attached.
struct Attachment {
    // Null on a thread that Java itself attached; detaching such a thread here would pull the
    // environment from under its Java frames.
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment t_attachment;

// Local references made while preparing one call; they are all released when the frame is popped.
constexpr jint kLocalFrame = 16;

// Takes the slash form of a name and returns a local reference, or null with no exception pending.
// FindClass comes first, the kept loader second.
jclass findClass(JNIEnv* env, const std::string& classPath) {
    if (jclass found = env->FindClass(classPath.c_str())) return found;
    // The failed FindClass left an exception pending, and the loader calls below may not run with
    // one.
    env->ExceptionClear();
    // The loader is taken under the lock and used without it: loading a class may run Java that calls back here.
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard lock(g_loaderMutex);
        // The local reference keeps the loader alive after the unlock, even if adoptVm() deletes
        // the global one meanwhile.
        if (g_loader) loader = env->NewLocalRef(g_loader);
        loadClass = g_loadClass;
    }
    if (!loader || !loadClass) return nullptr;
    // ClassLoader.loadClass expects dots where FindClass expects slashes: "java/util/List" becomes
    // "java.util.List".
    std::string dotted = classPath;
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = newString(env, dotted);
    auto* found = name ? static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name)) : nullptr;
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(loader);
    // loadClass throws for an unknown class instead of returning null, so the value in found
    // counts only without an exception.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return found;
}

// An empty list gives an array of length zero, not null; null means that the class or the array
// could not be had.
jobjectArray newStringArray(JNIEnv* env, const TextList& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (!array) return nullptr;
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring element = newString(env, texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // Released per element, so a list of 1000 texts needs no more room in the local frame than
        // a list of one.
        env->DeleteLocalRef(element);
    }
    return array;
}

// Later pairs win over earlier ones with the same key, and the order of the entries is lost, as
// HashMap keeps none.
jobject newHashMap(JNIEnv* env, const TextMap& entries) {
    jclass mapClass = env->FindClass("java/util/HashMap");
    if (!mapClass) return nullptr;
    jmethodID init = env->GetMethodID(mapClass, "<init>", "()V");
    jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject map = init && put ? env->NewObject(mapClass, init) : nullptr;
    env->DeleteLocalRef(mapClass);
    if (!map) return nullptr;
    for (const auto& [key, value] : entries) {
        jstring k = newString(env, key);
        jstring v = newString(env, value);
        jobject previous = env->CallObjectMethod(map, put, k, v);
        // Ends the filling but still returns the map with the entries put so far; the references
        // of this round go when the caller's frame is popped.
        if (clearException(env, "HashMap.put")) break;
        // put() returns the value it replaced, which is a local reference too when a key comes
        // twice.
        env->DeleteLocalRef(previous);
        env->DeleteLocalRef(k);
        env->DeleteLocalRef(v);
    }
    return map;
}

// One argument as a jvalue; false when it could not be made (out of memory).
bool toJava(JNIEnv* env, Kind kind, const Value& value, jvalue& out) {
    // Zeroes the union, so the early returns for a null value below pass a null reference to Java.
    out = {};
    switch (kind) {
        case Kind::Boolean:
            // std::get throws when the value holds another type, so callStatic() has to ask
            // accepts() before it comes here.
            out.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE;
            return true;
        case Kind::Int:
            out.i = std::get<int>(value);
            return true;
        case Kind::Float:
            out.f = std::get<float>(value);
            return true;
        case Kind::Text:
            // Index 0 is std::monostate, the null value. It counts as success, unlike a null that
            // comes from a failed conversion.
            if (value.index() == 0) return true;
            out.l = newString(env, std::get<std::string>(value));
            return out.l != nullptr;
        case Kind::TextArray:
            if (value.index() == 0) return true;
            out.l = newStringArray(env, std::get<TextList>(value));
            return out.l != nullptr;
        case Kind::TextMap:
            if (value.index() == 0) return true;
            out.l = newHashMap(env, std::get<TextMap>(value));
            return out.l != nullptr;
        default:
            return false;
    }
}

}  // namespace

JavaVM* vm() { return g_vm.load(); }

// Must run on a thread that is already attached and whose context loader knows the app, as in
// JNI_OnLoad. A second call replaces the loader kept by the first.
void adoptVm(JavaVM* javaVm, JNIEnv* env) {
    g_vm.store(javaVm);
    // The context class loader of the loading thread sees the app's classes; threads attached later would only
    // reach the system classes through FindClass.
    jclass threadClass = env->FindClass("java/lang/Thread");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (threadClass && loaderClass) {
        jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jobject thread = current ? env->CallStaticObjectMethod(threadClass, current) : nullptr;
        // A call that threw has no usable return value, so the reference is nulled before the next
        // step tests it.
        if (clearException(env, "Thread.currentThread")) thread = nullptr;
        jobject loader = thread && getLoader ? env->CallObjectMethod(thread, getLoader) : nullptr;
        if (clearException(env, "Thread.getContextClassLoader")) loader = nullptr;
        if (loader && loadClass) {
            std::lock_guard lock(g_loaderMutex);
            if (g_loader) env->DeleteGlobalRef(g_loader);
            // A local reference would die when this function returns to Java, so the loader is
            // kept as a global one. The method ID is no reference and can be stored as it is.
            g_loader = env->NewGlobalRef(loader);
            g_loadClass = loadClass;
        }
        env->DeleteLocalRef(loader);
        env->DeleteLocalRef(thread);
    }
    // Catches what a failed class or method lookup above left pending, so that loading the library
    // goes on without an exception.
    clearException(env, "finding the class loader");
    env->DeleteLocalRef(threadClass);
    env->DeleteLocalRef(loaderClass);
    // Comes last, so that the first call through the bridge already finds the VM and, where there
    // is one, the loader.
    setBridge(std::make_shared<JniBridge>());
}

JNIEnv* currentEnv(jint version) {
    JavaVM* javaVm = vm();
    if (!javaVm) return nullptr;
    void* env = nullptr;
    // GetEnv fails both for a thread that is not attached and for a version the VM does not
    // support; either gives null.
    if (javaVm->GetEnv(&env, version) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JNIEnv* attachedEnv() {
    // Threads that are attached already leave here without touching t_attachment, so they are not
    // detached at their exit.
    if (JNIEnv* env = currentEnv()) return env;
    JavaVM* javaVm = vm();
    if (!javaVm) return nullptr;
    void* env = nullptr;
    // A daemon thread does not hold up the VM's shutdown, which waits for ordinary attached
    // threads to end.
    if (javaVm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Set only after a successful attach; from here on the destructor of t_attachment owes the
    // detach.
    t_attachment.vm = javaVm;
    return static_cast<JNIEnv*>(env);
}

std::string text(JNIEnv* env, jstring string) { return textOrNone(env, string).value_or(std::string()); }

// None is kept for a null string or environment. A string whose characters could not be read gives
// the empty text, so callers can still tell it from null.
std::optional<std::string> textOrNone(JNIEnv* env, jstring string) {
    if (!env || !string) return std::nullopt;
    // Counts UTF-16 units, not bytes or characters. It is needed because the characters from
    // GetStringChars need not end in a null.
    const jsize length = env->GetStringLength(string);
    const jchar* chars = env->GetStringChars(string, nullptr);
    if (!chars) {
        clearException(env, "reading a string");
        return std::string();
    }
    std::u16string units(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    // The units were copied above, so the VM's buffer can go back before the conversion.
    env->ReleaseStringChars(string, chars);
    return utf16ToUtf8(units);
}

// The caller owns the local reference: it deletes it or leaves it to a frame. With no environment
// the result is null as well.
jstring newString(JNIEnv* env, std::string_view utf8) {
    if (!env) return nullptr;
    const std::u16string units = utf8ToUtf16(utf8);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!string) clearException(env, "making a string");
    return string;
}

TextList textList(JNIEnv* env, jobject list) {
    TextList out;
    if (!env || !list) return out;
    jclass listClass = env->FindClass("java/util/List");
    jclass stringClass = env->FindClass("java/lang/String");
    if (listClass && stringClass && env->IsInstanceOf(list, listClass)) {
        jmethodID size = env->GetMethodID(listClass, "size", "()I");
        jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
        // If either method is missing the count stays 0 and the loop is skipped; the exception of
        // the failed lookup is cleared after it.
        jint count = size && get ? env->CallIntMethod(list, size) : 0;
        if (clearException(env, "List.size")) count = 0;
        for (jint i = 0; i < count; ++i) {
            jobject element = env->CallObjectMethod(list, get, i);
            if (clearException(env, "List.get")) break;
            // The placeholder keeps positions aligned with the Java list: "a", an Integer and null
            // read as "a", "" and "".
            out.push_back(element && env->IsInstanceOf(element, stringClass) ? text(env, static_cast<jstring>(element))
                                                                             : std::string());
            // This function pushes no frame of its own, so without this a long list would pile up
            // local references until its caller returned to Java.
            env->DeleteLocalRef(element);
        }
    }
    clearException(env, "reading a list");
    env->DeleteLocalRef(listClass);
    env->DeleteLocalRef(stringClass);
    return out;
}

// Each entry has one pair per key, in the order of keys. With keys "id" and "price", a map holding
// "x" and an Integer gives ("id", "x"), ("price", "").
std::vector<TextMap> mapList(JNIEnv* env, jobject list, const std::vector<std::string>& keys) {
    std::vector<TextMap> out;
    if (!env || !list) return out;
    jclass listClass = env->FindClass("java/util/List");
    jclass mapClass = env->FindClass("java/util/Map");
    jclass stringClass = env->FindClass("java/lang/String");
    if (listClass && mapClass && stringClass && env->IsInstanceOf(list, listClass)) {
        jmethodID size = env->GetMethodID(listClass, "size", "()I");
        jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
        jmethodID mapGet = env->GetMethodID(mapClass, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        jint count = size && get && mapGet ? env->CallIntMethod(list, size) : 0;
        if (clearException(env, "List.size")) count = 0;
        std::vector<jstring> javaKeys;
        // The Java keys are made once and used for every map; they stay index for index with keys.
        for (const std::string& key : keys)
            javaKeys.push_back(newString(env, key));
        for (jint i = 0; i < count; ++i) {
            jobject element = env->CallObjectMethod(list, get, i);
            if (clearException(env, "List.get")) break;
            if (element && env->IsInstanceOf(element, mapClass)) {
                TextMap entry;
                for (size_t k = 0; k < keys.size(); ++k) {
                    jobject value = env->CallObjectMethod(element, mapGet, javaKeys[k]);
                    // A map that throws on a lookup loses only this value; it reads as empty and
                    // the next key is tried.
                    if (clearException(env, "Map.get")) value = nullptr;
                    entry.emplace_back(keys[k], value && env->IsInstanceOf(value, stringClass)
                                                    ? text(env, static_cast<jstring>(value))
                                                    : std::string());
                    env->DeleteLocalRef(value);
                }
                out.push_back(std::move(entry));
            }
            // Runs for skipped elements as well. Since those are left out, an index in the result
            // need not match the index in the Java list.
            env->DeleteLocalRef(element);
        }
        for (jstring key : javaKeys)
            env->DeleteLocalRef(key);
    }
    clearException(env, "reading a list of maps");
    env->DeleteLocalRef(listClass);
    env->DeleteLocalRef(mapClass);
    env->DeleteLocalRef(stringClass);
    return out;
}

// Callers use it as a test after a Java call: true means that the call threw and its return value
// must not be used.
bool clearException(JNIEnv* env, std::string_view context) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // The throwable is fetched first and the state cleared second, because FindClass and
    // toString() below may not run with an exception pending.
    env->ExceptionClear();
    std::string description = "(no description)";
    if (thrown) {
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
        auto* textObject = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
        // toString() can throw too. That second exception is dropped, and the log line keeps the
        // default description.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (textObject) {
            description = text(env, textObject);
        }
        env->DeleteLocalRef(textObject);
        env->DeleteLocalRef(throwableClass);
        env->DeleteLocalRef(thrown);
    }
    log("Java exception in {}: {}", context, description);
    return true;
}

// None means that the call was not made; a present but null Value means that it was made and
// returned void or null, or threw.
std::optional<Value> JniBridge::callStatic(std::string_view classPath, std::string_view method,
                                           std::string_view signature, const std::vector<Value>& args) {
    const Signature parsed = Signature::parse(signature);
    // Checked before any JNI work, since the VM does not check a jvalue against the parameter: a
    // wrong kind would be read as another type.
    if (!parsed.accepts(args)) {
        log("Java call {}.{}: the arguments do not fit {}", classPath, method, signature);
        return std::nullopt;
    }
    JNIEnv* env = attachedEnv();
    if (!env) return std::nullopt;
    // One slot per argument on top of the fixed 16, so three arguments ask for 19. From here on
    // each return must pop the frame.
    if (env->PushLocalFrame(kLocalFrame + static_cast<jint>(args.size())) != JNI_OK) {
        clearException(env, "making room for a call");
        return std::nullopt;
    }
    const std::string context = std::string(classPath) + "." + std::string(method);
    jclass target = findClass(env, std::string(classPath));
    jmethodID id =
        target ? env->GetStaticMethodID(target, std::string(method).c_str(), std::string(signature).c_str()) : nullptr;
    if (!id) {
        env->ExceptionClear();  // NoClassDefFoundError or NoSuchMethodError: the caller reports the missing method
        env->PopLocalFrame(nullptr);
        return std::nullopt;
    }
    std::vector<jvalue> javaArgs(args.size());
    // params[i] exists for every argument because accepts() matched them one to one.
    for (size_t i = 0; i < args.size(); ++i) {
        if (!toJava(env, parsed.params[i], args[i], javaArgs[i])) {
            clearException(env, context);
            env->PopLocalFrame(nullptr);
            return std::nullopt;
        }
    }
    Value result;
    const jvalue* a = javaArgs.data();
    switch (parsed.result) {
        case Kind::Void:
            env->CallStaticVoidMethodA(target, id, a);
            break;
        case Kind::Boolean: {
            const jboolean r = env->CallStaticBooleanMethodA(target, id, a);
            // With an exception pending r means nothing, so result stays null.
            if (!env->ExceptionCheck()) result = r == JNI_TRUE;
            break;
        }
        case Kind::Int: {
            const jint r = env->CallStaticIntMethodA(target, id, a);
            if (!env->ExceptionCheck()) result = static_cast<int>(r);
            break;
        }
        case Kind::Float: {
            const jfloat r = env->CallStaticFloatMethodA(target, id, a);
            if (!env->ExceptionCheck()) result = static_cast<float>(r);
            break;
        }
        case Kind::Text: {
            auto* r = static_cast<jstring>(env->CallStaticObjectMethodA(target, id, a));
            // A null string leaves result null, distinct from an empty one. text() copies the
            // characters, so the value outlives the frame popped below.
            if (!env->ExceptionCheck() && r) result = text(env, r);
            break;
        }
        default:
            break;
    }
    // A method that threw answers null, which every reader turns into its fallback.
    clearException(env, context);
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace eng::java::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    // An error here makes System.loadLibrary fail, so Java never runs with a half-prepared bridge.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    eng::java::jni::adoptVm(vm, static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}
