// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundout/toneplayer.h"

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace soundout {

namespace {

// 10 ms: the longest a stop or a new tone waits for the block being written.
constexpr std::size_t kBlockBytes = plot::sound::kSampleRate / 100 * 4;
// How long the destructor waits for a server that stopped answering in the
// middle of a call before it leaves the thread to finish on its own.
constexpr auto kLongestGoodbye = std::chrono::seconds(2);

}  // namespace

struct TonePlayer::Shared {
    explicit Shared(OutputFactory factory) : open(std::move(factory)) {}

    const OutputFactory open;
    std::mutex mutex;
    std::condition_variable wake;
    /// Cleared under the mutex when the player goes; the thread tells nobody after.
    TonePlayer* owner = nullptr;
    std::optional<plot::sound::StereoBuffer> next;
    /// Counts every play and stop, so that the thread sees that its buffer is no longer wanted.
    std::uint64_t request = 0;
    /// The last request was a stop: what plays fades out rather than breaking off.
    bool fadeOut = false;
    bool busy = false;
    bool quit = false;
    bool ended = false;
    /// Said already that there is no sound, and nothing has come out since.
    bool toldUnavailable = false;
    /// The library is missing: no use trying again.
    bool hopeless = false;

    void tellUnavailable(const QString& reason) {
        const std::lock_guard lock(mutex);
        if (toldUnavailable || !owner) return;
        toldUnavailable = true;
        TonePlayer* to = owner;
        QMetaObject::invokeMethod(
            to, [to, reason] { emit to->unavailable(reason); }, Qt::QueuedConnection);
    }
    void tellFinished(std::uint64_t played) {
        const std::lock_guard lock(mutex);
        if (request != played || !owner) return;
        busy = false;
        TonePlayer* to = owner;
        QMetaObject::invokeMethod(
            to,
            [to, played] {
                if (to->shared_->current() == played) emit to->finished();
            },
            Qt::QueuedConnection);
    }
    std::uint64_t current() {
        const std::lock_guard lock(mutex);
        return request;
    }
    bool replacedWithin(std::uint64_t played, std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        return wake.wait_for(lock, time, [&] { return quit || request != played; });
    }
    bool wanted(std::uint64_t played) {
        const std::lock_guard lock(mutex);
        return !quit && request == played;
    }
    /// The request that stopped `played`, when it was a stop and nothing has
    /// come since.
    std::optional<std::uint64_t> stoppedOnly(std::uint64_t played) {
        const std::lock_guard lock(mutex);
        if (quit || next || !fadeOut || request == played) return std::nullopt;
        return request;
    }
};

TonePlayer::TonePlayer(OutputFactory output, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>(std::move(output))) {
    shared_->owner = this;
}

TonePlayer::~TonePlayer() {
    std::unique_lock lock(shared_->mutex);
    shared_->owner = nullptr;
    shared_->quit = true;
    ++shared_->request;
    shared_->wake.notify_all();
    if (!thread_.joinable()) return;
    const bool ended =
        shared_->wake.wait_for(lock, kLongestGoodbye, [this] { return shared_->ended; });
    lock.unlock();
    // The thread holds its own share of the state, so it may end after us.
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void TonePlayer::play(plot::sound::StereoBuffer buffer) {
    const std::lock_guard lock(shared_->mutex);
    shared_->next = std::move(buffer);
    ++shared_->request;
    shared_->fadeOut = false;
    shared_->busy = true;
    shared_->wake.notify_all();
    if (!thread_.joinable()) thread_ = std::thread(&TonePlayer::run, shared_);
}

void TonePlayer::stop() {
    const std::lock_guard lock(shared_->mutex);
    shared_->next.reset();
    ++shared_->request;
    shared_->fadeOut = true;
    shared_->busy = false;
    shared_->wake.notify_all();
}

bool TonePlayer::playing() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->busy;
}

void TonePlayer::run(std::shared_ptr<Shared> shared) {
    std::unique_ptr<Output> output;
    for (;;) {
        plot::sound::StereoBuffer buffer;
        std::uint64_t played = 0;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->quit || shared->next; });
            if (shared->quit) break;
            buffer = std::move(*shared->next);
            shared->next.reset();
            played = shared->request;
            if (shared->hopeless) {
                shared->busy = false;
                continue;
            }
        }
        if (!output) {
            Opened opened = shared->open();
            if (!opened.output) {
                {
                    const std::lock_guard lock(shared->mutex);
                    shared->hopeless = opened.lasting;
                    if (shared->request == played) shared->busy = false;
                }
                shared->tellUnavailable(opened.reason);
                continue;
            }
            output = std::move(opened.output);
            const std::lock_guard lock(shared->mutex);
            shared->toldUnavailable = false;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.samples.data());
        const std::size_t size = buffer.samples.size() * sizeof(std::int16_t);
        std::optional<QString> failure;
        bool cut = false;
        std::size_t at = 0;
        for (; at < size && !failure; at += kBlockBytes) {
            if (!shared->wanted(played)) {
                cut = true;
                break;
            }
            failure = output->write(bytes + at, std::min(kBlockBytes, size - at));
        }
        // A stop lets what the server has queued be heard and then falls
        // silent, without the click of a wave broken off; unless a new tone
        // comes meanwhile.
        bool faded = false;
        if (!failure && cut) {
            if (const std::optional<std::uint64_t> stop = shared->stoppedOnly(played)) {
                const plot::sound::StereoBuffer tail = plot::sound::fadedTail(buffer, at / 4);
                if (!tail.samples.empty())
                    failure =
                        output->write(reinterpret_cast<const std::uint8_t*>(tail.samples.data()),
                                      tail.samples.size() * sizeof(std::int16_t));
                played = *stop;
                cut = false;
                faded = true;
            }
        }
        // The last blocks are still queued in the server: a new tone cuts them
        // off rather than waiting for them to be heard. A stop lets them end,
        // as the buffer itself ends, in silence.
        if (!failure && !cut) cut = shared->replacedWithin(played, kQueuedTime);
        if (!failure && cut && !faded) {
            if (const std::optional<std::uint64_t> stop = shared->stoppedOnly(played)) {
                played = *stop;
                cut = false;
                faded = true;
            }
        }
        if (!failure && cut) output->flush();
        if (!failure && !cut) failure = output->drain();
        if (failure) {
            output.reset();
            {
                const std::lock_guard lock(shared->mutex);
                if (shared->request == played) shared->busy = false;
            }
            shared->tellUnavailable(*failure);
            continue;
        }
        if (!cut && !faded) shared->tellFinished(played);
    }
    output.reset();
    const std::lock_guard lock(shared->mutex);
    shared->ended = true;
    shared->wake.notify_all();
}

}  // namespace soundout
