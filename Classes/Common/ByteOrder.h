// Byte swapping between the device's order (little-endian) and the wire's (big-endian).
#pragma once

class ByteOrder {
public:
    static unsigned short SwapInt16(unsigned short value);
    static unsigned int SwapInt32(unsigned int value);
    static unsigned long long SwapInt64(unsigned long long value);
    static float SwapFloat32(float value);
    static double SwapFloat64(double value);
};
