/*
 * Turns SDL mouse, finger, key and focus events into the game's input events. A press gives its
 * source, a device and finger pair, a number that it keeps until it is lifted. Moves and lifts of
 * a source that is not down are dropped, so a hovering mouse sends nothing.
 */
#include "desktop/InputTranslator.h"

#include "app/Layout.h"

#include <utility>

namespace brackenfold {
namespace {

using enum InputEvent::Kind;

constexpr std::pair<SDL_TouchID, SDL_FingerID> mouse{SDL_MOUSE_TOUCHID, 0};
/// A finger lifted here stops a run and presses no button.
constexpr Vec2 offTheCanvas{-1000, -1000};

} // namespace

std::vector<InputEvent> InputTranslator::translate(const SDL_Event& event, Vec2 windowSize) {
    const auto byMouse = [&](InputEvent::Kind kind, const auto& report) -> std::vector<InputEvent> {
        // SDL can mimic a mouse from touches and touches from a mouse. These copies are dropped
        // here and in byFinger, so one contact counts once.
        if (report.which == SDL_TOUCH_MOUSEID) return {};
        return touch(kind, mouse, {report.x / windowSize.x, report.y / windowSize.y});
    };
    const auto byFinger = [&](InputEvent::Kind kind) -> std::vector<InputEvent> {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
        return touch(kind, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return byMouse(event.type == SDL_MOUSEBUTTONDOWN ? press : lift, event.button);
    case SDL_MOUSEMOTION: return byMouse(move, event.motion);
    case SDL_FINGERDOWN: return byFinger(press);
    case SDL_FINGERMOTION: return byFinger(move);
    case SDL_FINGERUP: return byFinger(lift);
    case SDL_KEYUP:
        if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return {};
        return {{.kind = backKey}};
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
        // The real release may go to another window, which would leave the finger down.
        return liftAll();
    default: return {};
    }
}

std::vector<InputEvent> InputTranslator::touch(InputEvent::Kind kind, Source source, Vec2 share) {
    // A source that is already down keeps its number; the counter still advances, so numbers can
    // have gaps.
    if (kind == press) fingersDown.try_emplace(source, nextFinger++);
    const auto down = fingersDown.find(source);
    if (down == fingersDown.end()) return {};

    // SDL measures down from the top and the canvas up from the bottom: a share of (0.25, 0.25)
    // becomes (256, 576).
    const InputEvent event{kind, {down->second, Vec2{share.x, 1 - share.y} * designSize}};
    if (kind == lift) fingersDown.erase(down);
    return {event};
}

std::vector<InputEvent> InputTranslator::liftAll() {
    std::vector<InputEvent> lifts;
    // Empties the map as well, so a real lift that arrives later is ignored.
    for (const auto& [source, finger] : std::exchange(fingersDown, {})) lifts.push_back({lift, {finger, offTheCanvas}});
    return lifts;
}

} // namespace brackenfold
