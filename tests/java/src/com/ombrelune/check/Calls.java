package com.ombrelune.check;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** What the stand-ins of the app's Java classes heard from the library, one line a call. */
public final class Calls {
    private static final List<String> heard = new ArrayList<>();

    private Calls() {}

    public static synchronized void note(String cls, String method, Object... args) {
        StringBuilder line = new StringBuilder(cls).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(show(args[i]));
        }
        heard.add(line.append(')').toString());
    }

    public static synchronized List<String> take() {
        List<String> out = new ArrayList<>(heard);
        heard.clear();
        return out;
    }

    static String show(Object value) {
        if (value instanceof String[]) return Arrays.toString((String[]) value);
        if (value instanceof Map) {
            Map<?, ?> map = (Map<?, ?>) value;
            TreeMap<String, String> sorted = new TreeMap<>();
            for (Map.Entry<?, ?> e : map.entrySet()) {
                Object k = e.getKey(), v = e.getValue();
                // Anything but strings on either side is a fault of the bridge.
                sorted.put(k instanceof String ? (String) k : "<not a string>",
                        v instanceof String ? (String) v : "<not a string>");
            }
            return (map instanceof java.util.HashMap ? "HashMap" : map.getClass().getSimpleName()) + sorted;
        }
        return String.valueOf(value);
    }
}
