/*
 * Fills the shape cache from one file and gives sprites their bodies from it. A failed load is
 * logged by the constructor, and fit() then stays quiet about the bodies it cannot find.
 */
#include "level/LevelShapes.h"

#include <stdexcept>

namespace brackenfold {

LevelShapes::LevelShapes(const Host& host) : log(host.log) {
    const std::string fileName = "Marrowkip.plist";
    loaded = load(host.assets.path(fileName));
    if (!loaded) log.warn("cannot read the shapes file " + fileName);
}

bool LevelShapes::load(const std::filesystem::path& file) {
    cache.removeAllShapes();
    try {
        return cache.addShapesWithFile(file);
    } catch (const std::out_of_range&) {
        return false;
    }
}

void LevelShapes::fit(const std::string& bodyName, Node& sprite) const {
    if (!cache.setBodyOnSprite(bodyName, sprite) && loaded) log.warn("the shapes file has no body " + bodyName);
}

} // namespace brackenfold
