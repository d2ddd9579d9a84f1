#pragma once

#include "engine/scene/Node.h"

namespace brackenfold {

class Sprite : public Node {
public:
    explicit Sprite(const Picture& picture) : shown(&picture) { size = picture.size; }

    /// Less than all of it makes the sprite a progress bar or ring.
    Reveal reveal;

    const Picture& picture() const { return *shown; }
    void setPicture(const Picture& picture) {
        shown = &picture;
        size = picture.size;
    }

    void draw(Canvas& canvas) const override { canvas.drawPicture(*shown, toCanvas(), opacity, reveal); }

private:
    const Picture* shown;
};

} // namespace brackenfold
