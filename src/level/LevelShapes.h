#pragma once

#include "engine/host.h"
#include "physics/PhysicsShapeCache.h"

namespace brackenfold {

/// A level's use of the shape cache, which it loads afresh. A broken shapes file only leaves sprites without bodies.
class LevelShapes {
public:
    explicit LevelShapes(const Host& host);

    void fit(const std::string& bodyName, Node& sprite) const;
    void forgetAll() {
        cache.removeAllShapes();
        loaded = false;
    }

private:
    bool load(const std::filesystem::path& file);

    Log& log;
    PhysicsShapeCache& cache = PhysicsShapeCache::getInstance();
    bool loaded = false;
};

} // namespace brackenfold
