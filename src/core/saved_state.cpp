#include "core/saved_state.h"

#include "platform/services/log.h"
#include "platform/services/services.h"
#include "platform/storage/preference_store.h"

namespace Prefs {

rt::PreferenceStore* Store() {
    return rt::Services::Get().prefs;
}

namespace {
int g_batchDepth = 0;
bool g_batchWantsSave = false;
}  // namespace

void Save() {
    if (g_batchDepth > 0) {
        g_batchWantsSave = true;
        return;
    }
    if (auto* s = Store()) s->Save();
}

Batch::Batch() {
    ++g_batchDepth;
}
Batch::~Batch() {
    if (--g_batchDepth > 0 || !g_batchWantsSave) return;
    g_batchWantsSave = false;
    Save();
}
bool Has(const std::string& key) {
    auto* s = Store();
    return s && s->HasKey(key);
}
void Delete(const std::string& key) {
    if (auto* s = Store()) s->DeleteKey(key);
}
int GetInt(const std::string& key, int def) {
    auto* s = Store();
    return s ? s->GetInt(key, def) : def;
}
void SetInt(const std::string& key, int v) {
    if (auto* s = Store()) s->SetInt(key, v);
}
float GetFloat(const std::string& key, float def) {
    auto* s = Store();
    return s ? s->GetFloat(key, def) : def;
}
void SetFloat(const std::string& key, float v) {
    if (auto* s = Store()) s->SetFloat(key, v);
}
std::string GetString(const std::string& key, const std::string& def) {
    auto* s = Store();
    return s ? s->GetString(key, def) : def;
}
void SetString(const std::string& key, const std::string& v) {
    if (auto* s = Store()) s->SetString(key, v);
}

// Expects min <= max. For a range starting at 0, a stored -5 comes back as 0.
int Clamped(const char* key, int v, int min, int max) {
    if (v >= min && v <= max) return v;
    const int fixed = v < min ? min : max;
    rt::log::Warning(std::string("stored \"") + key + "\" = " + std::to_string(v) +
                     " is out of range; using " + std::to_string(fixed));
    // Writing the value back lets the next read pass the range check, so the warning is not
    // repeated; saving is left to the caller.
    SetInt(key, fixed);
    return fixed;
}

}  // namespace Prefs
