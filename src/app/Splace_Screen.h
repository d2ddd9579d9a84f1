#pragma once

#include "app/Screen.h"

namespace brackenfold {

/// The logo, for four seconds. It takes no input.
class Splace_Screen final : public Screen {
public:
    explicit Splace_Screen(Stage stage);

private:
    void init() override { showTime.once(4s); }
    void Goto_MainScreen();

    Timer showTime = timer([this] { Goto_MainScreen(); });
};

} // namespace brackenfold
