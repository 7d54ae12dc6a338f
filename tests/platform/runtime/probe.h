/*
 * Lets tests compare lifecycle calls as an exact sequence and count the per-frame ones. The log
 * belongs to the test and must outlive the World, whose teardown still writes to it.
 */
#pragma once
// A component that writes each lifecycle call into a shared log as "tag:Call".
#include <string>
#include <vector>

#include "platform/runtime/world.h"

namespace rt_test {

using Log = std::vector<std::string>;

struct Probe : rt::Component {
    RT_COMPONENT(Probe)
    Log* log = nullptr;
    std::string tag;
    int starts = 0, updates = 0, lateUpdates = 0;

    Probe() = default;
    Probe(Log* l, std::string t) : log(l), tag(std::move(t)) {}

    // A default-built probe has no log and just counts.
    void Note(const char* what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        ++starts;
        Note("Start");
    }
    void Update() override {
        ++updates;
        Note("Update");
    }
    // Counted but not logged, so it does not show in compared logs.
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace rt_test
