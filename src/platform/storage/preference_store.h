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
    // ReadOnly looks without touching anything on disk: nothing is moved aside or removed,
    // and Save() refuses.
    enum class Access { ReadWrite, ReadOnly };

    // path: the store file. Loads it at once and removes temporaries of killed saves. A file
    // that cannot be read is moved aside (its new name goes to the log and quarantinedAs())
    // and the store starts empty; a file of a newer format is left alone, the store starts
    // empty and never saves over it.
    explicit PreferenceStore(std::string path, Access access = Access::ReadWrite);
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
    // True when written (or nothing to write); false with a log line and saveError() when the
    // disk refused. The changes stay pending, so the next Save() tries again.
    bool Save();
    // Why the last save failed; "" once one succeeds.
    const std::string& saveError() const { return saveError_; }
    // Changes not on disk yet.
    bool unsaved() const { return dirty_; }
    // Saving is refused from the start: a read-only view, a store of a newer format, or one
    // the caller keeps from saving (another game holds the folder).
    bool savingDisabled() const { return !disabledWhy_.empty(); }
    const std::string& savingDisabledWhy() const { return disabledWhy_; }
    void DisableSaving(const std::string& why) { disabledWhy_ = why; }

    const std::map<std::string, Value>& all() const { return values_; }
    // Every key as `key<TAB>int|float|string<TAB>value` lines, sorted by key. Keys and strings
    // are percent-escaped as in the store file, so that each entry stays on one line with
    // exactly three fields.
    std::string PrintText() const;
    const std::string& path() const { return path_; }
    // Why the file on disk could not be used at load; "" when it could (or there was none).
    const std::string& loadError() const { return loadError_; }
    // Set when the file on disk was unreadable at load: where it was moved.
    const std::string& quarantinedAs() const { return quarantined_; }
    // True the first time it is asked after a load that found the file unusable, so the
    // player is told once.
    bool TakeLoadNotice() {
        const bool tell = !loadError_.empty() && !loadNoticeTaken_;
        loadNoticeTaken_ = true;
        return tell;
    }

  private:
    void Load(Access access);
    std::string path_;
    std::string quarantined_;
    std::string loadError_;
    std::string saveError_;
    std::string disabledWhy_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool loadNoticeTaken_ = false;
};

}  // namespace rt
