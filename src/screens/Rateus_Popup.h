#pragma once

#include "app/Screen.h"

namespace brackenfold {

/// A shell whose picture has no name yet. No screen opens it.
class Rateus_Popup final : public Screen {
public:
    explicit Rateus_Popup(Stage stage) : Screen(stage, "Rateus_Popup", Overlay::none) { addCentred(""); }
};

} // namespace brackenfold
