/*
 * Holds the preferences in a map that is filled once at construction and written back as a whole
 * by Save(). Getters read only the map; changes to it raise dirty_, without which Save() does
 * nothing. A non-empty disabledWhy_ blocks writing and doubles as the error text Save() reports.
 * Loading sets it when the file on disk has to be left in place, so a later save cannot replace
 * that file.
 */
#include "platform/storage/preference_store.h"

#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/pref_codec.h"

namespace rt {
namespace {

// A missing key and a key of another type both give null, which is how the getters treat them
// alike. The pointer leads into the map, so it must be used before the entry changes.
template <class T>
const T* Find(const std::map<std::string, PreferenceStore::Value>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string path, Access access) : path_(std::move(path)) {
    // Set before Load, which may replace it with the more specific reason of a newer format.
    if (access == Access::ReadOnly) disabledWhy_ = "the store was opened read-only";
    Load(access);
}

void PreferenceStore::Load(Access access) {
    const bool writable = access == Access::ReadWrite;
    if (writable) {
        if (int n = RemoveStaleTemporaries(path_))
            log::Info("removed " + std::to_string(n) + " temporary file(s) of an interrupted save");
    }
    std::string error;
    auto text = ReadWholeFile(path_, &error);
    if (!text && error.empty()) return;  // no file yet: a fresh install
    if (text && DecodePrefs(*text, &values_, &error)) return;
    values_.clear();
    loadError_ = error;

    // PrefFileVersion gives 0 for text it does not recognise, so garbage fails this test and goes
    // on to be moved aside.
    if (text && PrefFileVersion(*text) > kPrefFormatVersion) {
        // A later game may be run again: its progress must survive this one.
        disabledWhy_ = "saved progress is from a newer version of the game; not saving";
        log::Warning("preferences " + path_ + ": " + error + "; " + disabledWhy_);
        return;
    }
    // A read-only view keeps loadError_ for the caller but neither logs nor moves the file.
    if (!writable) return;
    std::string moveError;
    quarantined_ = MoveAside(path_, &moveError);
    // An empty name means the move failed. After a successful one saving stays enabled, and the
    // next changed Save() writes a fresh file at path_.
    if (!quarantined_.empty()) {
        log::Error("preferences " + path_ + " unreadable (" + error + "); moved aside as " +
                   quarantined_ + "; starting from defaults");
    } else {
        // Whatever is in the way stays; saving over it would fail or destroy it.
        disabledWhy_ = "the damaged store could not be moved aside (" + moveError + ")";
        log::Error("preferences " + path_ + " unreadable (" + error + ") and could not be " +
                   "moved aside (" + moveError + "); starting from defaults, not saving");
    }
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    auto* v = Find<int>(values_, key);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    auto* v = Find<float>(values_, key);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto* v = Find<std::string>(values_, key);
    return v ? *v : def;
}

// Assignment replaces the stored type too: after SetInt on a key that held a string, GetString
// gives its default. The store counts as changed even when the value is the same.
void PreferenceStore::SetInt(const std::string& key, int v) {
    values_[key] = v;
    dirty_ = true;
}

void PreferenceStore::SetFloat(const std::string& key, float v) {
    values_[key] = v;
    dirty_ = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& v) {
    values_[key] = v;
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting a missing key changes nothing and so causes no write.
    if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    // Comes before the disabled check, so a store without changes reports success even when saving
    // is refused.
    if (path_.empty() || !dirty_) return true;
    // Starting from the disabled reason lets the condition below skip the write and the failure
    // path report that reason.
    std::string error = disabledWhy_;
    if (error.empty() && WriteFileAtomically(path_, EncodePrefs(values_), &error)) {
        dirty_ = false;
        saveError_.clear();
        return true;
    }
    // One line per new reason: a folder that stays read-only must not flood the log.
    if (error != saveError_) log::Error("preferences not saved, previous file kept: " + error);
    // Success clears this, so the same failure is logged again if it returns after a good save.
    saveError_ = error;
    return false;
}

std::string PreferenceStore::PrintText() const {
    std::string out;
    for (const auto& [key, value] : values_) {
        std::string text = PrefValueText(value);
        if (value.index() == 2) text = EscapePrefField(text);
        out += EscapePrefField(key) + "\t" + PrefTypeName(value) + "\t" + text + "\n";
    }
    return out;
}

}  // namespace rt
