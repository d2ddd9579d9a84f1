/*
 * Holds the settings in a sorted map, filled from the file on construction and written out as a
 * whole by flush(). Until then, setting a value changes memory alone. Reading checks the format
 * line by line; if anything is off, the damaged file is kept aside before the readable lines
 * replace it.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/storage/replaceFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace brackenfold {
namespace {

namespace fs = std::filesystem;

constexpr std::streamsize longestFile = 65'536;

bool isKey(std::string_view text) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), isKeyCharacter);
}

} // namespace

SettingsStore::SettingsStore(fs::path file, Log& log) : file(std::move(file)), log(log) {
    std::error_code ignored;
    if (fs::exists(this->file, ignored) && !readFile()) keepDamagedFile();
}

int SettingsStore::integer(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0 : std::visit([](auto value) { return int{value}; }, found->second);
}

void SettingsStore::flush() {
    std::ostringstream text;
    // Without this, true would be written as 1 and come back as an int instead of a bool.
    text << std::boolalpha;
    for (const auto& entry : values) {
        std::visit([&](auto value) { text << entry.first << '=' << value << '\n'; }, entry.second);
    }
    try {
        replaceFile(file, text.str());
    } catch (const std::system_error& error) {
        log.warn("cannot save to " + file.string() + ": " + error.code().message());
    }
}

bool SettingsStore::readFile() {
    std::string text(longestFile, '\0');
    std::ifstream stream(file, std::ios::binary);
    text.resize(static_cast<std::size_t>(stream.read(text.data(), longestFile).gcount()));

    // A file of 65,536 bytes or more fills the buffer without reaching its end, so it counts as
    // damaged, and so does one that is empty or does not open.
    bool whole = !text.empty() && stream.eof();
    std::string_view rest = text;
    // A last line without its end may have lost digits, so it is not trusted.
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        // readLine() stands first so that it runs, and stores its value, even after an earlier
        // line has failed.
        whole = readLine(rest.substr(0, end)) && whole;
        rest.remove_prefix(end + 1);
    }
    return whole && rest.empty();
}

bool SettingsStore::readLine(std::string_view line) {
    const auto equals = line.find('=');
    const std::string key(line.substr(0, equals));
    if (equals == std::string_view::npos || !isKey(key)) return false;

    const std::string_view value = line.substr(equals + 1);
    if (value == "true" || value == "false") {
        set(key, value == "true");
        return true;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Refuses "12x", a trailing carriage return and numbers beyond the range of int.
    if (error != std::errc{} || end != value.data() + value.size()) return false;
    set(key, number);
    return true;
}

void SettingsStore::keepDamagedFile() {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);

    // A copy leaves no moment without a file; one that cannot even be read can still be moved.
    if (!fs::copy_file(file, aside, error)) fs::rename(file, aside, error);
    // The error is that of the last attempt: a rename that succeeds clears the one left by the
    // copy.
    const std::string kept = error ? "cannot be kept aside" : "is kept as " + aside.string();
    log.warn(file.string() + " is damaged and " + kept + "; using what can be read of it");
    // The file is overwritten only once its old contents are kept. With no values, flush() would
    // write an empty file, which readFile() counts as damaged.
    if (!error && !values.empty()) flush();
}

} // namespace brackenfold
