package com.quenor.common;

/** The login and payment SDK's stand-in: records what the library asks of it. */
public class GVSDKManager {
    private static final GVSDKManager self = new GVSDKManager();

    public static GVSDKManager instance() { return self; }

    public void gologin() { StandIn.record("GVSDKManager.gologin"); }

    public void logout() { StandIn.record("GVSDKManager.logout"); }

    public void pay(int amount, int serverId, String roleUid, String kind) {
        StandIn.record("GVSDKManager.pay", amount, serverId, roleUid, kind);
    }

    public void createRole(String uid, String name, int level, int serverId, String serverName) {
        StandIn.record("GVSDKManager.createRole", uid, name, level, serverId, serverName);
    }

    public void enterGame(String uid, String name, int level, int serverId, String serverName) {
        StandIn.record("GVSDKManager.enterGame", uid, name, level, serverId, serverName);
    }

    public void roleLevelUp(String uid, String name, int level, int serverId, String serverName) {
        StandIn.record("GVSDKManager.roleLevelUp", uid, name, level, serverId, serverName);
    }

    // The SDK's answers, into the library.
    public native void login(String token);
    public native void payFail();
    public native void payCancel();
    public native void goLogout();
    public native void removeLoading();
    public native void playVideo();
}
