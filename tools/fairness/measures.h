#pragma once

#include "fairness/Attempt.h"

namespace brackenfold {

/// The slack that the search aims for.
constexpr int wantedSlack = 3;

bool wins(Driver& driver, int level, const Solution& solution);

/// How many of the variants fail in which one event comes `error` frames early or late. Stops counting at `enough`.
int failuresAt(Driver& driver, int level, const Solution& solution, int error, int enough);

/// By how many frames any one event may be off, up to wantedSlack; -1 if the solution does not win at all.
int slackOf(Driver& driver, int level, const Solution& solution);

/// The share of the start times in the first ten seconds of input from which one unbroken hold wins.
double unbrokenHoldShare(Driver& driver, int level);

} // namespace brackenfold
