// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/graphfile.h"

#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "graphexport/exporttexts.h"

namespace graphexport {

namespace {

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

QString withSystemWords(std::string_view reason, const QString& systemWords) {
    return QString::fromUtf8(reason) + u'\n' +
           QString::fromUtf8(texts::kSystemSays).arg(systemWords);
}

QString openFailure(const QSaveFile& file, const QFileInfo& target) {
    if (!target.absoluteDir().exists()) return QString::fromUtf8(texts::kNoFolder);
    return withSystemWords(texts::kCannotCreate, file.errorString());
}

QString writeFailure(const QSaveFile& file) {
    const std::string_view reason =
        file.error() == QFileDevice::ResourceError ? texts::kDiskFull : texts::kWriteFailed;
    return withSystemWords(reason, file.errorString());
}

// A short write (the disk filled up in the middle of it) reports no failure;
// the write after it fails and says why.
bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

QImage enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<QString> writeFile(const QByteArray& contents, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return QString::fromUtf8(texts::kIsFolder);
    if (target.exists() && !(target.permissions() & kAnyWrite))
        return QString::fromUtf8(texts::kReadOnly);
    // Unbuffered, so that nothing is left for `commit` to flush: it would not
    // notice a flush that fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return openFailure(file, target);
    if (!writeAll(file, contents)) {
        const QString failure = writeFailure(file);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit()) return writeFailure(file);
    return std::nullopt;
}

std::optional<QString> writePng(const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) return withSystemWords(texts::kWriteFailed, writer.errorString());
    return writeFile(png, path);
}

}  // namespace graphexport
