// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include <QCoreApplication>

#include <string_view>

#include "plot/sound.h"
#include "soundout/output.h"
#include "soundout/pulseapi.h"
#include "soundout/soundtexts.h"

namespace soundout {

namespace {

// Reaches the sound server through a library bound at run time. The factory made by pulseOutput
// loads it, fills a table of function pointers, opens a playback stream and hands both to a
// PulseOutput, which makes its calls through that table. A library that cannot be used counts as a
// lasting failure, a connection that fails to open as a passing one.
struct PulseApi {
    pulse::NewFn open = nullptr;
    pulse::WriteFn write = nullptr;
    pulse::DrainFn drain = nullptr;
    pulse::FlushFn flush = nullptr;
    pulse::FreeFn free = nullptr;
    pulse::StrerrorFn strerror = nullptr;
};

template <class Fn>
bool find(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

// The library stays loaded once opened: it keeps threads and handlers of its
// own that must not lose their code.
std::optional<PulseApi> load(const std::string& file) {
    // RTLD_NOW resolves the library's undefined functions here, so a broken installation shows as
    // a null handle instead of failing during a later call.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    PulseApi api;
    // The table is returned only when complete, so no caller checks a pointer. dlsym also searches
    // the libraries this one depends on, which is how pa_strerror is found.
    if (find(library, "pa_simple_new", api.open) && find(library, "pa_simple_write", api.write) &&
        find(library, "pa_simple_drain", api.drain) &&
        find(library, "pa_simple_flush", api.flush) && find(library, "pa_simple_free", api.free) &&
        find(library, "pa_strerror", api.strerror))
        return api;
    return std::nullopt;
}

QString withServerWords(std::string_view reason, const PulseApi& api, int error) {
    return QString::fromUtf8(reason) + u' ' +
           QString::fromUtf8(texts::kServerSays).arg(QString::fromUtf8(api.strerror(error)));
}

constexpr std::uint32_t kBytesPerFrame = 4;
// A short queue in the server, so that a step is heard at once and a stop
// silences within a few blocks.
constexpr std::uint32_t kQueuedBytes = static_cast<std::uint32_t>(
    plot::sound::kSampleRate * kQueuedTime.count() / 1000 * kBytesPerFrame);

class PulseOutput : public Output {
public:
    // Takes over the connection, which the destructor frees; the table is copied because the
    // factory's own ends with its call.
    PulseOutput(const PulseApi& api, pulse::Simple* connection) : api_(api), s_(connection) {}
    ~PulseOutput() override { api_.free(s_); }

    std::optional<QString> write(const std::uint8_t* data, std::size_t bytes) override {
        int error = 0;
        if (api_.write(s_, data, bytes, &error) < 0)
            return withServerWords(texts::kServerGone, api_, error);
        return std::nullopt;
    }
    // The interface gives flush no result, so the error code is dropped.
    void flush() override {
        int error = 0;
        api_.flush(s_, &error);
    }
    std::optional<QString> drain() override {
        int error = 0;
        if (api_.drain(s_, &error) < 0) return withServerWords(texts::kServerGone, api_, error);
        return std::nullopt;
    }

private:
    PulseApi api_;
    pulse::Simple* s_;
};

}  // namespace

OutputFactory pulseOutput(std::string library) {
    return [library = std::move(library),
            client = QCoreApplication::applicationName().toStdString()]() -> Opened {
        const std::optional<PulseApi> api = load(library);
        if (!api) return {nullptr, QString::fromUtf8(texts::kNoLibrary), true};
        const pulse::SampleSpec sampleFormat{pulse::kSampleS16LE, plot::sound::kSampleRate, 2};
        // Only the target length is set: a 25th of a second, the 40 ms that kQueuedTime in
        // toneplayer.cpp counts on.
        const pulse::BufferAttr attr{pulse::kServerChooses, kQueuedBytes, pulse::kServerChooses,
                                     pulse::kServerChooses, pulse::kServerChooses};
        int error = 0;
        // A string_view promises no closing zero, which the C call needs; the copy supplies it.
        const std::string stream(texts::kStreamName);
        pulse::Simple* s = api->open(nullptr, client.c_str(), pulse::kStreamPlayback, nullptr,
                                     stream.c_str(), &sampleFormat, nullptr, &attr, &error);
        if (!s) return {nullptr, withServerWords(texts::kNoServer, *api, error), false};
        return {std::make_unique<PulseOutput>(*api, s), QString(), false};
    };
}

}  // namespace soundout
