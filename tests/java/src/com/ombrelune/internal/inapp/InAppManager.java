package com.ombrelune.internal.inapp;

import com.ombrelune.check.Calls;

/** Stand-in of the app's billing helper. */
public final class InAppManager {
    private InAppManager() {}

    public static void purchase(String productId) { Calls.note("InAppManager", "purchase", productId); }
    public static void varifyProducts(String[] productIds) { Calls.note("InAppManager", "varifyProducts", (Object) productIds); }

    public static native void naitveOnVerifyProductsSuccess(String json);
    public static native void nativeOnVerifyProductsFailure();
    public static native void naitveOnPurchaseSuccess(String productId, String transactionId, String receiptId,
            String data);
    public static native void nativeOnPurchaseFailure(String productId, String error);
}
