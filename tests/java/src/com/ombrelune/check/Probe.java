package com.ombrelune.check;

/** The test's window into the library: a small native library of its own, loaded beside it. */
public final class Probe {
    private Probe() {}

    /** Makes the calling thread the main one and starts listening; files go to the folder. */
    public static native void install(String writableFolder);
    /** Runs what other threads queued for the main thread, as a frame does. */
    public static native void runFrame();
    /** What the library did since the last call: exports heard, delegates told, notifications, log lines. */
    public static native String[] takeRecords();
    /** Makes every call of the library into Java once; the answers are recorded. */
    public static native void callOutgoing();
    /** The same for a few calls whose class or method cannot be found. */
    public static native void callMissing();
    /** A store item's handle as Java would receive it; the item lives until dropItem. */
    public static native int registerItem();
    public static native void dropItem();
}
