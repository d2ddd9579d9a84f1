#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace brackenfold {

/// One line of text, centred on its position.
class Label : public Node {
public:
    Label(std::string text, TextStyle style) : text(std::move(text)), style(std::move(style)) {}

    std::string text;
    TextStyle style;

    void draw(Canvas& canvas) const override { canvas.drawText(text, style, toCanvas(), opacity); }
};

} // namespace brackenfold
