// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexplore/curvesound.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "soundout/toneplayer.h"

namespace graphexplore {

namespace {

// The sweep's lengths the faster and slower keys step through, in seconds.
constexpr std::array kSweepSeconds = {1.5, 2.0, plot::sound::kUsualSweepSeconds, 4.5, 6.0};

constexpr std::size_t usualLength() {
    return static_cast<std::size_t>(std::distance(
        kSweepSeconds.begin(),
        std::find(kSweepSeconds.begin(), kSweepSeconds.end(), plot::sound::kUsualSweepSeconds)));
}

}  // namespace

CurveSound::CurveSound(QObject& owner, soundout::OutputFactory output)
    : QObject(&owner), lengthIndex_(usualLength()) {
    setOutput(std::move(output));
}

void CurveSound::setOutput(soundout::OutputFactory output) {
    delete player_;
    player_ = new soundout::TonePlayer(std::move(output), this);
    connect(player_, &soundout::TonePlayer::unavailable, this, &CurveSound::unavailable);
}

void CurveSound::step(const plot::Exploration& exploration, std::int32_t column) {
    play(plot::sound::stepTone(exploration, column), false);
}

void CurveSound::sweep(const plot::Exploration& exploration) {
    play(plot::sound::sweep(exploration, sweepSeconds()), true);
}

void CurveSound::noFurtherLandmark() {
    play(plot::sound::endTone(), false);
}

void CurveSound::stop() {
    player_->stop();
}

double CurveSound::sweepSeconds() const {
    return kSweepSeconds[lengthIndex_];
}

bool CurveSound::faster() {
    if (lengthIndex_ == 0) return false;
    --lengthIndex_;
    return true;
}

bool CurveSound::slower() {
    if (lengthIndex_ + 1 == kSweepSeconds.size()) return false;
    ++lengthIndex_;
    return true;
}

bool CurveSound::sweeping() const {
    return sweep_ && player_->playing();
}

bool CurveSound::sounding() const {
    return player_->playing();
}

void CurveSound::play(plot::sound::StereoBuffer buffer, bool sweep) {
    sweep_ = sweep;
    player_->play(std::move(buffer));
}

}  // namespace graphexplore
