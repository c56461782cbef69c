#pragma once

namespace tarnovia {

// The clips built into the program.
inline constexpr const char* ClipBeep = "BEEP";
inline constexpr const char* ClipTitleMusic = "TN1";
inline constexpr const char* ClipGun = "GUN";
inline constexpr const char* ClipExplode = "EXPLODE";

}  // namespace tarnovia
