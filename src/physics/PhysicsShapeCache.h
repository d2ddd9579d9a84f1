#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brackenfold {

struct FixtureData {
    enum class Type { polygon, circle };

    Type type = Type::polygon;
    Material material;
    int tag = 0;
    int group = 0;
    Masks masks;
    Vec2 centre;
    double radius = 0;
    std::vector<std::vector<Vec2>> polygons;
};

struct BodyDef {
    Vec2 anchorPoint;
    std::vector<FixtureData> fixtures;
    bool isDynamic = false;
    bool affectedByGravity = false;
    bool allowsRotation = false;
    double linearDamping = 0;
    double angularDamping = 0;
    double velocityLimit = 0;
    double angularVelocityLimit = 0;
};

/// Named body definitions, read from shapes files.
class PhysicsShapeCache {
public:
    static PhysicsShapeCache& getInstance();

    /// Lengths in the file are divided by `scale`. A name that is already known keeps its first definition.
    ///
    /// Gives false for a file that is unreadable, of another format, or has an unknown type of fixture, and throws
    /// std::out_of_range where a required key is missing. The bodies read up to then stay.
    bool addShapesWithFile(const std::string& file, double scale = 1);
    /// Throws std::out_of_range for a file that was not loaded.
    void removeShapesWithFile(const std::string& file);
    void removeAllShapes();

    /// Tries the name without its last extension too. Null if neither is known.
    const BodyDef* getBodyDef(const std::string& name) const;
    std::unique_ptr<Body> createBodyWithName(const std::string& name) const;
    /// Also sets the anchor point. An unknown name gives false and leaves the sprite as it was.
    bool setBodyOnSprite(const std::string& name, Node& sprite) const;

private:
    std::map<std::string, std::shared_ptr<BodyDef>> byName;
    std::map<std::string, std::vector<std::shared_ptr<BodyDef>>> byFile;
};

} // namespace brackenfold
