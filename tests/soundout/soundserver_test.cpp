// SPDX-License-Identifier: GPL-3.0-or-later
// The tone player through a real sound server that the test starts itself,
// with a sink that plays into nothing and whose monitor the test records:
// the tone arrives in the right channel at its pitch; a missing library, a
// missing server and a server killed in the middle of a tone are each said
// once and never hang.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>

#include "plot/sound.h"
#include "soundout/soundtexts.h"
#include "soundout/toneplayer.h"

namespace soundout {
namespace {

using plot::sound::kSampleRate;
using plot::sound::StereoBuffer;

// Plays tones through a private PulseAudio daemon and measures what comes out. The fixture starts
// the daemon, points PULSE_SERVER at its socket and waits until pactl gets an answer. The variable
// sits in this process's environment, so the player and the child tools started later all reach
// that daemon. Samples run from the player into the null sink, and parec records them from its
// monitor. The tests outside the fixture point the variable at a socket that does not exist and
// check what the player reports.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// `seconds` of `hertz` on the left only.
StereoBuffer leftTone(double hertz, double seconds) {
    StereoBuffer b;
    // The cast cuts off a partial frame: 0.6 seconds at 44100 frames a second give 26460 frames,
    // which is 52920 interleaved samples.
    const auto frames = static_cast<std::size_t>(seconds * kSampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        // The peak of 12000 stays well inside 16 bits, and the recording test takes half of it as
        // its threshold for loud.
        b.samples.push_back(
            static_cast<std::int16_t>(12000.0 * std::sin(2.0 * std::numbers::pi * hertz *
                                                         static_cast<double>(i) / kSampleRate)));
        b.samples.push_back(0);
    }
    return b;
}

// A null array means that the variable was not set. It is then removed, because setting it to an
// empty value would leave a different environment behind.
void restore(const char* name, const QByteArray& old) {
    if (old.isNull())
        qunsetenv(name);
    else
        qputenv(name, old);
}

class SoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            GTEST_SKIP() << "pulseaudio and pactl are not installed here";
        ASSERT_TRUE(dir.isValid());
        socket = dir.filePath(QStringLiteral("native"));
        // The daemon gets a copy of the environment in which home, runtime and configuration
        // folders lie in the temporary folder. Session bus and display are taken out so that it
        // does not attach to the desktop session.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        server.setProcessEnvironment(env);
        // The daemon logs to stderr. Merging the channels lets readAll() put that log into the
        // skip message below.
        server.setProcessChannelMode(QProcess::MergedChannels);
        // A server of its own for this test, not the desktop's: no configuration
        // files, a sink that plays into nothing, its socket in the test's folder.
        server.start(
            daemon,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--system=false"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=false"), QStringLiteral("--log-target=stderr"),
             QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=probe rate=44100 channels=2"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        ASSERT_TRUE(server.waitForStarted(10000));
        oldServer = qgetenv("PULSE_SERVER");
        // This must come before the first answers(), because pactl inherits the variable. The
        // daemon's own environment was copied earlier and does not contain it.
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        // A started process does not yet accept connections, so pactl is asked until it succeeds.
        // The pauses add up to 10 seconds at most, plus the time that the pactl calls take.
        for (int attempt = 0; attempt < 100 && !answers(); ++attempt) QTest::qWait(100);
        if (!answers())
            GTEST_SKIP() << "pulseaudio does not start here: " << server.readAll().toStdString();
    }
    void TearDown() override {
        restore("PULSE_SERVER", oldServer);
        // The test that kills the server itself arrives here with the process already ended.
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(10000);
        }
    }

    // True if pactl reached the server and exited with code 0 within 5 seconds. A timeout, a crash
    // or an error code all count as no answer.
    bool answers() {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
               pactl.exitCode() == 0;
    }

    // Declared before the process, so it is destroyed after it and the folder with the socket
    // outlives the daemon.
    QTemporaryDir dir;
    QString socket;
    QProcess server;
    QByteArray oldServer;
};

TEST_F(SoundServer, AToneArrivesInItsChannelAtItsPitch) {
    for (const double hertz : {300.0, 880.0}) {
        SCOPED_TRACE(hertz);
        QProcess recorder;
        recorder.start(
            QStringLiteral("parec"),
            {QStringLiteral("-d"), QStringLiteral("probe.monitor"), QStringLiteral("--raw"),
             QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
             QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
        ASSERT_TRUE(recorder.waitForStarted(10000));
        QTest::qWait(300);
        TonePlayer player(pulseOutput());
        QSignalSpy finished(&player, &TonePlayer::finished);
        QSignalSpy unavailable(&player, &TonePlayer::unavailable);
        player.play(leftTone(hertz, 0.6));
        ASSERT_TRUE(finished.wait(10000)) << unavailable.count();
        QTest::qWait(300);
        recorder.terminate();
        ASSERT_TRUE(recorder.waitForFinished(10000));
        const QByteArray raw = recorder.readAllStandardOutput();
        const auto* s = reinterpret_cast<const std::int16_t*>(raw.constData());
        const std::size_t frames = static_cast<std::size_t>(raw.size()) / 4;
        std::size_t loud = 0, firstLoud = 0, lastLoud = 0, crossings = 0;
        int rightPeak = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            rightPeak = std::max(rightPeak, std::abs(static_cast<int>(s[2 * i + 1])));
            if (std::abs(s[2 * i]) > 6000) {
                if (!loud) firstLoud = i;
                lastLoud = i;
                ++loud;
            }
            if (i > 0 && (s[2 * i - 2] < 0) != (s[2 * i] < 0) && loud) ++crossings;
        }
        ASSERT_GT(loud, 0u) << "nothing arrived in " << frames << " frames";
        const double seconds = static_cast<double>(lastLoud - firstLoud) / kSampleRate;
        EXPECT_NEAR(seconds, 0.6, 0.02) << "all of it arrived";
        EXPECT_NEAR(static_cast<double>(crossings) / 2.0 / seconds, hertz, hertz * 0.02);
        EXPECT_LT(rightPeak, 100) << "nothing on the right";
        EXPECT_EQ(unavailable.count(), 0);
    }
}

TEST_F(SoundServer, AServerKilledInTheMiddleOfAToneIsSaidOnceAndNothingHangs) {
    auto player = std::make_unique<TonePlayer>(pulseOutput());
    QSignalSpy unavailable(player.get(), &TonePlayer::unavailable);
    QSignalSpy finished(player.get(), &TonePlayer::finished);
    player->play(leftTone(440.0, 10.0));
    // Until the server lists the tone's stream.
    const auto streaming = [] {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                              QStringLiteral("sink-inputs")});
        return pactl.waitForFinished(5000) && !pactl.readAllStandardOutput().trimmed().isEmpty();
    };
    bool listed = false;
    for (int attempt = 0; attempt < 100 && !(listed = streaming()); ++attempt) QTest::qWait(50);
    ASSERT_TRUE(listed);
    server.kill();
    ASSERT_TRUE(server.waitForFinished(10000));
    ASSERT_TRUE(unavailable.wait(10000));
    EXPECT_TRUE(unavailable.first().first().toString().startsWith(text(texts::kServerGone)))
        << unavailable.first().first().toString().toStdString();
    QTRY_VERIFY(!player->playing());
    EXPECT_EQ(finished.count(), 0);

    // Without a server, further tones are silent and said no more.
    player->play(leftTone(440.0, 0.1));
    QTRY_VERIFY(!player->playing());
    QTest::qWait(50);
    EXPECT_EQ(unavailable.count(), 1);
    player.reset();
}

// RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does not
// load it. A successful call raises the reference count, which dlclose() lowers again.
bool libraryLoaded() {
    void* handle = dlopen(pulse::kLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST(NoSound, TheLibraryIsLoadedAtTheFirstToneAndNotBefore) {
    if (libraryLoaded()) GTEST_SKIP() << "an earlier test in this process loaded it";
    QTemporaryDir nowhere;
    ASSERT_TRUE(nowhere.isValid());
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("none"))).toUtf8());
    TonePlayer player(pulseOutput());
    EXPECT_FALSE(libraryLoaded()) << "a player that has played nothing loads nothing";
    QSignalSpy unavailable(&player, &TonePlayer::unavailable);
    player.play(leftTone(440.0, 0.06));
    QTRY_VERIFY(!player.playing());
    EXPECT_TRUE(libraryLoaded());
    restore("PULSE_SERVER", oldServer);
}

// One way to have no sound: the label for the trace, the library to load and the text that the
// message must begin with.
struct NoSound {
    const char* name;
    const char* library;
    std::string_view reason;
};

TEST(NoSound, NoLibraryOrNoServerIsSaidOnceAndTheTonesGoOnSilently) {
    QTemporaryDir nowhere;
    ASSERT_TRUE(nowhere.isValid());
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("none"))).toUtf8());
    const NoSound cases[] = {
        {"no server answers", pulse::kLibrary, texts::kNoServer},
        {"the library is missing", "libkurvato-no-such-sound.so.0", texts::kNoLibrary},
    };
    for (const NoSound& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, because the message is expected once per player and not once
        // per process.
        TonePlayer player(pulseOutput(c.library));
        QSignalSpy unavailable(&player, &TonePlayer::unavailable);
        for (int tone = 0; tone < 3; ++tone) {
            player.play(leftTone(440.0, 0.06));
            QTRY_VERIFY(!player.playing());
        }
        QTest::qWait(50);
        ASSERT_EQ(unavailable.count(), 1);
        EXPECT_TRUE(unavailable.first().first().toString().startsWith(text(c.reason)))
            << unavailable.first().first().toString().toStdString();
    }
    restore("PULSE_SERVER", oldServer);
}

}  // namespace
}  // namespace soundout
