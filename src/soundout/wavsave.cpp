// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundout/wavsave.h"

#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "graphexport/graphcommands.h"
#include "graphexport/graphfile.h"
#include "soundout/soundtexts.h"

namespace soundout {

namespace {

// The music folder where there is one, the home folder otherwise.
QString firstFolder() {
    // The location may come back empty or name a folder that does not exist; both lead to the home
    // folder.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

}  // namespace

WavSaver::WavSaver() : fileChoice_(askWhereToSaveWav), folder_(firstFolder()) {}

// False covers a cancelled dialog as well as a failed write; only the failed write shows a
// message.
bool WavSaver::save(QWidget& parent, const std::vector<std::uint8_t>& wav) {
    const QString suggestion = QDir(folder_).filePath(QString::fromUtf8(texts::kDefaultFileName));
    const std::optional<QString> path = fileChoice_(parent, suggestion);
    if (!path) return false;
    // Kept before writing, so the next dialog opens in the chosen folder even when this write
    // fails.
    folder_ = QFileInfo(*path).absolutePath();
    const QByteArray bytes(reinterpret_cast<const char*>(wav.data()),
                           static_cast<qsizetype>(wav.size()));
    if (const std::optional<QString> failure = graphexport::writeFile(bytes, *path)) {
        graphexport::tellNotSaved(parent, QString::fromUtf8(texts::kNotSaved), *path, *failure);
        return false;
    }
    return true;
}

std::optional<QString> askWhereToSaveWav(QWidget& parent, const QString& suggestion) {
    QFileDialog dialog(&parent, QString::fromUtf8(texts::kSaveTitle));
    // Set before the other properties, as Qt asks for this option: it decides which dialog they
    // apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(texts::kWavFilter));
    // Added only to a name typed without a suffix: "Ton" becomes "Ton.wav".
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Keeps first() from being called on an empty list; the caller treats this like a cancelled
    // dialog.
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace soundout
