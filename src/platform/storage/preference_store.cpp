#include "platform/storage/preference_store.h"

#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/pref_codec.h"

namespace rt {
namespace {

std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

template <class T>
const T* Find(const std::map<std::string, PreferenceStore::Value>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    std::string error;
    auto text = ReadWholeFile(path_, &error);
    if (!text && error.empty()) return;  // no file yet: a fresh install
    if (text && DecodePrefs(*text, &values_, &error)) return;

    values_.clear();
    std::string moveError;
    quarantined_ = MoveAside(path_, &moveError);
    if (!quarantined_.empty())
        log::Error("preferences " + path_ + " unreadable (" + error + "); moved aside as " +
                   quarantined_ + "; starting from defaults");
    else
        log::Error("preferences " + path_ + " unreadable (" + error + ") and could not be " +
                   "moved aside (" + moveError + "); starting from defaults");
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
    if (values_.erase(key)) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (path_.empty() || !dirty_) return true;
    std::string error;
    if (!WriteFileAtomically(path_, EncodePrefs(values_), &error)) {
        log::Error("preferences not saved, previous file kept: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

std::string PreferenceStore::PrintText() const {
    std::string out;
    for (const auto& [key, value] : values_) {
        out +=
            OneLine(key) + "\t" + PrefTypeName(value) + "\t" + OneLine(PrefValueText(value)) + "\n";
    }
    return out;
}

}  // namespace rt
