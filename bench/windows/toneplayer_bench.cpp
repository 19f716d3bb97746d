// SPDX-License-Identifier: GPL-3.0-or-later
// A step's tone from the call that plays it to its first block reaching the
// output, the tone before it cut off (part of a step's 2 ms). The output here
// takes every block at once, so what is measured is the player's own hand-over
// to its thread, not the sound server's latency.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "soundout/toneplayer.h"

namespace {

// Remembers the last tag it was given: a tone's first sample, the only one not 0.
struct Arrivals {
    std::mutex mutex;
    std::condition_variable arrived;
    std::int16_t last = 0;
};

class TakingOutput : public soundout::Output {
public:
    explicit TakingOutput(std::shared_ptr<Arrivals> arrivals) : arrivals_(std::move(arrivals)) {}
    std::optional<QString> write(const std::uint8_t* data, std::size_t) override {
        const std::int16_t first = *reinterpret_cast<const std::int16_t*>(data);
        if (first == 0) return std::nullopt;
        const std::lock_guard lock(arrivals_->mutex);
        arrivals_->last = first;
        arrivals_->arrived.notify_all();
        return std::nullopt;
    }
    void flush() override {}
    std::optional<QString> drain() override { return std::nullopt; }

private:
    std::shared_ptr<Arrivals> arrivals_;
};

void tonePlayerStart(benchmark::State& state) {
    auto arrivals = std::make_shared<Arrivals>();
    soundout::TonePlayer player([arrivals]() -> soundout::Opened {
        return {std::make_unique<TakingOutput>(arrivals), QString(), false};
    });
    // A step's 60 ms; its first sample tells the tones apart.
    plot::sound::StereoBuffer tone{std::vector<std::int16_t>(2 * 2646, 0)};
    std::int16_t tag = 0;
    for (auto _ : state) {
        tag = static_cast<std::int16_t>(tag % 30000 + 1);
        tone.samples[0] = tag;
        player.play(tone);
        std::unique_lock lock(arrivals->mutex);
        arrivals->arrived.wait(lock, [&] { return arrivals->last == tag; });
    }
    player.stop();
}
BENCHMARK(tonePlayerStart)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
