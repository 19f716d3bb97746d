// SPDX-License-Identifier: GPL-3.0-or-later
// The few calls of the braille translation library the program uses, declared
// here from its documented C interface: the library is opened at the first
// tactile export, never linked, so that the program starts and runs without it.
#pragma once

namespace tactile::louis {

/// The library's characters: 32 bits wide in the build Debian ships.
using Widechar = unsigned int;
using Formtype = unsigned short;

using TranslateStringFn = int (*)(const char* tableList, const Widechar* inbuf, int* inlen,
                                  Widechar* outbuf, int* outlen, Formtype* typeform, char* spacing,
                                  int mode);
using GetTableFn = const void* (*)(const char* tableList);
using CharSizeFn = int (*)();
using SetLogLevelFn = void (*)(int level);

/// The library's level that keeps it from writing to the standard error.
inline constexpr int kLogOff = 60000;

/// The library's file name as its package installs it.
inline constexpr const char* kLibrary = "liblouis.so.20";
/// German braille without contractions, written as Unicode braille cells.
inline constexpr const char* kGermanTable = "unicode.dis,de-g0.utb";

}  // namespace tactile::louis
