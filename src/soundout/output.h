// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tone player's samples go: the sound server, or a stand-in in tests.
// All calls come from the player's own thread and may block.
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "soundout/pulseapi.h"

namespace soundout {

/// How much sound the server keeps queued ahead of what is heard: the target
/// length the output asks for, and how long the player waits for the last
/// blocks to be heard before a new tone may cut them off.
inline constexpr std::chrono::milliseconds kQueuedTime{40};

class Output {
public:
    virtual ~Output() = default;
    /// Blocks until the device takes the bytes; the reason when it fails.
    virtual std::optional<QString> write(const std::uint8_t* data, std::size_t bytes) = 0;
    /// Drops what is queued and not yet heard.
    virtual void flush() = 0;
    /// Blocks until everything written is heard; the reason when it fails.
    virtual std::optional<QString> drain() = 0;
};

/// An output, or why there is none; `lasting` when trying again cannot help
/// (the library is missing).
struct Opened {
    std::unique_ptr<Output> output;
    QString reason;
    bool lasting = false;
};

using OutputFactory = std::function<Opened()>;

/// 16-bit stereo at the sound engine's rate through the sound server's simple
/// client library, opened from `library` at the first call; the server lists
/// the stream under the application's name.
OutputFactory pulseOutput(std::string library = pulse::kLibrary);

}  // namespace soundout
