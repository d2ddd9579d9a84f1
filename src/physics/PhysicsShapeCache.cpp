/*
 * Reads body definitions from a property list and builds a new Body from one whenever a caller
 * asks by name. Loading checks the format, then reads each body with its fixtures and files the
 * definition in two maps, one by body name and one by file. The maps share ownership, so a
 * definition lives until both have let go of it. A file must be loaded before its bodies are asked
 * for; an unknown name gives null or false.
 */
#include "physics/PhysicsShapeCache.h"

#include "engine/storage/Property.h"

namespace brackenfold {
namespace {

constexpr int knownFormat = 1;

bool hasKnownFormat(const Property& file) {
    const Property* metadata = file.find("metadata");
    // A missing metadata or format entry counts as an unknown format.
    const Property* format = metadata ? metadata->find("format") : nullptr;
    return format && format->integer() == knownFormat;
}

/// False for an unknown type.
bool readFixture(const Property& source, double scale, FixtureData& fixture) {
    // Material, tag, group and masks are taken as they stand; the lengths further down are divided
    // by the scale.
    fixture.material = {.density = source.at("density").number(),
                        .restitution = source.at("restitution").number(),
                        .friction = source.at("friction").number()};
    fixture.tag = source.at("tag").integer();
    fixture.group = source.at("group").integer();
    fixture.masks = {.category = source.at("category_mask").integer(),
                     .collision = source.at("collision_mask").integer(),
                     .contactTest = source.at("contact_test_mask").integer()};

    const std::string& type = source.at("fixture_type").text();
    if (type == "POLYGON") {
        for (const Property& polygon : source.at("polygons").array()) {
            // A fixture may hold several polygons, and each becomes a shape of its own in
            // addShapes.
            auto& corners = fixture.polygons.emplace_back();
            // With a scale of 2, a corner at {100, 50} becomes {50, 25}.
            for (const Property& corner : polygon.array()) corners.push_back(corner.point() / scale);
        }
        return true;
    }
    if (type == "CIRCLE") {
        fixture.type = FixtureData::Type::circle;
        fixture.radius = source.at("circle").at("radius").number() / scale;
        fixture.centre = source.at("circle").at("position").point() / scale;
        return true;
    }
    return false;
}

bool readBody(const Property& source, double scale, BodyDef& body) {
    body.anchorPoint = source.at("anchorpoint").point();
    body.isDynamic = source.at("is_dynamic").boolean();
    body.affectedByGravity = source.at("affected_by_gravity").boolean();
    body.allowsRotation = source.at("allows_rotation").boolean();
    body.linearDamping = source.at("linear_damping").number();
    body.angularDamping = source.at("angular_damping").number();
    body.velocityLimit = source.at("velocity_limit").number();
    body.angularVelocityLimit = source.at("angular_velocity_limit").number();
    for (const Property& fixture : source.at("fixtures").array()) {
        // One fixture of unknown type fails the body, and with it the whole load.
        if (!readFixture(fixture, scale, body.fixtures.emplace_back())) return false;
    }
    return true;
}

void setBodyProperties(Body& body, const BodyDef& definition) {
    body.feelsGravity = definition.affectedByGravity;
    body.dynamic = definition.isDynamic;
    body.canRotate = definition.allowsRotation;
    body.linearDamping = definition.linearDamping;
    body.angularDamping = definition.angularDamping;
    body.speedLimit = definition.velocityLimit;
    body.angularSpeedLimit = definition.angularVelocityLimit;
}

void setShapeProperties(Shape& shape, const FixtureData& fixture) {
    shape.offset = fixture.centre;
    shape.material = fixture.material;
    shape.group = fixture.group;
    shape.masks = fixture.masks;
    shape.tag = fixture.tag;
}

void addShapes(Body& body, const FixtureData& fixture) {
    const auto add = [&](Shape shape) {
        setShapeProperties(shape, fixture);
        body.addShape(std::move(shape));
    };
    // A circle fixture is read without polygons, so the loop below adds nothing to it.
    if (fixture.type == FixtureData::Type::circle) add({.radius = fixture.radius});
    for (const auto& corners : fixture.polygons) {
        // Fewer than three corners enclose no area, so such a polygon is skipped.
        if (corners.size() >= 3) add({.corners = corners});
    }
}

} // namespace

PhysicsShapeCache& PhysicsShapeCache::getInstance() {
    static PhysicsShapeCache instance;
    return instance;
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& file, double scale) {
    const Property contents = readPropertyList(file);
    // Returns before either map is touched.
    if (!hasKnownFormat(contents)) return false;

    std::vector<std::shared_ptr<BodyDef>> definitions;
    for (const auto& [name, source] : contents.at("bodies").dictionary()) {
        const auto& definition = definitions.emplace_back(std::make_shared<BodyDef>());
        // The first body of a name wins: a later duplicate, even from another file, goes into its
        // file's list but is not found by name.
        byName.try_emplace(name, definition);
        if (!readBody(source, scale, *definition)) return false;
    }
    byFile[file] = std::move(definitions);
    return true;
}

void PhysicsShapeCache::removeShapesWithFile(const std::string& file) {
    // Throws for a file that is not loaded.
    for (const auto& definition : byFile.at(file)) {
        // Compares definitions, not names, so a body of the same name from another file stays.
        std::erase_if(byName, [&](const auto& entry) { return entry.second == definition; });
    }
    byFile.erase(file);
}

void PhysicsShapeCache::removeAllShapes() {
    byName.clear();
    byFile.clear();
}

const BodyDef* PhysicsShapeCache::getBodyDef(const std::string& name) const {
    auto found = byName.find(name);
    // Retries without the extension, so Crate.png finds Crate; with no dot, rfind gives npos and
    // the whole name is looked up again.
    if (found == byName.end()) found = byName.find(name.substr(0, name.rfind('.')));
    // The cache keeps ownership, so the pointer is good until the definition is removed.
    return found == byName.end() ? nullptr : found->second.get();
}

std::unique_ptr<Body> PhysicsShapeCache::createBodyWithName(const std::string& name) const {
    const BodyDef* definition = getBodyDef(name);
    if (!definition) return nullptr;

    auto body = std::make_unique<Body>();
    setBodyProperties(*body, *definition);
    for (const FixtureData& fixture : definition->fixtures) addShapes(*body, fixture);
    return body;
}

bool PhysicsShapeCache::setBodyOnSprite(const std::string& name, Node& sprite) const {
    auto body = createBodyWithName(name);
    // An unknown name leaves the sprite's body and anchor as they were.
    if (!body) return false;
    sprite.body = std::move(body);
    // Not null here, because the body was just built from this same definition.
    sprite.anchor = getBodyDef(name)->anchorPoint;
    return true;
}

} // namespace brackenfold
