// SPDX-License-Identifier: GPL-3.0-or-later
// The tone player's own logic against a stand-in output that records every
// call: blocks in order, a stop or a new tone cutting within a block, one word
// when there is no sound, no hang when the output stops answering.
#include "soundout/toneplayer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace soundout {
namespace {

using plot::sound::StereoBuffer;

// Drives the player with a fake output and checks the exact calls it makes. The factory from
// recording() hands out outputs that log their writes, flushes, drains and destruction into one
// shared Record, which can also refuse to open, fail a chosen write or block. The player's thread
// fills the Record while the test waits on its condition variable, so the mutex guards both sides.
// Tests give each tone its own constant sample value and later count blocks by that value to tell
// old tones from new ones.
constexpr std::size_t kBlockSamples = plot::sound::kSampleRate / 100 * 2;

// Both channels of each frame get the same value, so any block of the tone can be recognised by
// its first sample.
StereoBuffer filled(std::size_t frames, std::int16_t value) {
    return StereoBuffer{std::vector<std::int16_t>(2 * frames, value)};
}

// Everything the player did to its outputs, in order.
struct Record {
    enum class Call { Write, Flush, Drain, Closed };
    // The samples are filled for writes and stay empty for the other calls.
    struct Entry {
        Call call;
        std::vector<std::int16_t> samples;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    // Counts the attempts to open, including those that are refused.
    int opens = 0;
    /// Opening fails with this reason while set.
    std::optional<QString> refuse;
    bool refuseForGood = false;
    /// The write with this number (counted over all outputs) fails.
    std::optional<int> failingWrite;
    // Advances only while failingWrite is set, and the failing write counts too. With failingWrite
    // at 3, the writes numbered 0, 1 and 2 pass, the fourth fails and the counter stands at 4.
    int writes = 0;
    /// While set, writes wait for it to clear, like a server that stopped answering.
    bool hang = false;
    /// A write is waiting for `hang` to clear.
    bool stuck = false;

    // Takes the mutex itself, and the mutex is not recursive, so a caller must not hold it.
    void add(Call call, std::vector<std::int16_t> samples = {}) {
        const std::lock_guard lock(mutex);
        entries.push_back({call, std::move(samples)});
        changed.notify_all();
    }
    // For writes, the value must match the first sample of the block; for other calls it is
    // ignored. It locks as well, so predicates given to waitFor() read the entries directly
    // instead of calling it.
    int count(Call call, std::int16_t value = 0) {
        const std::lock_guard lock(mutex);
        int n = 0;
        for (const Entry& e : entries)
            n += e.call == call && (call != Call::Write || e.samples.front() == value);
        return n;
    }
    // Evaluates the condition with the mutex held, again after each notification. There is no time
    // limit, so a condition that never comes true blocks the test.
    void waitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        changed.wait(lock, done);
    }
};

// Shares ownership of the Record, so the log stays valid even for an output that outlives the
// test's player. Its destruction is logged as Closed.
class RecordingOutput : public Output {
public:
    explicit RecordingOutput(std::shared_ptr<Record> record) : record_(std::move(record)) {}
    ~RecordingOutput() override { record_->add(Record::Call::Closed); }

    std::optional<QString> write(const std::uint8_t* data, std::size_t bytes) override {
        {
            std::unique_lock lock(record_->mutex);
            // Announced before the wait begins, so a test can tell that a write is really blocked
            // and not merely about to be.
            record_->stuck = record_->hang;
            record_->changed.notify_all();
            // Waiting releases the mutex, which lets the test clear the flag. Without a hang it
            // goes straight on.
            record_->changed.wait(lock, [this] { return !record_->hang; });
            record_->stuck = false;
            if (record_->failingWrite && record_->writes++ == *record_->failingWrite)
                return QStringLiteral("weg");
        }
        // A device takes a block in a fraction of the time it plays.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        // Copies the block, since the log is read after the call has returned. The inner scope has
        // released the mutex by now, which add() needs.
        record_->add(Record::Call::Write, {samples, samples + bytes / 2});
        return std::nullopt;
    }
    void flush() override { record_->add(Record::Call::Flush); }
    // Reports success at once, so a tone counts as heard as soon as its blocks are written.
    std::optional<QString> drain() override {
        record_->add(Record::Call::Drain);
        return std::nullopt;
    }

private:
    std::shared_ptr<Record> record_;
};

OutputFactory recording(const std::shared_ptr<Record>& record) {
    return [record]() -> Opened {
        const std::lock_guard lock(record->mutex);
        ++record->opens;
        // A refusal returns no output, only the reason and whether another attempt is pointless.
        if (record->refuse) return {nullptr, *record->refuse, record->refuseForGood};
        return {std::make_unique<RecordingOutput>(record), QString(), false};
    };
}

TEST(TonePlayer, WritesTheWholeBufferInShortBlocksAndSaysWhenItIsHeard) {
    // The lengths lie around the block limit. At 44100 frames a second a block has 441 frames, so
    // 442 frames need a second block with a single frame, and 2646 frames fill exactly six.
    for (const std::size_t frames : {std::size_t{1}, kBlockSamples / 2, kBlockSamples / 2 + 1,
                                     std::size_t{2646}, std::size_t{44100}}) {
        SCOPED_TRACE(frames);
        auto record = std::make_shared<Record>();
        TonePlayer player(recording(record));
        QSignalSpy finished(&player, &TonePlayer::finished);
        QSignalSpy unavailable(&player, &TonePlayer::unavailable);
        StereoBuffer buffer;
        // Neighbouring samples differ, so lost, repeated or swapped blocks show up. The values
        // wrap around: sample 4681 is 32767 and the next one is -32762.
        for (std::size_t i = 0; i < 2 * frames; ++i)
            buffer.samples.push_back(static_cast<std::int16_t>(i * 7));
        player.play(buffer);
        EXPECT_TRUE(player.playing());
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(player.playing());
        std::vector<std::int16_t> heard;
        for (const Record::Entry& e : record->entries) {
            if (e.call != Record::Call::Write) continue;
            EXPECT_LE(e.samples.size(), kBlockSamples) << "blocks of 10 ms";
            heard.insert(heard.end(), e.samples.begin(), e.samples.end());
        }
        EXPECT_EQ(heard, buffer.samples);
        EXPECT_EQ(record->count(Record::Call::Drain), 1);
        EXPECT_EQ(record->count(Record::Call::Flush), 0);
        // A second finished signal would arrive in this time.
        QTest::qWait(20);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(unavailable.count(), 0);
    }
}

TEST(TonePlayer, AStopFadesOutANewToneOrTheEndOfThePlayerCutsWithinABlock) {
    enum class Cut { Stop, NewTone, PlayerEnds };
    for (const Cut cut : {Cut::Stop, Cut::NewTone, Cut::PlayerEnds}) {
        SCOPED_TRACE(static_cast<int>(cut));
        auto record = std::make_shared<Record>();
        auto player = std::make_unique<TonePlayer>(recording(record));
        QSignalSpy finished(player.get(), &TonePlayer::finished);
        player->play(filled(3 * plot::sound::kSampleRate, 1));
        record->waitFor([&] { return record->entries.size() >= 5; });
        int before = record->count(Record::Call::Write, 1);
        switch (cut) {
            case Cut::Stop: {
                player->stop();
                EXPECT_FALSE(player->playing()) << "at once";
                // What the server queued is heard, then a short fade to silence.
                record->waitFor([&] {
                    return !record->entries.empty() &&
                           record->entries.back().call == Record::Call::Drain;
                });
                EXPECT_EQ(record->count(Record::Call::Flush), 0);
                const Record::Entry& fade = record->entries[record->entries.size() - 2];
                ASSERT_EQ(fade.call, Record::Call::Write);
                EXPECT_EQ(fade.samples.size(), 2 * plot::sound::kStopFadeFrames);
                EXPECT_EQ(fade.samples.front(), 1);
                EXPECT_EQ(fade.samples.back(), 0);
                // The fade is one more write that starts at the buffer's level.
                ++before;
                QTest::qWait(20);
                EXPECT_EQ(finished.count(), 0) << "a stopped sound is not heard to its end";
                break;
            }
            case Cut::NewTone:
                player->play(filled(2646, 2));
                ASSERT_TRUE(finished.wait(10000));
                EXPECT_EQ(finished.count(), 1) << "only the new tone is heard to its end";
                EXPECT_EQ(record->count(Record::Call::Flush), 1) << "the old one is dropped";
                break;
            case Cut::PlayerEnds:
                player.reset();
                EXPECT_EQ(record->entries.back().call, Record::Call::Closed);
                break;
        }
        EXPECT_LE(record->count(Record::Call::Write, 1), before + 1) << "at most one block more";
        EXPECT_LT(record->count(Record::Call::Write, 1), 100);
        if (cut == Cut::NewTone) {
            EXPECT_GE(record->count(Record::Call::Write, 2), 1);
        }
    }
}

// The whole buffer is with the server and still being heard when the stop
// comes: it ends as the buffer ends, in silence, rather than being cut off.
TEST(TonePlayer, AStopWhileTheLastBlocksAreHeardLetsThemEnd) {
    auto record = std::make_shared<Record>();
    TonePlayer player(recording(record));
    QSignalSpy finished(&player, &TonePlayer::finished);
    {
        const std::lock_guard lock(record->mutex);
        record->hang = true;
    }
    player.play(filled(kBlockSamples / 2, 3));
    record->waitFor([&] { return record->stuck; });
    player.stop();
    {
        const std::lock_guard lock(record->mutex);
        record->hang = false;
        record->changed.notify_all();
    }
    record->waitFor([&] {
        return !record->entries.empty() && record->entries.back().call == Record::Call::Drain;
    });
    EXPECT_EQ(record->count(Record::Call::Flush), 0);
    EXPECT_EQ(record->count(Record::Call::Write, 3), 1) << "the one block, and no fade after it";
    QTest::qWait(20);
    EXPECT_EQ(finished.count(), 0) << "a stopped sound is not heard to its end";
    EXPECT_FALSE(player.playing());
}

TEST(TonePlayer, SaysOnceThatThereIsNoSoundAndGoesOnSilently) {
    struct Case {
        const char* name;
        bool forGood;
        int opensAfterThreeTones;
    };
    const Case cases[] = {
        {"no server: tries again at each tone", false, 3},
        {"no library: tries once", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_shared<Record>();
        record->refuse = QStringLiteral("Kein Ton");
        record->refuseForGood = c.forGood;
        TonePlayer player(recording(record));
        QSignalSpy unavailable(&player, &TonePlayer::unavailable);
        QSignalSpy finished(&player, &TonePlayer::finished);
        // The tones run one after another, so each one makes its own decision whether to open.
        // Playing ends even though no output exists.
        for (int tone = 0; tone < 3; ++tone) {
            player.play(filled(2646, 1));
            QTRY_VERIFY(!player.playing());
        }
        QTest::qWait(20);
        ASSERT_EQ(unavailable.count(), 1);
        EXPECT_EQ(unavailable.first().first().toString(), QStringLiteral("Kein Ton"));
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(record->opens, c.opensAfterThreeTones);
        EXPECT_EQ(record->count(Record::Call::Write, 1), 0);
    }
}

TEST(TonePlayer, AnOutputThatFailsEndsThePlayAndTheNextToneOpensAgain) {
    auto record = std::make_shared<Record>();
    // Counted from 0, so the fourth write fails in the middle of the tone.
    record->failingWrite = 3;
    TonePlayer player(recording(record));
    QSignalSpy unavailable(&player, &TonePlayer::unavailable);
    QSignalSpy finished(&player, &TonePlayer::finished);
    player.play(filled(plot::sound::kSampleRate, 1));
    ASSERT_TRUE(unavailable.wait(10000));
    QTRY_VERIFY(!player.playing());
    EXPECT_EQ(finished.count(), 0);
    // The failed output is destroyed, which is why the next tone has to open a second one.
    EXPECT_EQ(record->count(Record::Call::Closed), 1);

    player.play(filled(2646, 2));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(record->opens, 2);
    EXPECT_EQ(unavailable.count(), 1);

    // Sound came out again, so losing it again is said again.
    record->failingWrite = record->writes + 1;
    // With the limit one above the counter, the first block of this tone passes and the second
    // fails.
    player.play(filled(plot::sound::kSampleRate, 3));
    ASSERT_TRUE(unavailable.wait(10000));
    EXPECT_EQ(unavailable.count(), 2);
}

TEST(TonePlayer, OpensNothingBeforeTheFirstToneAndEndsEvenWhenTheOutputHangs) {
    auto record = std::make_shared<Record>();
    { TonePlayer unused(recording(record)); }
    EXPECT_EQ(record->opens, 0) << "nothing loaded, nothing opened";

    auto player = std::make_unique<TonePlayer>(recording(record));
    player->play(filled(plot::sound::kSampleRate, 1));
    // Makes sure that the tone is running before the output starts to hang.
    record->waitFor([&] { return record->entries.size() >= 2; });
    {
        const std::lock_guard lock(record->mutex);
        record->hang = true;
    }
    record->waitFor([&] { return record->stuck; });
    // The blocked write is not logged yet, so it may add one block to this count later.
    const int written = record->count(Record::Call::Write, 1);
    // Must return although the write is still blocked, since nothing clears the flag until
    // afterwards.
    player.reset();
    // The thread left behind, once its output answers again, writes no more
    // than the block it was in and closes the output.
    {
        const std::lock_guard lock(record->mutex);
        record->hang = false;
        // The blocked write looks at the flag again when it is notified, so clearing it alone
        // would not wake it.
        record->changed.notify_all();
    }
    record->waitFor([&] { return record->entries.back().call == Record::Call::Closed; });
    EXPECT_LE(record->count(Record::Call::Write, 1), written + 1);
}

}  // namespace
}  // namespace soundout
