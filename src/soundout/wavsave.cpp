// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundout/wavsave.h"

#include <QByteArray>
#include <QString>

#include "soundout/soundtexts.h"

namespace soundout {

namespace {

graphexport::SaveRequest wavSaveRequest() {
    return graphexport::SaveRequest{QString::fromUtf8(texts::kSaveTitle),
                                    {{QString::fromUtf8(texts::kWavFilter), QStringLiteral("wav")}},
                                    QString::fromUtf8(texts::kDefaultFileName),
                                    QString::fromUtf8(texts::kNotSaved),
                                    QStandardPaths::MusicLocation};
}

}  // namespace

WavSaver::WavSaver() : saver_(wavSaveRequest()) {}

bool WavSaver::save(QWidget& parent, const std::vector<std::uint8_t>& wav) {
    return saver_.save(parent, QByteArray(reinterpret_cast<const char*>(wav.data()),
                                          static_cast<qsizetype>(wav.size())));
}

}  // namespace soundout
