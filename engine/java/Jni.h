#pragma once
// The phone's side of the Java bridge, on the JDK's jni.h. The library never links the JVM: the VM hands itself over
// when it loads the library (JNI_OnLoad), and every call finds its class, method and environment at that moment.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace eng::java::jni {

/// The VM that loaded the library; null on the desktop and in tests.
JavaVM* vm();
/// Keeps the VM and the class loader that sees the app's classes, and installs the JNI bridge. JNI_OnLoad calls it.
void adoptVm(JavaVM* vm, JNIEnv* env);

/// The current thread's environment for the version; null when the thread is not attached.
JNIEnv* currentEnv(jint version = JNI_VERSION_1_6);
/// The same, attaching the thread first when needed; it is detached again when the thread ends.
JNIEnv* attachedEnv();

// Conversions for the exported functions, which run on Java's thread with the environment Java passed.

/// The characters of a Java string as UTF-8; empty for null.
std::string text(JNIEnv* env, jstring string);
std::optional<std::string> textOrNone(JNIEnv* env, jstring string);
/// A new local Java string; null only when the VM is out of memory (the exception is cleared).
jstring newString(JNIEnv* env, std::string_view utf8);
/// The elements of a java.util.List as texts, in order; an element that is not a string reads as the empty text.
/// Null or anything but a list gives an empty list.
TextList textList(JNIEnv* env, jobject list);
/// A java.util.List of java.util.Map: per map, the text under each of `keys` (empty when missing or not a string).
/// Elements that are not maps are left out.
std::vector<TextMap> mapList(JNIEnv* env, jobject list, const std::vector<std::string>& keys);
/// Clears a pending Java exception and logs it with the context; whether there was one.
bool clearException(JNIEnv* env, std::string_view context);

class JniBridge : public Bridge {
public:
    std::optional<Value> callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                    const std::vector<Value>& args) override;
};

}  // namespace eng::java::jni
