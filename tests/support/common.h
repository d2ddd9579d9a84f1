/*
 * Gives the tests GoogleTest's names, readable output and tolerant comparison for Vec2, and
 * whole-file reading and writing.
 */
#pragma once

#include "engine/core/geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brackenfold {

using namespace ::testing;

inline std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

inline Matcher<Vec2> IsNear(Vec2 expected, double tolerance = 1e-6) {
    // Each coordinate is compared by itself, so a diagonal distance may slightly exceed the
    // tolerance.
    return AllOf(Field("x", &Vec2::x, DoubleNear(expected.x, tolerance)),
                 Field("y", &Vec2::y, DoubleNear(expected.y, tolerance)));
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream contents;
    // A file that cannot be opened gives an empty string, not an error.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// Replaces a link instead of writing through it.
inline void writeFile(const std::filesystem::path& file, const std::string& contents) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << contents;
}

} // namespace brackenfold
