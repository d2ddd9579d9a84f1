#pragma once

#include "app/sounds.h"
#include "engine/core/time.h"
#include "level/objectKinds.h"

namespace brackenfold {

/// The stems of the two characters' pictures and bodies.
constexpr const char* wren = "Cher_Ani";
constexpr const char* shadowWren = "Cher_Ani_Shadow";

/// Above the HUD and every hazard that does not ask for it too.
constexpr int front = 2;

struct DrawingOrder {
    int art = 0;
    int goal = 0;
    int character = 0;
    int backButton = 0;
};

constexpr DrawingOrder allInFront{front, front, front, front};

/// What differs between levels, their hazards aside. Places are design points, and angles degrees clockwise.
struct LevelSetup {
    int number = 0;
    /// Names both the picture and the body.
    const char* art = "";
    Vec2 start;
    Vec2 goal;

    /// Points a second, added in every frame of a run.
    double runPush = 20;
    /// Points a second.
    double speedLimit = 1000;
    /// Points a second, each second.
    double gravity = -1000;
    const char* character = wren;
    double startRotation = 0;
    double goalRotation = 0;
    double extraMass = 0;
    DrawingOrder z;

    /// Of hurdles, spinning hurdles and water. It matters only if something solid pushes one.
    Turning hazardTurning = Turning::locked;
    Turning goalTurning = Turning::locked;
    /// The banner overlay lets input in after one second whatever this says.
    Seconds touchDelay = 1s;
    const char* hazardSound = sounds::blast;

    // The quirks of one or two levels each.
    bool narrowBackButton = false;
    bool showsBodyOutlines = false;
    bool tapSoundOnRun = false;
    bool uprightOnWin = false;
    bool emptiesShapeCacheOnFailure = false;
};

} // namespace brackenfold
