package com.quenor.common;

/** Device facts for the library; answers are scripted through StandIn.answer. */
public class JavaToCppHelper {
    public static boolean isconnectWIFI() {
        StandIn.record("JavaToCppHelper.isconnectWIFI");
        return StandIn.boolAnswer("JavaToCppHelper.isconnectWIFI");
    }

    public static boolean isconnect3G() {
        StandIn.record("JavaToCppHelper.isconnect3G");
        return StandIn.boolAnswer("JavaToCppHelper.isconnect3G");
    }

    public static int getRam() {
        StandIn.record("JavaToCppHelper.getRam");
        return StandIn.intAnswer("JavaToCppHelper.getRam");
    }

    public static String getMacAddress() { return text("getMacAddress"); }

    public static boolean createfile(String folder) {
        StandIn.record("JavaToCppHelper.createfile", folder);
        return StandIn.boolAnswer("JavaToCppHelper.createfile");
    }

    public static String getVersion() { return text("getVersion"); }
    public static String getProjectID() { return text("getProjectID"); }
    public static String getProductName() { return text("getProductName"); }
    public static String getDevID() { return text("getDevID"); }

    public static void update(String url) { StandIn.record("JavaToCppHelper.update", url); }

    private static String text(String method) {
        StandIn.record("JavaToCppHelper." + method);
        return StandIn.answerFor("JavaToCppHelper." + method, null);
    }
}
