#pragma once

#include "engine/widgets/Button.h"

namespace brackenfold {

/// While it is shown, its items keep the touches that fall on them from everything beneath.
class ImageMenu : public Node {
public:
    Button& addItem(const Picture& picture) {
        auto& item = add<Button>(picture);
        item.claim = Claim::sole;
        return item;
    }
};

} // namespace brackenfold
