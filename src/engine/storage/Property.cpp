/*
 * Turns an XML property list into a tree of values and answers typed questions about it. Loading
 * keeps single values as raw text, and the conversion to a number or a point happens anew at each
 * question. So a garbled value does not fail the load but reads as zero later, while a wrong
 * container or a missing key throws.
 */
#include "engine/storage/Property.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace brackenfold {
namespace {

/// Deeper than any real file, and shallow enough for the stack.
constexpr int deepestNesting = 32;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text that is all blanks the search gives npos, which the minimum turns into the full
    // length. In the next line npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    // from_chars also accepts "inf" and "nan"; both fail this comparison, just as "12px" fails the
    // test for a whole match.
    return whole && std::abs(number) <= std::numeric_limits<float>::max() ? std::optional(number) : std::nullopt;
}

Property convert(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (depth > deepestNesting) return {};
    if (kind == "true") return Property("1");
    if (kind == "false") return Property("0");
    if (kind == "array") {
        Property::Array items;
        for (const pugi::xml_node item : element.children()) items.push_back(convert(item, depth + 1));
        return Property(std::move(items));
    }
    if (kind == "dict") {
        Property::Dictionary entries;
        for (const pugi::xml_node key : element.children("key")) {
            // pugixml gives a null node after the last sibling, so a key without a value at the
            // end gets an empty text.
            entries.emplace_back(key.child_value(), convert(key.next_sibling(), depth + 1));
        }
        return Property(std::move(entries));
    }
    return Property(element.child_value());
}

} // namespace

const Property::Array& Property::array() const {
    if (const auto* items = std::get_if<Array>(&value)) return *items;
    throw std::out_of_range("the property is not an array");
}

const Property::Dictionary& Property::dictionary() const {
    if (const auto* entries = std::get_if<Dictionary>(&value)) return *entries;
    throw std::out_of_range("the property is not a dictionary");
}

const Property& Property::at(std::string_view key) const {
    if (const Property* found = find(key)) return *found;
    throw std::out_of_range("no property " + std::string(key));
}

const Property* Property::find(std::string_view key) const {
    if (!std::holds_alternative<Dictionary>(value)) return nullptr;
    for (const auto& [name, property] : dictionary()) {
        // Of duplicate keys, the first in the file wins.
        if (name == key) return &property;
    }
    return nullptr;
}

const std::string& Property::text() const {
    static const std::string none;
    const auto* held = std::get_if<std::string>(&value);
    return held ? *held : none;
}

double Property::number() const { return parseNumber(text()).value_or(0); }

int Property::integer() const {
    const double whole = number();
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<std::uint32_t>::max();
    // 4294967295 goes through 64 bits and becomes -1; a direct cast to int would be undefined
    // there. A fraction is cut off, so 2.9 gives 2.
    return fits ? static_cast<int>(static_cast<std::int64_t>(whole)) : 0;
}

Vec2 Property::point() const {
    const std::string_view form = trimmed(text());
    const auto comma = form.find(',');
    if (!form.starts_with('{') || !form.ends_with('}') || comma == std::string_view::npos) return {};
    const auto x = parseNumber(form.substr(1, comma - 1));
    // "{3, 4}" has six characters and its comma at 2, so this takes two characters, " 4", and
    // parseNumber() trims the blank. One bad half makes the whole point zero.
    const auto y = parseNumber(form.substr(comma + 1, form.size() - comma - 2));
    return x && y ? Vec2{*x, *y} : Vec2{};
}

Property readPropertyList(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) return {};
    return convert(document.child("plist").first_child(), 0);
}

} // namespace brackenfold
