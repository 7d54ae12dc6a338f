#pragma once
// A sound held in memory: mono float samples in [-1, 1].
#include <string>
#include <vector>

namespace rt {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;

    float length() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0; }
};

}  // namespace rt
