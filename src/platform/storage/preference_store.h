#pragma once
// Typed key-value store kept in the data folder. Reads of a missing key, or of a key stored
// with another type, give the caller's default. Save() writes the whole store atomically
// (temporary file, flush, rename), so a crash leaves either the old or the new file.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rt {

class PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // path: the store file. Loads it at once; a file that cannot be read is moved aside
    // (its new name goes to the log) and the store starts empty.
    explicit PreferenceStore(std::string path);
    PreferenceStore();  // in memory only (tests)

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // True when written (or nothing to write); false with a log line when the disk refused.
    bool Save();

    const std::map<std::string, Value>& all() const { return values_; }
    // Every key as `key<TAB>int|float|string<TAB>value` lines, sorted by key. Tabs, line ends
    // and backslashes inside keys and strings are shown as \t, \n, \r and \\ so that each
    // entry stays on one line.
    std::string PrintText() const;
    const std::string& path() const { return path_; }
    // Set when the file on disk was unreadable at load: where it was moved.
    const std::string& quarantinedAs() const { return quarantined_; }

  private:
    std::string path_;
    std::string quarantined_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace rt
