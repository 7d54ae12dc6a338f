// Interim store used until the storage module lands: one "type<TAB>key<TAB>value" line per
// entry, with backslash escapes, written through a temporary file and a rename.
#include "platform/storage/preference_store.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/log.h"

namespace rt {

namespace {
std::string Escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '\\')
            o += "\\\\";
        else if (c == '\t')
            o += "\\t";
        else if (c == '\n')
            o += "\\n";
        else
            o += c;
    }
    return o;
}
std::string Unescape(const std::string& s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            o += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        } else {
            o += s[i];
        }
    }
    return o;
}
bool ParseLine(const std::string& line, std::string& key, PreferenceStore::Value& v) {
    size_t a = line.find('\t');
    if (a == std::string::npos) return false;
    size_t b = line.find('\t', a + 1);
    if (b == std::string::npos) return false;
    std::string type = line.substr(0, a), value = line.substr(b + 1);
    key = Unescape(line.substr(a + 1, b - a - 1));
    try {
        size_t used = 0;
        if (type == "i") {
            v = std::stoi(value, &used);
        } else if (type == "f") {
            v = std::stof(value, &used);
        } else if (type == "s") {
            v = Unescape(value);
            return true;
        } else {
            return false;
        }
        return used == value.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_);
    if (!in) return;
    std::string line;
    bool ok = true;
    while (std::getline(in, line)) {
        std::string key;
        Value v;
        if (!ParseLine(line, key, v)) {
            ok = false;
            break;
        }
        values_[key] = v;
    }
    if (ok) return;
    in.close();
    values_.clear();
    quarantined_ = path_ + ".unreadable";
    std::error_code ec;
    std::filesystem::rename(path_, quarantined_, ec);
    log::Warning("preferences: unreadable store moved to " + quarantined_);
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* p = std::get_if<int>(&it->second)) return *p;
    return def;
}
float PreferenceStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* p = std::get_if<float>(&it->second)) return *p;
    return def;
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* p = std::get_if<std::string>(&it->second)) return *p;
    return def;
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
    std::string tmp = path_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (auto& [k, v] : values_) {
            if (auto* i = std::get_if<int>(&v))
                out << "i\t" << Escape(k) << '\t' << *i << '\n';
            else if (auto* f = std::get_if<float>(&v)) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.9g", double(*f));
                out << "f\t" << Escape(k) << '\t' << buf << '\n';
            } else
                out << "s\t" << Escape(k) << '\t' << Escape(std::get<std::string>(v)) << '\n';
        }
        out.flush();
        if (!out) {
            log::Error("preferences: cannot write " + tmp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path_, ec);
    if (ec) {
        log::Error("preferences: cannot replace " + path_ + ": " + ec.message());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace rt
