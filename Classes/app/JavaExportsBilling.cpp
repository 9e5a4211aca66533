// Exports of the Java class com.ombrelune.internal.inapp.InAppManager: the billing service's answers.

#include "app/JavaExports.h"
#include "app/NativeEntries.h"
#include "engine/java/Jni.h"

namespace jni = eng::java::jni;
using javaexports::heard;
using javaexports::onMainThread;

// The spelling "naitve" is part of the name the VM looks up, so it can change only together with
// the Java declaration.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_inapp_InAppManager_naitveOnVerifyProductsSuccess(JNIEnv* env, jclass,
                                                                                                    jstring json) {
    // A jstring and its JNIEnv are valid only for this call on this thread, so the text is copied
    // before any work is queued.
    std::string text = jni::text(env, json);
    heard("naitveOnVerifyProductsSuccess", {text});
    // The move must come after heard, which still needs the text.
    onMainThread([text = std::move(text)] { native::verifyProductsSucceeded(text); });
}

// Brings no reason from Java; the entry passes on a false result with null products.
ZX_EXPORT void JNICALL Java_com_ombrelune_internal_inapp_InAppManager_nativeOnVerifyProductsFailure(JNIEnv*, jclass) {
    heard("nativeOnVerifyProductsFailure");
    onMainThread(native::verifyProductsFailed);
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_inapp_InAppManager_naitveOnPurchaseSuccess(
    JNIEnv* env, jclass, jstring productId, jstring transactionId, jstring receiptId, jstring data) {
    std::string product = jni::text(env, productId), transaction = jni::text(env, transactionId),
                receipt = jni::text(env, receiptId), payload = jni::text(env, data);
    heard("naitveOnPurchaseSuccess", {product, transaction, receipt, payload});
    // Captures copies of the four strings. They share one type, so a swapped pair would compile
    // unnoticed; keep the order of the Java method.
    onMainThread([=] { native::purchaseSucceeded(product, transaction, receipt, payload); });
}

ZX_EXPORT void JNICALL Java_com_ombrelune_internal_inapp_InAppManager_nativeOnPurchaseFailure(JNIEnv* env, jclass,
                                                                                              jstring productId,
                                                                                              jstring error) {
    std::string product = jni::text(env, productId), reason = jni::text(env, error);
    heard("nativeOnPurchaseFailure", {product, reason});
    onMainThread([=] { native::purchaseFailed(product, reason); });
}
