/*
 * Checks the physics world with balls and slabs whose resting places can be worked out by hand.
 * The fixture sets a ball on a floor under a gravity of 1000 downwards and counts the contacts
 * reported. The tests then change bodies, masks or parents, step some frames and compare positions
 * and velocities. Nodes and bodies are tied both ways: a body moves its node, and a node's place
 * and parents place its body.
 */
#include "support/EngineTest.h"

namespace brackenfold {
namespace {

class Physics : public EngineTest {
protected:
    PhysicsWorld& world = scene.createPhysicsWorld({0, -1000});
    int contacts = 0;
    // Its top lies at y 0, so the ball of radius 20 starts out just resting on it.
    Node& floor = addSlab({0, -10}, {2000, 20});
    Node& ball = addBall({0, 20});

    void SetUp() override {
        world.listen([this](const Contact&) {
            ++contacts;
            return true;
        });
    }

    Node& addSlab(Vec2 at, Vec2 size) {
        Node& node = root.add<Node>();
        node.position = at;
        node.body = Body::box(size);
        // Gravity and collisions do not move such a body, but a velocity of its own does.
        node.body->dynamic = false;
        return node;
    }

    Node& addBall(Vec2 at, Masks masks = {}, int group = 0) {
        Node& node = root.add<Node>();
        node.position = at;
        node.body = std::make_unique<Body>();
        node.body->addShape({.radius = 20, .material = {.restitution = 0}, .masks = masks, .group = group});
        // Without rotation the ball cannot roll, so friction has to carry it along with a moving
        // slab.
        node.body->canRotate = false;
        return node;
    }
};

TEST_F(Physics, MasksAndGroupsDecideWhatCollidesAndWhatIsReported) {
    // Colliding and reporting are decided apart: the second and fourth rows report without
    // colliding. A shared negative group prevents a collision that the masks allow, and a shared
    // positive one forces a collision that they forbid.
    const struct {
        Masks lower;
        int group;
        bool collides;
        int reports;
    } cases[] = {
        {{2, 3, 2}, 0, true, 1},   {{2, 1, 2}, 0, false, 1}, {{2, 2, 0}, 0, true, 0},
        {{2, 2, 2}, -1, false, 1}, {{4, 1, 2}, 1, true, 0},
    };
    floor.remove();
    ball.remove();
    for (const auto& each : cases) {
        contacts = 0;
        Node& lower = addBall({}, each.lower, each.group);
        lower.body->dynamic = false;
        Node& upper = addBall({0, 50}, {2, 2, 2}, each.group);
        step(60);
        // An upper ball that is stopped rests near y 40; one that is not falls about 500 in the
        // second and ends far below 0.
        EXPECT_EQ(upper.position.y > 0, each.collides) << &each - cases;
        EXPECT_EQ(contacts, each.reports) << &each - cases;
        lower.remove();
        upper.remove();
    }
}

TEST_F(Physics, ASlabMovesByItsVelocityAndCarriesWhatStandsOnIt) {
    floor.body->setVelocity({30, 0});
    step(120);
    EXPECT_THAT(floor.position, IsNear({60, -10}));
    // The slab goes 30 * 2 = 60, and the ball lags by about 2 while friction brings it up to
    // speed.
    EXPECT_THAT(ball.position, IsNear({58, 20}, 1));
}

TEST_F(Physics, ASpeedLimitKeepsTheDirectionAndNothingFastPassesAThinWall) {
    ball.body->feelsGravity = false;
    ball.body->speedLimit = 500;
    ball.body->setVelocity({3000, 4000});
    step();
    // The speed asked for is 5000, ten times the limit, so both parts shrink to a tenth.
    EXPECT_THAT(ball.body->velocity(), IsNear({300, 400}));

    addSlab({500, 100}, {10, 200});
    // About 167 a frame, far more than the wall's 10. The wall's near face is at x 495, which
    // stops the ball's centre at 475.
    ball.body->speedLimit = 10'000;
    ball.body->setVelocity({10'000, 0});
    step(30);
    EXPECT_NEAR(ball.position.x, 475, 0.1);
}

TEST_F(Physics, ABodyFollowsItsNodeThroughItsParents) {
    Node& parent = root.add<Node>();
    parent.position = {0, 400};
    parent.scale = {2, 2};
    parent.rotation = 90;
    // Upright beside its parent, so that it ends up flat, 200 wide, with its top at y 210.
    Node& shelf = parent.add<Node>();
    shelf.position = {100, 0};
    shelf.body = Body::box({10, 100});
    shelf.body->dynamic = false;
    // Over the shelf only if the parent's scale counts: unscaled, the shelf would reach just x 50.
    // Resting on it puts the centre at 210 + 20.
    ball.position = {90, 300};
    step(60);
    EXPECT_THAT(ball.position, IsNear({90, 230}, 0.1));
}

TEST_F(Physics, WhatAContactHandlerDoesSurvivesTheStep) {
    for (Node* node : {&floor, &ball}) node->body->setMasks({.contactTest = Masks::all});
    ball.position = {0, 30};
    // Added to the listener from SetUp, whose count still ends the loop below.
    world.listen([this](const Contact&) {
        ball.position = {500, 500};
        ball.body->setVelocity({7, 8});
        // Destroys a body of the very contact being reported, which the step has to outlive.
        floor.body.reset();
        return true;
    });
    while (contacts == 0) step();
    EXPECT_EQ(ball.position, (Vec2{500, 500}));
    EXPECT_EQ(ball.body->velocity(), (Vec2{7, 8}));
    // Two seconds of falling cover about 2000, and x 500 is still above where the floor was, so
    // only its removal lets the ball pass y 0.
    step(120);
    EXPECT_LT(ball.position.y, 0) << "the floor is gone";
}

} // namespace
} // namespace brackenfold
