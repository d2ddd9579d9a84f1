#pragma once

#include "engine/core/geometry.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace brackenfold {

/// One value of a property list. Asking for a missing key, or for the contents of something that is not a container
/// of that kind, throws std::out_of_range. Single values convert to whatever is asked for, or give zero.
class Property {
public:
    using Array = std::vector<Property>;
    /// In the file's order.
    using Dictionary = std::vector<std::pair<std::string, Property>>;
    using Value = std::variant<std::string, Array, Dictionary>;

    Property() = default;
    explicit Property(Value value) : value(std::move(value)) {}

    const Array& array() const;
    const Dictionary& dictionary() const;
    const Property& at(std::string_view key) const;
    /// Null if this is no dictionary or lacks the key.
    const Property* find(std::string_view key) const;

    const std::string& text() const;
    /// Always within the range of a float, so that sums and products of a few stay finite.
    double number() const;
    /// Masks above the signed range wrap into it.
    int integer() const;
    bool boolean() const { return number() != 0; }
    /// From the form "{x,y}".
    Vec2 point() const;

private:
    Value value;
};

/// Reads the XML form. A missing or malformed file gives a value that holds nothing.
Property readPropertyList(const std::filesystem::path& file);

} // namespace brackenfold
