#include "levels/mechanics/MovingTiles.h"

namespace brackenfold {

void MovingTiles::add(const Tile& tile) {
    Sprite& sprite = level.addSprite(tile.picture, {.at = tile.at, .z = front});
    sprite.body = Body::box(sprite.size);
    sprite.body->feelsGravity = false;
    sprite.body->dynamic = false;
    sprite.body->speedLimit = tile.speedLimit;
    tiles.push_back({sprite.body.get(), tile.speed});
}

void MovingTiles::drive() {
    const double direction = sinceStart < leg ? 1 : -1;
    // The old direction adds one point a second, so a tile of speed 30 drifts at 31. The gaps are tuned to that.
    for (const Drifting& tile : tiles)
        tile.body->setVelocity(tile.body->velocity().normalised() + tile.speed * direction);
}

} // namespace brackenfold
