#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brackenfold {

/// Reaches the Java side of a phone app.
class JavaBridge {
public:
    /// Gives the method's text, or an empty one if it returns nothing. It releases whatever it borrowed from Java.
    using StaticMethod = std::function<std::string(const std::vector<std::string>& arguments)>;

    virtual ~JavaBridge() = default;

    /// Empty if the class has no such method.
    virtual StaticMethod find(const std::string& classPath, const std::string& name, const std::string& signature) = 0;
};

} // namespace brackenfold
