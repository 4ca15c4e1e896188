package com.quenor.common;

/** The location service's stand-in: it reports the city name into the library. */
public class LocationHelper {
    private static final LocationHelper self = new LocationHelper();

    public static LocationHelper instance() { return self; }

    public native void SetCityName(String name);
}
