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
    for (const double value : {call.placement.xAxis.x, call.placement.xAxis.y, call.placement.yAxis.x,
                               call.placement.yAxis.y, call.placement.origin.x, call.placement.origin.y}) {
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
           box == other.box && reveal == other.reveal && placed(placement, other.placement) && text == other.text &&
           style == other.style;
}

void markChanges(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after, Damage& damage) {
    // The calls of each list that the other one has not yet been walked past, by hash. A collision only costs
    // a little painting, as calls are paired by equality.
    std::unordered_map<std::size_t, int> aheadBefore;
    std::unordered_map<std::size_t, int> aheadAfter;
    std::vector<std::size_t> hashesBefore;
    std::vector<std::size_t> hashesAfter;
    for (const DrawCall& call : before) ++aheadBefore[hashesBefore.emplace_back(hashOf(call))];
    for (const DrawCall& call : after) ++aheadAfter[hashesAfter.emplace_back(hashOf(call))];

    // Pairs of equal calls, taken in the order of both lists, leave their pixels as they are: a pixel that no other
    // call reaches sees the same calls in the same order. Everything else is painted again.
    std::size_t old = 0;
    std::size_t now = 0;
    const auto dropOld = [&] {
        --aheadBefore[hashesBefore[old]];
        damage.add(before[old++].reach);
    };
    const auto dropNew = [&] {
        --aheadAfter[hashesAfter[now]];
        damage.add(after[now++].reach);
    };
    while (old < before.size() && now < after.size()) {
        if (hashesBefore[old] == hashesAfter[now] && before[old] == after[now]) {
            --aheadBefore[hashesBefore[old++]];
            --aheadAfter[hashesAfter[now++]];
        } else if (aheadAfter[hashesBefore[old]] > 0 && aheadBefore[hashesAfter[now]] == 0) {
            dropNew(); // new or changed
        } else {
            dropOld(); // gone or changed, or both lists have it further on and so the order has changed
        }
    }
    while (old < before.size()) dropOld();
    while (now < after.size()) dropNew();
}

} // namespace brackenfold
