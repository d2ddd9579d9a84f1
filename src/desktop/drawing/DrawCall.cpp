#include "desktop/drawing/DrawCall.h"

#include "desktop/drawing/Damage.h"

#include <bit>
#include <unordered_map>

namespace brackenfold {
namespace {

bool operator==(const Reveal& a, const Reveal& b) { return a.sweep == b.sweep && a.fraction == b.fraction; }

std::size_t mixIn(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15U + (seed << 6U) + (seed >> 2U));
}

std::size_t hashOf(const DrawCall& call) {
    const auto bits = [](double value) { return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(value)); };
    auto hash = static_cast<std::size_t>(call.kind);
    hash = mixIn(hash, std::hash<const void*>()(call.picture));
    hash = mixIn(hash, std::hash<std::string>()(call.text));
    for (const double value :
         {call.placement.xAxis.x, call.placement.xAxis.y, call.placement.yAxis.x, call.placement.yAxis.y,
          call.placement.origin.x, call.placement.origin.y, call.from.x, call.from.y, call.to.x, call.to.y}) {
        hash = mixIn(hash, bits(value));
    }
    hash = mixIn(hash, call.opacity);
    hash = mixIn(hash, call.colour);
    return mixIn(hash, static_cast<std::size_t>(call.box.left) << 32U ^ static_cast<std::size_t>(call.box.top));
}

} // namespace

bool DrawCall::operator==(const DrawCall& other) const {
    const auto placed = [](const Transform& a, const Transform& b) {
        return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
    };
    return kind == other.kind && picture == other.picture && opacity == other.opacity && colour == other.colour &&
           box == other.box && reveal == other.reveal && placed(placement, other.placement) && from == other.from &&
           to == other.to && text == other.text && style == other.style;
}

void markChanges(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after, Damage& damage) {
    // Most of a frame is drawn as it was in the one before: only what lies between the common start and end needs
    // pairing up.
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    std::size_t endBefore = before.size();
    std::size_t endAfter = after.size();
    while (endBefore > start && endAfter > start && before[endBefore - 1] == after[endAfter - 1]) {
        --endBefore;
        --endAfter;
    }

    // The calls of each list that the other one has not yet been walked past, by hash. A collision only costs
    // a little painting, as calls are paired by equality.
    std::unordered_map<std::size_t, int> aheadBefore;
    std::unordered_map<std::size_t, int> aheadAfter;
    std::vector<std::size_t> hashesBefore(before.size());
    std::vector<std::size_t> hashesAfter(after.size());
    for (std::size_t index = start; index < endBefore; ++index)
        ++aheadBefore[hashesBefore[index] = hashOf(before[index])];
    for (std::size_t index = start; index < endAfter; ++index) ++aheadAfter[hashesAfter[index] = hashOf(after[index])];

    // Pairs of equal calls, taken in the order of both lists, leave their pixels as they are: a pixel that no other
    // call reaches sees the same calls in the same order. Everything else is painted again.
    std::size_t old = start;
    std::size_t now = start;
    const auto dropOld = [&] {
        --aheadBefore[hashesBefore[old]];
        damage.add(before[old++].reach);
    };
    const auto dropNew = [&] {
        --aheadAfter[hashesAfter[now]];
        damage.add(after[now++].reach);
    };
    while (old < endBefore && now < endAfter) {
        if (hashesBefore[old] == hashesAfter[now] && before[old] == after[now]) {
            --aheadBefore[hashesBefore[old++]];
            --aheadAfter[hashesAfter[now++]];
        } else if (aheadAfter[hashesBefore[old]] > 0 && aheadBefore[hashesAfter[now]] == 0) {
            dropNew(); // new or changed
        } else {
            dropOld(); // gone or changed, or both lists have it further on and so the order has changed
        }
    }
    while (old < endBefore) dropOld();
    while (now < endAfter) dropNew();
}

} // namespace brackenfold
