#pragma once

#include <memory>

namespace brackenfold {

template <auto destroy> struct Deleter {
    void operator()(auto* handle) const { destroy(handle); }
};

/// A C library's handle, together with the function that frees it.
template <class T, auto destroy> using Owned = std::unique_ptr<T, Deleter<destroy>>;

} // namespace brackenfold
