package com.ombrelune.zentrivox.utils;

import com.ombrelune.check.Calls;

/** Stand-in of the app's file cache. */
public final class FileCache {
    private FileCache() {}

    public static String getCacheDir() { Calls.note("FileCache", "getCacheDir"); return "/cache/🗂"; }
    public static String getCacheFilePath(String name) {
        Calls.note("FileCache", "getCacheFilePath", name);
        return "/cache/🗂/" + name;
    }
    public static String getCacheFBPicFilePath(String id) {
        Calls.note("FileCache", "getCacheFBPicFilePath", id);
        return "/cache/pics/" + id;
    }
    public static boolean cacheFileExists(String path, boolean flag) {
        Calls.note("FileCache", "cacheFileExists", path, flag);
        return true;
    }
    public static boolean cacheFbPicFileExists(String path) {
        Calls.note("FileCache", "cacheFbPicFileExists", path);
        return true;
    }
    public static boolean deleteFile(String path) { Calls.note("FileCache", "deleteFile", path); return true; }
    public static boolean deleteFBPicCacheFiles() { Calls.note("FileCache", "deleteFBPicCacheFiles"); return true; }
    public static void createFolderPath(String path) { Calls.note("FileCache", "createFolderPath", path); }
    public static void copyItems(String from, String to) { Calls.note("FileCache", "copyItems", from, to); }
}
