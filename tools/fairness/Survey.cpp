/*
 * Lets an Explorer play a level many times and gathers what an Observer sees in those plays. The
 * Observer hooks into an attempt before its first frame, notes the character's contacts, and after
 * each frame works out hazards, killers and misplaced characters. All observers write to one
 * Survey, but each keeps its own fault, which is added with the full list of events once its play
 * is over.
 */
#include "fairness/Survey.h"

#include <algorithm>

namespace brackenfold {
namespace {

/// If five minutes of random touches decide nothing, nothing will.
constexpr int framesToGetOut = 300 * framesPerSecond;

/// Empty for anything that is no hazard.
std::string hazardKind(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return "";
    const std::string& name = sprite->picture().name;
    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    // Drops the part after the last underscore, so that Laser_1 and Laser_2 would be one kind. A
    // name without an underscore stays whole, as rfind then gives npos.
    if (has("Laser") || has("Water")) return name.substr(0, name.rfind('_'));
    // A pendulum's arm and blade are one hazard.
    if (has("Hardles_15")) return "Hardles_15";
    return has("Hardles") ? name : "";
}

// A point inside lies on the same side of every edge, so the count ends at zero or at the number
// of corners, whichever way round they run. For a square, 3 of 4 means outside. There must be at
// least one corner, since back() is read first.
bool isInside(const std::vector<Vec2>& convex, Vec2 point) {
    std::size_t toTheLeft = 0;
    Vec2 previous = convex.back();
    for (const Vec2 corner : convex) {
        if (Transform{corner - previous, point - previous}.determinant() > 0) ++toTheLeft;
        previous = corner;
    }
    return toTheLeft == 0 || toTheLeft == convex.size();
}

/// Watches one attempt.
class Observer {
public:
    // Both callbacks hold this, so the observer must stay at one address and outlive the attempt's
    // last frame.
    Observer(Attempt& attempt, Survey& survey) : attempt(attempt), survey(survey) {
        attempt.watcher = [this] { afterFrame(); };
        attempt.level.world.listen([this](const Contact& contact) {
            noteContact(contact);
            return true;
        });
    }

    std::string fault;

    void noteFault(const std::string& what) {
        // Keeps only the first fault of a play, as a bad place could otherwise be noted frame
        // after frame.
        if (!fault.empty()) return;
        fault = what + " at (" + std::to_string(std::lround(attempt.place().x)) + ", " +
                std::to_string(std::lround(attempt.place().y)) + ") in frame " + std::to_string(attempt.frame());
    }

private:
    void noteContact(const Contact& contact) {
        const Node* const wren = attempt.level.character.isInTransit() ? nullptr : &attempt.level.character.sprite();
        const Node& other = &contact.first == wren ? contact.second : contact.first;
        if ((&contact.first == wren || &contact.second == wren) && touched.empty()) touched = hazardKind(other);
    }

    void afterFrame() {
        constexpr int censusEvery = 10;
        if (attempt.frame() % censusEvery == 0) forEachHazard([&](auto& kind, auto&) { survey.hazards.insert(kind); });
        if (attempt.outcome() == Outcome::lost) noteKiller();
        if (attempt.level.isUndecided()) checkPlace();
        // Must come after checkPlace, which needs the place of the frame before. The contact is
        // cleared last, once noteKiller has had its chance to read it.
        previous = attempt.level.isUndecided() ? std::optional(attempt.place()) : std::nullopt;
        touched.clear();
    }

    void noteKiller() {
        if (!touched.empty()) {
            survey.killers.insert(touched);
            return;
        }
        const Vec2 half = attempt.level.character.sprite().size / 2;
        forEachHazard([&](const std::string& kind, const Node& node) {
            // Without a recorded contact, only nodes that have no body are tested, against a box
            // of the sprite's size around its last place in play.
            if (!node.body && node.boundingBox().overlaps({attempt.place() - half, attempt.place() + half})) {
                survey.killers.insert(kind);
            }
        });
    }

    void checkPlace() {
        const Vec2 place = attempt.place();
        if (!Rect{{}, designSize}.contains(place)) noteFault("off the canvas");
        for (const Shape& piece : ground) {
            for (const double share : {0.25, 0.5, 0.75, 1.0}) {
                // Tests four points along the step, so that a quick character is less likely to
                // pass through thin ground unseen: a move of 40 is tested at 10, 20, 30 and 40.
                const Vec2 onTheWay = lerp(previous.value_or(place), place, share);
                if (isInside(piece.corners, onTheWay - designSize / 2)) noteFault("in the ground");
            }
        }
    }

    void forEachHazard(const std::function<void(const std::string& kind, const Node&)>& visit) {
        attempt.level.forEach([&](const Node& node) {
            if (const std::string kind = hazardKind(node); !kind.empty()) visit(kind, node);
        });
    }

    Attempt& attempt;
    Survey& survey;
    const std::vector<Shape> ground =
        PhysicsShapeCache::getInstance().createBodyWithName(attempt.level.setup.art)->shapes();
    std::optional<Vec2> previous;
    std::string touched;
};

} // namespace

Survey survey(Driver& driver, int level, const Solution& solution, int plays, std::uint64_t seed) {
    Survey result;
    Explorer explorer(driver, level, seed);
    explorer.learn(solution);

    for (int count = 0; count < plays; ++count) {
        std::optional<Observer> observer;
        Solution later;
        const auto playOn = [&](Attempt& attempt) {
            const int deadline = attempt.frame() + framesToGetOut;
            while (attempt.outcome() == Outcome::undecided && attempt.frame() < deadline) {
                // emplace_back returns the new frame, so the touch that is played is also the one
                // recorded.
                attempt.follow({later.emplace_back(attempt.frame() + explorer.randomGap())});
            }
            if (attempt.outcome() == Outcome::undecided) observer->noteFault("stuck");
        };
        Solution events = explorer.explore([&](Attempt& attempt) { observer.emplace(attempt, result); }, playOn).events;
        events.insert(events.end(), later.begin(), later.end());
        // The attempt no longer exists here, so only the observer's own string may be read.
        if (!observer->fault.empty()) result.faults.push_back(observer->fault + " of " + toLine(level, events));
    }
    return result;
}

} // namespace brackenfold
