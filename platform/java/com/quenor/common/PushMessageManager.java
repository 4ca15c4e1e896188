package com.quenor.common;

/** Local notifications' stand-in. */
public class PushMessageManager {
    private static final PushMessageManager self = new PushMessageManager();

    public static PushMessageManager instance() { return self; }

    public void pushMessage(String text, int seconds, String name) {
        StandIn.record("PushMessageManager.pushMessage", text, seconds, name);
    }

    public void cancelMessage(String name) { StandIn.record("PushMessageManager.cancelMessage", name); }

    public void removeAllMessage() { StandIn.record("PushMessageManager.removeAllMessage"); }
}
