/*
 * Shape files are written to a temporary folder, read by the cache and then checked as bodies on
 * nodes or as definitions. One good file with a circle and a polygon serves all tests, and faults
 * are made by replacing a piece of its text. The cache remembers which file a definition came
 * from, so names, files and failed reads have to be kept apart when something is removed.
 */
#include "physics/PhysicsShapeCache.h"

#include "driver/TemporaryFolder.h"
#include "support/common.h"

namespace brackenfold {
namespace {

// Builds the entry for one body, with its fixture's own shape passed in as text. Whole numbers
// appear both as integer and as real, so the reader has to take either. The category mask
// 4294967295 is 2^32 - 1, all 32 bits set.
std::string body(const std::string& name, const std::string& shape) {
    return "<key>" + name + R"(</key><dict>
        <key>anchorpoint</key><string>{ 0.5, 0.25 }</string>
        <key>is_dynamic</key><true/> <key>affected_by_gravity</key><false/> <key>allows_rotation</key><false/>
        <key>linear_damping</key><real>0.5</real> <key>angular_damping</key><integer>0</integer>
        <key>velocity_limit</key><integer>90</integer> <key>angular_velocity_limit</key><real>0</real>
        <key>fixtures</key><array><dict>
          <key>density</key><integer>2</integer> <key>restitution</key><real>0</real> <key>friction</key><real>0.7</real>
          <key>tag</key><integer>5</integer> <key>group</key><integer>-1</integer>
          <key>category_mask</key><integer>4294967295</integer> <key>collision_mask</key><real>3.0</real>
          <key>contact_test_mask</key><integer>2</integer>)" +
           shape + "</dict></array></dict>";
}

// The order matters: ball comes before wedge, so a fault in the wedge is met when the ball has
// already been read. The corner "nonsense" is there on purpose and is read as {0, 0}.
const std::string goodFile =
    "<plist><dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict><key>bodies</key><dict>" +
    body("ball", R"(<key>fixture_type</key><string>CIRCLE</string><key>circle</key>
        <dict><key>radius</key><integer>10</integer><key>position</key><string>{4,6}</string></dict>)") +
    body("wedge", R"(<key>fixture_type</key><string>POLYGON</string><key>polygons</key>
        <array><array><string>{8,0}</string><string>{0,8}</string><string>nonsense</string></array></array>)") +
    "</dict></dict></plist>";

class ShapeCache : public Test {
protected:
    // The folder is declared first because the path in file is built from it.
    TemporaryFolder folder;
    const std::string file = folder.path / "shapes.plist";
    PhysicsShapeCache cache;

    void SetUp() override { writeFile(file, goodFile); }
};

TEST_F(ShapeCache, FitsScaledBodiesByNameOrByPictureName) {
    // A scale of 2 halves all lengths: radius 10 becomes 5 and the offset {4, 6} becomes {2, 3}.
    ASSERT_TRUE(cache.addShapesWithFile(file, 2));
    Node sprite;
    ASSERT_TRUE(cache.setBodyOnSprite("ball.png", sprite));
    EXPECT_FALSE(cache.setBodyOnSprite("ball.old.png", sprite));

    EXPECT_EQ(sprite.anchor, (Vec2{0.5, 0.25}));
    EXPECT_EQ(sprite.body->speedLimit, 90);
    const Shape& circle = sprite.body->shapes().at(0);
    EXPECT_EQ(circle.radius, 5);
    EXPECT_EQ(circle.offset, (Vec2{2, 3}));
    EXPECT_THAT(circle.masks, FieldsAre(Masks::all, 3, 2));

    const auto wedge = cache.createBodyWithName("wedge");
    EXPECT_THAT(wedge->shapes().at(0).corners, ElementsAre(Vec2{4, 0}, Vec2{0, 4}, Vec2{0, 0}));
    // The scaled triangle has an area of 4 * 4 / 2 = 8, and the density is 2.
    EXPECT_EQ(wedge->mass, 16);
}

TEST_F(ShapeCache, ABadFileIsRefusedOrThrowsAndKeepsWhatWasReadBefore) {
    // In each row the first place where good occurs is replaced by bad. A file that is empty, cut
    // off or of another format is refused with false, as is an unknown fixture type, while a
    // missing key or an entry of the wrong kind under bodies throws. keepsFirstBody is true where
    // the fault lies in the wedge, after the ball was stored.
    const struct {
        std::string good;
        std::string bad;
        bool throws;
        bool keepsFirstBody;
    } cases[] = {
        {goodFile, "", false, false},        {"</plist>", "", false, false},
        {"metadata", "other", false, false}, {"<integer>1</integer>", "<integer>2</integer>", false, false},
        {"bodies", "other", true, false},    {"POLYGON", "BOX", false, true},
        {"polygons", "other", true, true},   {"<array><array>", "<array><true/><array>", true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.good + " -> " + each.bad);
        writeFile(file, std::string(goodFile).replace(goodFile.find(each.good), each.good.size(), each.bad));
        // Without this a ball left by an earlier row would hide that the present one stored none.
        cache.removeAllShapes();
        if (each.throws) {
            EXPECT_THROW(cache.addShapesWithFile(file), std::out_of_range);
        } else {
            EXPECT_FALSE(cache.addShapesWithFile(file));
        }
        EXPECT_EQ(cache.getBodyDef("ball") != nullptr, each.keepsFirstBody);
        // A file that failed does not count as loaded, even if its first body was kept, so it
        // cannot be removed by name.
        EXPECT_THROW(cache.removeShapesWithFile(file), std::out_of_range);
    }
}

TEST_F(ShapeCache, ANameKeepsItsFirstDefinitionUntilThatFileIsRemoved) {
    const std::string second = folder.path / "second.plist";
    writeFile(second, goodFile);
    cache.addShapesWithFile(file);
    cache.addShapesWithFile(second, 2);
    // Both files define ball, but the definition in use came from the first, so removing the
    // second must leave it alone.
    cache.removeShapesWithFile(second);
    EXPECT_EQ(cache.getBodyDef("ball")->fixtures.at(0).radius, 10);
    cache.removeShapesWithFile(file);
    EXPECT_EQ(cache.getBodyDef("ball"), nullptr);
}

} // namespace
} // namespace brackenfold
