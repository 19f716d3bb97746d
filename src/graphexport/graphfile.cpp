// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/graphfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "graphexport/exporttexts.h"

namespace graphexport {

namespace {

// As the kernel's own bound on a chain of symbolic links.
constexpr int kMostLinks = 40;
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr std::string_view kShortTemporaryName = ".kurvato-XXXXXX";

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text);
}

QString folderLine(const std::string& folder) {
    return fromUtf8(texts::kFolderLine)
        .arg(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder))));
}

QString failure(std::string_view reason, const std::string& folder, int error) {
    QString text = fromUtf8(reason);
    if (!folder.empty()) text += u'\n' + folderLine(folder);
    return text + u'\n' + causeOf(error);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Where a chain of symbolic links ends: the file really written, or the name a
// new file gets. A link is written through, never replaced by a file of its
// own, so that the folder that must take the new file is the target's.
std::string followLinks(std::string path, int& error) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0) {
            error = errno;
            return {};
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + '/' + next;
    }
    error = ELOOP;
    return {};
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A file of the target's folder under a name no one else has, removed again
// unless it took the target's place. Its name fits the folder's limit on names
// even where the target's own name nearly fills it.
class TemporaryFile {
public:
    TemporaryFile(const std::string& folder, const std::string& name) {
        long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
        if (longest <= 0) longest = NAME_MAX;
        const std::string own = '.' + name + std::string(kTemporarySuffix);
        path_ =
            folder + '/' +
            (own.size() <= static_cast<std::size_t>(longest) ? own
                                                             : std::string(kShortTemporaryName));
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
        removeOnExit_ = fd_ >= 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    // Given to another user, the file may be one this process can no longer
    // remove (in a sticky folder, without the right to remove others' files):
    // it is taken back first.
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!removeOnExit_) return;
        // Not taken back, it is still removed where the folder allows that.
        [[maybe_unused]] const bool takenBack =
            !givenAway_ || lchown(path_.c_str(), geteuid(), getegid()) == 0;
        unlink(path_.c_str());
    }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    bool giveTo(uid_t owner, gid_t group) {
        givenAway_ = true;
        return fchown(fd_, owner, group) == 0;
    }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void keep() { removeOnExit_ = false; }

private:
    std::string path_;
    int fd_ = -1;
    bool removeOnExit_ = false;
    bool givenAway_ = false;
};

// A short write (the disk filled up in the middle of it) is followed by one
// that fails and says why.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// In a sticky folder only the owner of a file (or of the folder) may replace it.
bool onlyItsOwnerMayReplace(const std::string& folder, const struct stat& file) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !(info.st_mode & S_ISVTX)) return false;
    return file.st_uid != geteuid() && info.st_uid != geteuid();
}

QString writeFailure(int error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    return failure(full ? texts::kDiskFull : texts::kWriteFailed, {}, error);
}

// Whether the one who runs the program may write the file, by the rights it
// really has (its effective user and groups, and root's), not by its mode alone.
bool mayNotWrite(const std::string& file) {
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

}  // namespace

QString causeOf(int error) {
    switch (error) {
        case EACCES:
            return fromUtf8(texts::kCauseNoPermission);
        case EPERM:
            return fromUtf8(texts::kCauseNotPermitted);
        case EROFS:
            return fromUtf8(texts::kCauseReadOnlyDisk);
        case ENOSPC:
            return fromUtf8(texts::kCauseDiskFull);
        case EDQUOT:
            return fromUtf8(texts::kCauseQuota);
        case ENOENT:
        case ENOTDIR:
            return fromUtf8(texts::kCauseNoFolder);
        case ENAMETOOLONG:
            return fromUtf8(texts::kCauseNameTooLong);
        case ENXIO:
        case ESPIPE:
        case ENODEV:
            return fromUtf8(texts::kCauseNotRegular);
        case ELOOP:
            return fromUtf8(texts::kCauseLinkLoop);
        case EISDIR:
            return fromUtf8(texts::kCauseIsFolder);
        case EIO:
            return fromUtf8(texts::kCauseInput);
        case EFBIG:
        case EOVERFLOW:
            return fromUtf8(texts::kCauseTooLarge);
        case EMFILE:
        case ENFILE:
            return fromUtf8(texts::kCauseTooManyFiles);
        case ENOMEM:
            return fromUtf8(texts::kCauseNoMemory);
        case EBUSY:
        case ETXTBSY:
            return fromUtf8(texts::kCauseBusy);
        case EXDEV:
            return fromUtf8(texts::kCauseOtherDisk);
        case EMLINK:
            return fromUtf8(texts::kCauseTooManyLinks);
        case EEXIST:
        case ENOTEMPTY:
            return fromUtf8(texts::kCauseExists);
        case EOPNOTSUPP:
            return fromUtf8(texts::kCauseUnsupported);
        case ESTALE:
            return fromUtf8(texts::kCauseGone);
        case EINTR:
        case EAGAIN:
            return fromUtf8(texts::kCauseInterrupted);
        case EINVAL:
            return fromUtf8(texts::kCauseInvalid);
        default: {
            const char* name = strerrorname_np(error);
            return fromUtf8(texts::kCauseOther)
                .arg(name ? QString::fromLatin1(name) : QStringLiteral("?"))
                .arg(error);
        }
    }
}

QImage enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<QString> writeFile(const QByteArray& contents, const QString& path) {
    int error = 0;
    const std::string target =
        followLinks(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString(), error);
    if (target.empty()) return failure(texts::kCannotCreate, {}, error);
    // The folder as the message names it: where a link led, without its "..".
    std::string folder = folderOf(target);
    if (char* real = realpath(folder.c_str(), nullptr)) {
        folder = real;
        std::free(real);
    }

    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) return fromUtf8(texts::kIsFolder);
        // A device, a pipe or a socket would become a plain file, for root too.
        if (!S_ISREG(old.st_mode)) return fromUtf8(texts::kNotRegular);
        if (!(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return fromUtf8(texts::kReadOnly);
        if (mayNotWrite(target)) return fromUtf8(texts::kNotYoursToWrite) + u'\n' + causeOf(EACCES);
    }

    TemporaryFile file(folder, nameOf(target));
    if (!file.isOpen()) {
        error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return fromUtf8(texts::kNoFolder) + u'\n' + folderLine(folder);
        return failure(texts::kCannotCreate, folder, error);
    }
    fchmod(file.fd(), replacing ? (old.st_mode & 0777) : newFileMode());
    // Root rewriting someone's file leaves it theirs; anyone else may not give it away.
    if (replacing && geteuid() == 0 && !file.giveTo(old.st_uid, old.st_gid)) {
        error = errno;
        return failure(texts::kCannotCreate, folder, error);
    }
    if (!writeAll(file.fd(), contents) || fsync(file.fd()) != 0) return writeFailure(errno);
    if (!file.close()) return writeFailure(errno);

    if (rename(file.path().c_str(), target.c_str()) != 0) {
        error = errno;
        if (replacing && (error == EPERM || error == EACCES) && onlyItsOwnerMayReplace(folder, old))
            return fromUtf8(texts::kOthersFile) + u'\n' + folderLine(folder);
        return failure(replacing ? texts::kCannotReplace : texts::kCannotCreate, folder, error);
    }
    file.keep();
    // The new file is in place; a folder that cannot be synced leaves it there all the same.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

std::optional<QString> writePng(const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        return fromUtf8(texts::kPictureFailed);
    }
    return writeFile(png, path);
}

}  // namespace graphexport
