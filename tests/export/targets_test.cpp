// SPDX-License-Identifier: GPL-3.0-or-later
// Where the graph's file goes when the target is no plain file, its name nearly
// fills the folder's limit, the folder is sticky or read-only, or a link leads
// into a folder that cannot be written: every file system entry is compared
// before and after (type, mode, owner, node, contents), and the message whole.
// Cases that need another user are run by a child process that root turns into
// one; cases that need root skip for anyone else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/exportfixture.h"
#include "graphexport/graphfile.h"

namespace {

// The one who writes where root would be let through; the owner of "another user's" file.
constexpr uid_t kWriter = 64999;
constexpr uid_t kOtherUser = 65534;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

struct Entry {
    mode_t mode = 0;
    uid_t owner = 0;
    ino_t node = 0;
    QByteArray contents;  // a plain file's bytes, a link's target

    bool operator==(const Entry&) const = default;
};

// Every entry below `folder`, by its path relative to it, without opening
// anything that is not a plain file (a pipe would block, a device would answer).
QMap<QString, Entry> entriesBelow(const QString& folder) {
    QMap<QString, Entry> found;
    std::function<void(const QString&)> walk = [&](const QString& relative) {
        const QDir dir(QDir(folder).filePath(relative));
        const QStringList names =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            struct stat info {};
            if (lstat(local(path).c_str(), &info) != 0) continue;
            Entry entry{info.st_mode, info.st_uid, info.st_ino, {}};
            if (S_ISREG(info.st_mode)) {
                QFile file(path);
                entry.contents = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            } else if (S_ISLNK(info.st_mode)) {
                entry.contents = QFile::encodeName(QFile::symLinkTarget(path));
            }
            const QString key = relative.isEmpty() ? name : relative + u'/' + name;
            found.insert(key, entry);
            if (S_ISDIR(info.st_mode)) walk(key);
        }
    };
    walk({});
    return found;
}

QString describe(const QMap<QString, Entry>& entries) {
    QString text;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        text += QStringLiteral("%1 mode %2 owner %3 node %4 \"%5\"\n")
                    .arg(it.key())
                    .arg(it->mode, 0, 8)
                    .arg(it->owner)
                    .arg(it->node)
                    .arg(QString::fromUtf8(it->contents.left(40)));
    }
    return text;
}

bool makeFile(const QString& path, const QByteArray& contents, mode_t mode = 0644) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() &&
           chmod(local(path).c_str(), mode) == 0;
}

// Turns a child process into the one who writes; false where this system does not allow it.
using Become = std::function<bool()>;

bool becomeUser(uid_t uid) {
    return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0;
}

// Root as in a container that withholds the right to remove and replace the
// files of others in a sticky folder.
bool becomeRootWithoutFowner() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << (CAP_FOWNER % 32);
    for (auto* set : {&data[CAP_FOWNER / 32].effective, &data[CAP_FOWNER / 32].permitted,
                      &data[CAP_FOWNER / 32].inheritable})
        *set &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

// What writeFile says when run by this process, or by a child that `become`
// turns into someone else: its message, or nothing where it succeeded.
std::optional<QString> writeAs(const Become& become, const QByteArray& contents,
                               const QString& path) {
    if (!become) return graphexport::writeFile(contents, path);
    int channel[2];
    if (pipe(channel) != 0) return utf8("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (!become()) _exit(2);
        const std::optional<QString> said = graphexport::writeFile(contents, path);
        const QByteArray reply = said ? QByteArray(1, 'F') + said->toUtf8() : QByteArray("S");
        const bool sent = write(channel[1], reply.constData(), reply.size()) == reply.size();
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    QByteArray reply;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) reply.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the writer ended with %1").arg(status);
    if (reply == "S") return std::nullopt;
    return QString::fromUtf8(reply.mid(1));
}

mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// A scratch folder that every user may enter, so that a writer of another uid reaches it.
class Scratch {
public:
    Scratch() { chmod(local(dir_.path()).c_str(), 0755); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    // What the cases mount or lock, undone so that the folder can go.
    ~Scratch() {
        umount2(local(path("ro")).c_str(), MNT_DETACH);
        chmod(local(path("gesperrt")).c_str(), 0755);
    }
    QString path(const char* name) const { return dir_.filePath(utf8(name)); }
    QString root() const { return dir_.path(); }
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

const QByteArray kNewBytes = "the new graph";
const QByteArray kOldBytes = "the earlier file";

// Who writes: this process, or where it is root and root would be let through,
// another user, or root without the right to replace others' files.
enum class Writer { ThisProcess, AnotherUser, RootWithoutFowner };

struct Refusal {
    const char* name;
    Writer writer;
    // Makes the surroundings; the path to write, or nothing where they could not be made.
    std::function<std::optional<QString>(Scratch&)> setUp;
    // The message, given the scratch folder.
    std::function<QString(const Scratch&)> message;
};

const QByteArray kNotRegular =
    "Das Ziel ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; es "
    "bleibt, wie es ist.";

QString notRegular(const Scratch&) {
    return QString::fromUtf8(kNotRegular);
}

// Whether a child of this process may turn into the writer (a container may map
// no other users, or withhold the right to change capabilities).
bool mayBecome(const Become& become) {
    const pid_t child = fork();
    if (child == 0) _exit(become() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Become writerFor(Writer writer) {
    if (geteuid() != 0 || writer == Writer::ThisProcess) return {};
    if (writer == Writer::AnotherUser) return [] { return becomeUser(kWriter); };
    return &becomeRootWithoutFowner;
}

// Writes where `c` says, then compares every entry and the message. Returns why
// the case could not be made here, or nothing once it has been checked.
std::optional<std::string> checkRefused(const Refusal& c) {
    SCOPED_TRACE(c.name);
    const Become writer = writerFor(c.writer);
    if (writer && !mayBecome(writer))
        return std::string(c.name) + ": the writer cannot be taken on here";
    Scratch scratch;
    EXPECT_TRUE(scratch.valid());
    const std::optional<QString> path = c.setUp(scratch);
    if (!path) return std::string(c.name) + ": cannot be made here (" + strerror(errno) + ")";
    const QMap<QString, Entry> before = entriesBelow(scratch.root());
    const std::optional<QString> said = writeAs(writer, kNewBytes, *path);
    const QMap<QString, Entry> after = entriesBelow(scratch.root());
    EXPECT_EQ(after, before) << "before:\n"
                             << describe(before).toStdString() << "after:\n"
                             << describe(after).toStdString();
    EXPECT_EQ(said.value_or(QString()), c.message(scratch))
        << said.value_or(QString()).toStdString();
    return std::nullopt;
}

// Every case is checked where it can be made; the test is skipped, with the
// reasons, where some could not.
void checkAllRefused(std::span<const Refusal> cases) {
    std::string notMade;
    for (const Refusal& c : cases) {
        if (const std::optional<std::string> why = checkRefused(c)) notMade += *why + "; ";
    }
    if (!notMade.empty()) GTEST_SKIP() << notMade;
}

TEST(GraphFileTargets, APipeASocketOrAnUnwritableFolderBehindALinkIsLeftAsItWas) {
    const Refusal cases[] = {
        {"a pipe", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> {
             if (mkfifo(local(s.path("Rohr")).c_str(), 0666) != 0) return std::nullopt;
             return s.path("Rohr");
         },
         notRegular},
        {"a link to a pipe", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> {
             if (mkfifo(local(s.path("Rohr")).c_str(), 0666) != 0 ||
                 symlink("Rohr", local(s.path("grafik.png")).c_str()) != 0)
                 return std::nullopt;
             return s.path("grafik.png");
         },
         notRegular},
        {"a socket", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> {
             if (!exporttest::makeSocket(s.path("Buchse"))) return std::nullopt;
             return s.path("Buchse");
         },
         notRegular},
        {"a link into a folder that cannot be written", Writer::AnotherUser,
         [](Scratch& s) -> std::optional<QString> {
             const QString mine = s.path("meins");
             if (mkdir(local(s.path("gesperrt")).c_str(), 0755) != 0 ||
                 !makeFile(s.path("gesperrt/bild.png"), kOldBytes, 0666) ||
                 mkdir(local(mine).c_str(), 0777) != 0 || chmod(local(mine).c_str(), 0777) != 0 ||
                 symlink("../gesperrt/bild.png", local(mine + QStringLiteral("/bild.png")).c_str()))
                 return std::nullopt;
             if (geteuid() != 0 && chmod(local(s.path("gesperrt")).c_str(), 0555) != 0)
                 return std::nullopt;
             return mine + QStringLiteral("/bild.png");
         },
         [](const Scratch& s) {
             return utf8("Die Datei lässt sich in diesem Ordner nicht anlegen.\nOrdner: ") +
                    s.path("gesperrt") + utf8("\nGrund: Dafür fehlt die Berechtigung.");
         }},
        {"a name beyond the limit", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> { return s.root() + u'/' + QString(256, u'n'); },
         [](const Scratch& s) {
             return utf8("Die Datei lässt sich in diesem Ordner nicht anlegen.\nOrdner: ") +
                    s.root() + utf8("\nGrund: Der Name ist für dieses Dateisystem zu lang.");
         }},
    };
    checkAllRefused(cases);
}

// A file of kOtherUser's in a sticky folder that `folderOwner` owns.
std::optional<QString> anotherUsersFileInAStickyFolder(Scratch& s, uid_t folderOwner) {
    const QString folder = s.path("tmp");
    const QString file = folder + QStringLiteral("/fremd.png");
    if (mkdir(local(folder).c_str(), 0777) != 0 || chmod(local(folder).c_str(), 01777) != 0 ||
        chown(local(folder).c_str(), folderOwner, folderOwner) != 0 ||
        !makeFile(file, kOldBytes, 0666) || chown(local(file).c_str(), kOtherUser, kOtherUser) != 0)
        return std::nullopt;
    return file;
}

QString othersFile(const Scratch& s) {
    return utf8(
               "Die vorhandene Datei gehört einem anderen Benutzer, und dieser Ordner lässt nur "
               "ihren Besitzer sie ersetzen. Bitte einen anderen Namen oder einen anderen Ordner "
               "wählen.\nOrdner: ") +
           s.path("tmp");
}

TEST(GraphFileTargets, ADeviceAndAnotherUsersFileInAStickyFolderAreLeftAsTheyWere) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a device node or another user's file";
    const Refusal cases[] = {
        {"a device node", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> {
             if (mknod(local(s.path("null")).c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 return std::nullopt;
             return s.path("null");
         },
         notRegular},
        {"a link to a device node", Writer::ThisProcess,
         [](Scratch& s) -> std::optional<QString> {
             if (mknod(local(s.path("full")).c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 ||
                 symlink(local(s.path("full")).c_str(), local(s.path("blatt.pdf")).c_str()) != 0)
                 return std::nullopt;
             return s.path("blatt.pdf");
         },
         notRegular},
        {"another user's file in a sticky folder", Writer::AnotherUser,
         [](Scratch& s) { return anotherUsersFileInAStickyFolder(s, 0); }, othersFile},
        // The temporary file, already given to the file's owner, is taken back
        // and removed: root without that right could not remove it as theirs.
        {"another user's file in a third one's sticky folder, by root without CAP_FOWNER",
         Writer::RootWithoutFowner,
         [](Scratch& s) { return anotherUsersFileInAStickyFolder(s, kWriter); }, othersFile},
    };
    checkAllRefused(cases);
}

// Rights the mode grants to others do not let this user replace a file: root's
// file in the user's own folder, a classmate's in a shared folder without the
// sticky bit.
TEST(GraphFileTargets, AFileThisUserMayNotWriteIsLeftAsItWasWhateverItsModeGrantsOthers) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files of two other users";
    struct Rights {
        const char* name;
        uid_t folderOwner;
        mode_t folderMode;
        uid_t fileOwner;
        mode_t fileMode;
    };
    const Rights rights[] = {
        {"root's 0644 file in the user's own folder", kWriter, 0755, 0, 0644},
        {"root's 0600 file in the user's own folder", kWriter, 0755, 0, 0600},
        {"a classmate's 0644 file in a shared folder", 0, 0777, kOtherUser, 0644},
        {"a classmate's 0640 file of the user's group", 0, 0777, kOtherUser, 0640},
    };
    std::vector<Refusal> cases;
    for (const Rights& r : rights) {
        cases.push_back(
            {r.name, Writer::AnotherUser,
             [r](Scratch& s) -> std::optional<QString> {
                 const QString folder = s.path("klasse");
                 const QString file = folder + QStringLiteral("/arbeit.png");
                 if (mkdir(local(folder).c_str(), r.folderMode) != 0 ||
                     chmod(local(folder).c_str(), r.folderMode) != 0 ||
                     chown(local(folder).c_str(), r.folderOwner, r.folderOwner) != 0 ||
                     !makeFile(file, kOldBytes, r.fileMode) ||
                     chown(local(file).c_str(), r.fileOwner, kWriter) != 0)
                     return std::nullopt;
                 return file;
             },
             [](const Scratch&) {
                 return utf8(
                     "Die vorhandene Datei darf unter diesem Benutzerkonto nicht überschrieben "
                     "werden; sie bleibt, wie sie ist.\nGrund: Dafür fehlt die Berechtigung.");
             }});
    }
    checkAllRefused(cases);
}

// A tmpfs mounted read-only over a folder of the scratch, where this process may mount.
TEST(GraphFileTargets, AReadOnlyFileSystemIsSaidInGermanAndLeftAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can mount a read-only file system";
    Scratch probe;
    const std::string folder = local(probe.path("versuch"));
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "no mount allowed here: " << strerror(errno);
    umount2(folder.c_str(), MNT_DETACH);

    const Refusal readOnly{
        "a read-only file system", Writer::ThisProcess,
        [](Scratch& s) -> std::optional<QString> {
            const std::string mounted = local(s.path("ro"));
            if (mkdir(mounted.c_str(), 0755) != 0 ||
                mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=64k") != 0)
                return std::nullopt;
            if (!makeFile(s.path("ro/alt.png"), kOldBytes, 0666) ||
                mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return std::nullopt;
            return s.path("ro/alt.png");
        },
        [](const Scratch& s) {
            return utf8("Die Datei lässt sich in diesem Ordner nicht anlegen.\nOrdner: ") +
                   s.path("ro") + utf8("\nGrund: Der Datenträger ist nur zum Lesen eingebunden.");
        }};
    checkAllRefused(std::span(&readOnly, 1));
}

// Rows a user could only save to before: the file is replaced whole, keeps its
// mode, and nothing else in the folder changes.
TEST(GraphFileTargets, ANameThatNearlyFillsTheLimitAndALinkToAFileAreWrittenWhole) {
    struct Case {
        const char* name;
        std::function<QString(Scratch&)> setUp;  // the path to write
        const char* written;                     // the plain file that gets the new bytes
    };
    const std::string longName = std::string(246, 'g') + ".png";  // 250 bytes
    const std::string longest = std::string(251, 'h') + ".png";   // 255 bytes
    const Case cases[] = {
        {"250 bytes over an existing file",
         [&](Scratch& s) {
             EXPECT_TRUE(makeFile(s.path(longName.c_str()), kOldBytes, 0640));
             return s.path(longName.c_str());
         },
         longName.c_str()},
        {"255 bytes, a new file", [&](Scratch& s) { return s.path(longest.c_str()); },
         longest.c_str()},
        {"a link to a file in another folder",
         [](Scratch& s) {
             QDir(s.root()).mkdir(QStringLiteral("ziel"));
             EXPECT_TRUE(makeFile(s.path("ziel/echt.png"), kOldBytes, 0600));
             EXPECT_EQ(symlink("ziel/echt.png", local(s.path("verweis.png")).c_str()), 0);
             return s.path("verweis.png");
         },
         "ziel/echt.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        ASSERT_TRUE(scratch.valid());
        const QString path = c.setUp(scratch);
        QMap<QString, Entry> expected = entriesBelow(scratch.root());
        const std::optional<QString> said = graphexport::writeFile(kNewBytes, path);
        EXPECT_FALSE(said.has_value()) << said.value_or(QString()).toStdString();
        const QMap<QString, Entry> after = entriesBelow(scratch.root());
        const QString written = utf8(c.written);
        ASSERT_TRUE(after.contains(written));
        const mode_t newMode = S_IFREG | (0666 & ~currentUmask());
        Entry& entry = expected[written];
        if (entry.mode == 0) entry = Entry{newMode, geteuid(), 0, {}};
        entry.node = after[written].node;
        entry.contents = kNewBytes;
        EXPECT_EQ(after, expected) << "expected:\n"
                                   << describe(expected).toStdString() << "after:\n"
                                   << describe(after).toStdString();
    }
}

// The reason is ours in any locale, never the system's English words: for a
// cause we have no words of our own for, the system's short name and number.
TEST(GraphFileTargets, TheCommonCausesAreSaidInGermanWhateverTheLocale) {
    struct Case {
        int error;
        const char* cause;
    };
    const Case cases[] = {
        {EACCES, "Grund: Dafür fehlt die Berechtigung."},
        {EPERM, "Grund: Das System erlaubt diesen Vorgang nicht."},
        {EROFS, "Grund: Der Datenträger ist nur zum Lesen eingebunden."},
        {ENOSPC, "Grund: Der Datenträger ist voll."},
        {EDQUOT, "Grund: Der zugeteilte Platz auf dem Datenträger ist aufgebraucht."},
        {ENOENT, "Grund: Den Ordner gibt es nicht."},
        {ENOTDIR, "Grund: Den Ordner gibt es nicht."},
        {ENAMETOOLONG, "Grund: Der Name ist für dieses Dateisystem zu lang."},
        {ENXIO, "Grund: Das ist keine gewöhnliche Datei."},
        {ELOOP,
         "Grund: Zu viele symbolische Verknüpfungen hintereinander, vielleicht ein Kreis aus "
         "Verknüpfungen."},
        {EIO, "Grund: Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."},
        {EXDEV, "Grund: Die Verknüpfung führt auf einen anderen Datenträger."},
        {EHWPOISON, "Grund: Das System meldet den Fehler EHWPOISON (Nummer 133)."},
    };
    const std::string oldLocale = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    for (const Case& c : cases) EXPECT_EQ(graphexport::causeOf(c.error), utf8(c.cause)) << c.error;
    for (int error = 1; error <= EHWPOISON; ++error) {
        const QString cause = graphexport::causeOf(error);
        EXPECT_TRUE(cause.startsWith(utf8("Grund: "))) << error;
        EXPECT_FALSE(cause.contains(QString::fromLocal8Bit(std::strerror(error))))
            << cause.toStdString();
    }
    std::setlocale(LC_MESSAGES, oldLocale.c_str());
}

using exporttest::ExportTest;
using exporttest::MessageWatch;

// Through the real commands: Ctrl+S and printing into a file from the preview.
TEST_F(ExportTest, ASaveOrPrintOntoAPipeLeavesItAPipeAndSaysItIsNoPlainFile) {
    drawParabolaWithHelperPoints();
    const QString pipe = QDir(home.path()).filePath(QStringLiteral("Rohr"));
    ASSERT_EQ(mkfifo(local(pipe).c_str(), 0666), 0);
    const QString reason = QString::fromUtf8(kNotRegular);
    struct Case {
        const char* name;
        const char* heading;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"save", "Die Grafik wurde nicht gespeichert.",
         [&] {
             commands->setFileChoice([&](QWidget&, const graphexport::SaveChoice&) {
                 return graphexport::SaveChoice{pipe, 1};
             });
             QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
         }},
        {"print", "Die Grafik wurde nicht gedruckt.",
         [&] {
             windowtest::ModalWatch watch([&](QWidget& modal) {
                 auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
                 ASSERT_NE(preview, nullptr);
                 preview->printer()->setOutputFormat(QPrinter::PdfFormat);
                 preview->printer()->setOutputFileName(pipe);
                 preview->findChild<QPrintPreviewWidget*>()->print();
             });
             QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
             EXPECT_EQ(watch.seen(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, Entry> before = entriesBelow(home.path());
        MessageWatch messages;
        ASSERT_TRUE(windowtest::showActive(*w));
        c.command();
        QTest::qWait(20);
        EXPECT_EQ(entriesBelow(home.path()), before);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_EQ(messages.texts.first(),
                  utf8(c.heading) + utf8("\n\nDatei: ") + pipe + u'\n' + reason);
    }
}

}  // namespace
