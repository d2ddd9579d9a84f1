#pragma once

#include "engine/host.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace brackenfold {

/// A few named values in one text file, a "key=value" to a line. Whenever the program dies, the file holds all of the
/// last flush or all of the one before.
class SettingsStore {
public:
    using Value = std::variant<bool, int>;

    /// A damaged file is kept aside, and what can be read of it is used.
    SettingsStore(std::filesystem::path file, Log& log);

    bool contains(const std::string& key) const { return values.contains(key); }
    /// False for a key that was never written.
    bool boolean(const std::string& key) const { return integer(key) != 0; }
    /// 0 for a key that was never written.
    int integer(const std::string& key) const;
    const std::map<std::string, Value>& all() const { return values; }

    void set(const std::string& key, Value value) { values[key] = value; }
    /// A failure is only warned of: the old file stays whole, and the values live on in memory.
    void flush();

private:
    /// False if any of it is damaged.
    bool readFile();
    bool readLine(std::string_view line);
    void keepDamagedFile();

    std::filesystem::path file;
    Log& log;
    std::map<std::string, Value> values;
};

} // namespace brackenfold
