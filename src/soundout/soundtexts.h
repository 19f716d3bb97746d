// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that the sound output and saving the sound say to the user.
#pragma once

#include <string_view>

namespace soundout::texts {

inline constexpr std::string_view kNoLibrary =
    "Kein Ton: Die Tonausgabe (libpulse-simple) ist nicht installiert.";
inline constexpr std::string_view kNoServer =
    "Kein Ton: Der Tondienst des Rechners antwortet nicht.";
inline constexpr std::string_view kServerGone =
    "Kein Ton mehr: Der Tondienst des Rechners antwortet nicht mehr.";
/// The sound server's own words for a failure, after the reason.
inline constexpr std::string_view kServerSays = "Meldung des Tondienstes: %1";

/// What the sound server lists as the program's stream.
inline constexpr std::string_view kStreamName = "Kurve als Ton";

inline constexpr std::string_view kSaveTitle = "Ton als WAV speichern";
inline constexpr std::string_view kDefaultFileName = "Kurvato-Ton.wav";
inline constexpr std::string_view kWavFilter = "WAV-Klang (*.wav)";
inline constexpr std::string_view kNotSaved = "Der Ton wurde nicht gespeichert.";

}  // namespace soundout::texts
