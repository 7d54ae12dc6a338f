/*
 * Turns a platform's state into one CSV row and appends it to a single stream shared by the whole
 * program. Open writes the header first, then Write appends the rows that Line builds. Nothing
 * ties the header to the format string, so a column added to one must go into the other at the
 * same place.
 */
#include "level/road_log.h"

#include <cinttypes>

#include "core/global_variable.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "level/world_label.h"
#include "platform/services/log.h"

const char* RoadLog::Header() {
    return "n,index,road,x,y,z,letter,growth,target,target_x,diamond,diamond_x,diamond_sliding,"
           "moving,move_amplitude,move_period,move_end_x,spike,spike_x,flag";
}

bool RoadLog::Open(const std::string& path) {
    // A log that is still open is ended first, and the result of closing it is ignored here.
    Close();
    std::string error;
    if (!file_.Open(path, &error)) {
        rt::log::Error("road log: " + error + "; the road is not logged");
        return false;
    }
    file_.Write(std::string(Header()) + "\n");
    return true;
}

bool RoadLog::Close(std::string* error) {
    return file_.Close(error);
}

std::string RoadLog::Line(const Platform& p, int index, bool side) {
    auto localX = [](const auto& ref) { return ref ? ref->transform()->localPosition().x : 0.0f; };
    const bool diamond = p.diamondShowing();
    const bool moving = p.moveAmplitude > 0;
    char buf[320];
    // A hidden feature gets x 0, so a 0 there means a position only when the feature's own flag is
    // 1. A row over 319 characters would be cut short rather than overrun buf.
    std::snprintf(buf, sizeof buf,
                  "%d,%d,%s,%.4f,%.4f,%.4f,%d,%d,%d,%.4f,%d,%.4f,%d,%d,%.2f,%.2f,%.4f,%d,%.4f,%d",
                  GlobalVariable::platformCount, index, side ? "side" : "main", p.myPos.x,
                  p.myPos.y, p.myPos.z, p.letterShowing(), p.pickupShowing(), p.targetShowing(),
                  p.targetShowing() ? localX(p.spritePerfect) : 0.0f, diamond,
                  diamond ? localX(p.diamond) : 0.0f, diamond && p.diamond->sliding, moving,
                  p.moveAmplitude, p.movePeriod, moving ? p.moveEndX : 0.0f, p.spikeShowing(),
                  p.spikeShowing() ? localX(p.spike) : 0.0f, p.showsFlag);
    return buf;
}

void RoadLog::Write(const Platform& p, int index, bool side) {
    if (!file_.isOpen()) return;
    file_.Write(Line(p, index, side) + "\n");
}
