#pragma once
// What the game may ask about the device. On the desktop these are stand-ins set from the
// command line (--api-level, --window, --dpi).
namespace rt {

struct DeviceInfo {
    int apiLevel = 33;  // Android API level
    int screenWidth = 540;
    int screenHeight = 960;
    float dpi = 320;
    bool canVibrate = true;
};

}  // namespace rt
