package com.quenor.common;

/** The analytics service's stand-in: records every event the library reports. */
public class DataEyeSDKManager {
    private static final DataEyeSDKManager self = new DataEyeSDKManager();

    public static DataEyeSDKManager instance() { return self; }

    public void login(String account, String server) { StandIn.record("DataEyeSDKManager.login", account, server); }
    public void setAccountType(int type) { StandIn.record("DataEyeSDKManager.setAccountType", type); }
    public void setGameServer(String server) { StandIn.record("DataEyeSDKManager.setGameServer", server); }
    public void setLevel(int level) { StandIn.record("DataEyeSDKManager.setLevel", level); }
    public void setGender(int gender) { StandIn.record("DataEyeSDKManager.setGender", gender); }
    public void beginTask(int id, int kind) { StandIn.record("DataEyeSDKManager.beginTask", id, kind); }
    public void completeTask(int id) { StandIn.record("DataEyeSDKManager.completeTask", id); }
    public void beginLevel(int id) { StandIn.record("DataEyeSDKManager.beginLevel", id); }
    public void completeLevel(int id) { StandIn.record("DataEyeSDKManager.completeLevel", id); }
    public void failLevel(int id, int code) { StandIn.record("DataEyeSDKManager.failLevel", id, code); }

    public void buyItem(int id, String type, int n1, int n2, String currency, String reason) {
        StandIn.record("DataEyeSDKManager.buyItem", id, type, n1, n2, currency, reason);
    }

    public void getItem(int id, String type, int count, String reason) {
        StandIn.record("DataEyeSDKManager.getItem", id, type, count, reason);
    }

    public void consumeItem(int id, String type, int count, String reason) {
        StandIn.record("DataEyeSDKManager.consumeItem", id, type, count, reason);
    }

    public void setCoinNum(int amount, String currency) { StandIn.record("DataEyeSDKManager.setCoinNum", amount, currency); }

    public void gain(String a, String b, int x, int y) { StandIn.record("DataEyeSDKManager.gain", a, b, x, y); }

    public void lost(String a, String b, int x, int y) { StandIn.record("DataEyeSDKManager.lost", a, b, x, y); }
}
