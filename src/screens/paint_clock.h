#pragma once

class QObject;

namespace tarnovia {

// With TARNOVIA_TIMING set, notes on the error stream when each window is first painted and
// when a mouse button is released, with the wall-clock time and the resident memory, for the
// start-up measurements (scripts/measure_start.sh). Does nothing otherwise.
void InstallPaintClockIfAsked();

}  // namespace tarnovia
