package com.quenor.common;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The stand-in's shared recorder and script.
 *
 * Every stand-in method records one line "Class.method(arg,arg)@thread" in call
 * order; answers of the getters are scripted by key ("JavaToCppHelper.getRam").
 * fire() runs one of the native callbacks on a new Java thread and waits for
 * it, the way the application's SDK threads call back into the library.
 */
public final class StandIn {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    private StandIn() {}

    static String join(Object... args) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < args.length; i++) {
            if (i > 0) b.append(',');
            b.append(args[i]);
        }
        return b.toString();
    }

    /** Loads the game library for the application's classes, as the activity does. */
    public static void loadLibrary(String path) { System.load(path); }

    public static synchronized void record(String what, Object... args) {
        calls.add(what + "(" + join(args) + ")@" + Thread.currentThread().getName());
    }

    /** The recorded calls, one per line, and the record emptied. */
    public static synchronized String takeCalls() {
        String out = String.join("\n", calls);
        calls.clear();
        return out;
    }

    public static synchronized void answer(String key, String value) {
        if (value == null) answers.remove(key);
        else answers.put(key, value);
    }

    public static synchronized void clearAnswers() { answers.clear(); }

    static synchronized String answerFor(String key, String fallback) {
        String v = answers.get(key);
        return v == null ? fallback : v;
    }

    static boolean boolAnswer(String key) { return Boolean.parseBoolean(answerFor(key, "false")); }

    static int intAnswer(String key) {
        try {
            return Integer.parseInt(answerFor(key, "0"));
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    /**
     * Calls a native callback on a new thread named "sdk-callback" and waits
     * for it. which: "login", "payFail", "payCancel", "goLogout",
     * "removeLoading", "playVideo", "onFinishVideo", "SetCityName".
     */
    public static void fire(final String which, final String arg) throws InterruptedException {
        Thread t = new Thread(() -> {
            switch (which) {
                case "login": GVSDKManager.instance().login(arg); break;
                case "payFail": GVSDKManager.instance().payFail(); break;
                case "payCancel": GVSDKManager.instance().payCancel(); break;
                case "goLogout": GVSDKManager.instance().goLogout(); break;
                case "removeLoading": GVSDKManager.instance().removeLoading(); break;
                case "playVideo": GVSDKManager.instance().playVideo(); break;
                case "onFinishVideo": VideoMgr.instance().onFinishVideo(); break;
                case "SetCityName": LocationHelper.instance().SetCityName(arg); break;
                default: throw new IllegalArgumentException(which);
            }
            record("fired." + which);
        }, "sdk-callback");
        t.start();
        t.join();
    }
}
