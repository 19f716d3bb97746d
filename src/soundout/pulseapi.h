// SPDX-License-Identifier: GPL-3.0-or-later
// The few calls of the sound server's simple client library the program uses,
// declared here from its documented C interface: the library is opened at the
// first tone, never linked, so that the program starts and runs without it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace soundout::pulse {

/// The library's own connection object; only ever held by pointer.
struct Simple;

struct SampleSpec {
    int format;
    std::uint32_t rate;
    std::uint8_t channels;
};

/// (std::uint32_t)-1 in a field leaves it to the server.
struct BufferAttr {
    std::uint32_t maxlength;
    std::uint32_t tlength;
    std::uint32_t prebuf;
    std::uint32_t minreq;
    std::uint32_t fragsize;
};

inline constexpr int kSampleS16LE = 3;
inline constexpr int kStreamPlayback = 1;
inline constexpr std::uint32_t kServerChooses = 0xFFFFFFFFu;

using NewFn = Simple* (*)(const char* server, const char* name, int direction, const char* device,
                          const char* streamName, const SampleSpec* sampleFormat,
                          const void* channelMap, const BufferAttr* attr, int* error);
using WriteFn = int (*)(Simple* s, const void* data, std::size_t bytes, int* error);
using DrainFn = int (*)(Simple* s, int* error);
using FlushFn = int (*)(Simple* s, int* error);
using FreeFn = void (*)(Simple* s);
using StrerrorFn = const char* (*)(int error);

/// The library's file name as its package installs it.
inline constexpr const char* kLibrary = "libpulse-simple.so.0";

}  // namespace soundout::pulse
