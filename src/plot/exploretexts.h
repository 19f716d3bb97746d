// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the explorer says, in one place: the names of the landmarks,
// the pieces of a step and of the summary.
#pragma once

#include <string_view>

namespace plot::exploretexts {

inline constexpr std::string_view kZero = "Nullstelle";
inline constexpr std::string_view kMaximum = "Hochpunkt";
inline constexpr std::string_view kMinimum = "Tiefpunkt";
inline constexpr std::string_view kYAxis = "y-Achse";
inline constexpr std::string_view kUndefinedStart = "Beginn nicht definiert";
inline constexpr std::string_view kUndefinedEnd = "Ende nicht definiert";
inline constexpr std::string_view kLeaves = "verlässt das Bild";
inline constexpr std::string_view kEnters = "kommt ins Bild";

// A step: "x = 2, y = 4, Nullstelle"; a zero, maximum or minimum refined
// between the columns adds where it lies when the readout would write that
// differently from the column.
inline constexpr std::string_view kX = "x = ";
inline constexpr std::string_view kY = "y = ";
inline constexpr std::string_view kPartSeparator = ", ";
inline constexpr std::string_view kUndefined = "nicht definiert";
inline constexpr std::string_view kAbove = "oberhalb des Bildes";
inline constexpr std::string_view kBelow = "unterhalb des Bildes";
inline constexpr std::string_view kRefinedAt = " bei x = ";

// The summary: "Kurve 1*x^2 im Fenster x von -10 bis 10, y von -10 bis 10:
// 2 Nullstellen, kein Hochpunkt, 1 Tiefpunkt."
inline constexpr std::string_view kCurve = "Kurve ";
inline constexpr std::string_view kWindowX = " im Fenster x von ";
inline constexpr std::string_view kWindowY = ", y von ";
inline constexpr std::string_view kTo = " bis ";
inline constexpr std::string_view kColon = ": ";
inline constexpr std::string_view kEnd = ".";
inline constexpr std::string_view kNoZero = "keine Nullstelle";
inline constexpr std::string_view kZeros = "Nullstellen";
inline constexpr std::string_view kNoMaximum = "kein Hochpunkt";
inline constexpr std::string_view kMaxima = "Hochpunkte";
inline constexpr std::string_view kNoMinimum = "kein Tiefpunkt";
inline constexpr std::string_view kMinima = "Tiefpunkte";
inline constexpr std::string_view kNowhereDefined = "nirgends definiert";
inline constexpr std::string_view kAllAbove = "ganz oberhalb des Bildes";
inline constexpr std::string_view kAllBelow = "ganz unterhalb des Bildes";
inline constexpr std::string_view kAllOutside = "ganz außerhalb des Bildes";
inline constexpr std::string_view kOnXAxis = "liegt auf der x-Achse";
inline constexpr std::string_view kLevel = "waagerecht bei y = ";
inline constexpr std::string_view kPartlyUndefined = "teilweise nicht definiert";

}  // namespace plot::exploretexts
