// SPDX-License-Identifier: GPL-3.0-or-later
// The program declares the few calls it makes into the sound server's client
// library itself, since it opens the library only at the first tone. Here those
// declarations meet the library's own headers: the same constants, the same
// layout of the records, and calls of the same shape.
#include "soundout/pulseapi.h"

#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstddef>
#include <vector>

namespace {

namespace pulse = soundout::pulse;

// The size of the result and of each parameter of a function pointer type.
template <class F>
struct Shape;
template <class R, class... A>
struct Shape<R (*)(A...)> {
    static std::vector<std::size_t> sizes() {
        if constexpr (std::is_void_v<R>)
            return {0, sizeof(A)...};
        else
            return {sizeof(R), sizeof(A)...};
    }
};

template <class Ours, class Theirs>
void sameShape(const char* name) {
    EXPECT_EQ(Shape<Ours>::sizes(), Shape<Theirs>::sizes()) << name;
}

TEST(PulseApi, OurDeclarationsMatchTheLibrarysHeaders) {
    EXPECT_EQ(pulse::kSampleS16LE, PA_SAMPLE_S16LE);
    EXPECT_EQ(pulse::kStreamPlayback, PA_STREAM_PLAYBACK);
    EXPECT_EQ(sizeof(int), sizeof(pa_sample_format_t));
    EXPECT_EQ(sizeof(int), sizeof(pa_stream_direction_t));

    EXPECT_EQ(sizeof(pulse::SampleSpec), sizeof(pa_sample_spec));
    EXPECT_EQ(offsetof(pulse::SampleSpec, format), offsetof(pa_sample_spec, format));
    EXPECT_EQ(offsetof(pulse::SampleSpec, rate), offsetof(pa_sample_spec, rate));
    EXPECT_EQ(offsetof(pulse::SampleSpec, channels), offsetof(pa_sample_spec, channels));

    EXPECT_EQ(sizeof(pulse::BufferAttr), sizeof(pa_buffer_attr));
    EXPECT_EQ(offsetof(pulse::BufferAttr, maxlength), offsetof(pa_buffer_attr, maxlength));
    EXPECT_EQ(offsetof(pulse::BufferAttr, tlength), offsetof(pa_buffer_attr, tlength));
    EXPECT_EQ(offsetof(pulse::BufferAttr, prebuf), offsetof(pa_buffer_attr, prebuf));
    EXPECT_EQ(offsetof(pulse::BufferAttr, minreq), offsetof(pa_buffer_attr, minreq));
    EXPECT_EQ(offsetof(pulse::BufferAttr, fragsize), offsetof(pa_buffer_attr, fragsize));

    sameShape<pulse::NewFn, decltype(&::pa_simple_new)>("pa_simple_new");
    sameShape<pulse::WriteFn, decltype(&::pa_simple_write)>("pa_simple_write");
    sameShape<pulse::DrainFn, decltype(&::pa_simple_drain)>("pa_simple_drain");
    sameShape<pulse::FlushFn, decltype(&::pa_simple_flush)>("pa_simple_flush");
    sameShape<pulse::FreeFn, decltype(&::pa_simple_free)>("pa_simple_free");
    sameShape<pulse::StrerrorFn, decltype(&::pa_strerror)>("pa_strerror");
}

}  // namespace
