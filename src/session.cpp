// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "desktoptexts.h"

namespace session {
namespace {

constexpr int kFewestColourBits = 16;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void say(const QString& line) {
    std::fputs(text(desktoptexts::kLine).arg(line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

QString displayNamed(const char* variable) {
    const QString display = qEnvironmentVariable(variable);
    return display.isEmpty() ? QString() : text(desktoptexts::kDisplayName).arg(display);
}

// Why Qt could not start a platform. Qt names a platform it does not have in a warning
// of its own before the end ("Could not find the Qt platform plugin …"), and the ones
// it has in its last words.
QString whyNoPlatform(const QString& lastWords) {
    static const QRegularExpression notFound(
        QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression available(
        QStringLiteral(R"(Available platform plugins are: ([^\n]*)\.)"));
    for (const HeldMessage& held : heldMessages) {
        const QRegularExpressionMatch missing = notFound.match(held.text);
        if (!missing.hasMatch()) continue;
        const QString name = missing.captured(1);
        if (name.startsWith(QLatin1String("wayland"))) {
            return text(desktoptexts::kNoWaylandPlatform).arg(displayNamed("WAYLAND_DISPLAY"));
        }
        return text(desktoptexts::kUnknownPlatform)
            .arg(name, available.match(lastWords).captured(1));
    }
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return text(desktoptexts::kNoConnection)
        .arg(displayNamed(wayland ? "WAYLAND_DISPLAY" : "DISPLAY"));
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        say(whyNoPlatform(message));
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category), message});
}

// Qt checks the folder for run-time files when something first asks for it and warns
// in English when XDG_RUNTIME_DIR is unset or names a folder it will not use: the same
// in German. Nothing for any other message.
std::optional<QString> runtimeFolderLine(const QString& message) {
    struct Warning {
        QRegularExpression english;
        const char* german;
    };
    static const Warning warnings[] = {
        {QRegularExpression(
             QStringLiteral(R"(^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '(.*)'$)")),
         desktoptexts::kRuntimeFolderUnset},
        {QRegularExpression(QStringLiteral(
             R"(^QStandardPaths: wrong permissions on runtime directory (.*), (\d+) instead of (\d+)$)")),
         desktoptexts::kRuntimeFolderRights},
        {QRegularExpression(QStringLiteral(
             R"(^QStandardPaths: runtime directory '(.*)' is not owned by UID (\d+), but )")),
         desktoptexts::kRuntimeFolderOwner},
        {QRegularExpression(
             QStringLiteral(R"(^QStandardPaths: runtime directory '(.*)' is not a directory, )")),
         desktoptexts::kRuntimeFolderNoFolder},
        {QRegularExpression(
             QStringLiteral(R"(^QStandardPaths: error creating runtime directory '(.*)' \()")),
         desktoptexts::kRuntimeFolderNotMade},
    };
    for (const Warning& warning : warnings) {
        const QRegularExpressionMatch found = warning.english.match(message);
        if (!found.hasMatch()) continue;
        const QString german = text(warning.german);
        switch (warning.english.captureCount()) {
            case 1:
                return german.arg(found.captured(1));
            case 2:
                return german.arg(found.captured(1), found.captured(2));
            default:
                return german.arg(found.captured(1), found.captured(2), found.captured(3));
        }
    }
    return std::nullopt;
}

QtMessageHandler handlerBeforeWatch = nullptr;

// Qt's platforms end the program when the connection breaks, after an English warning
// of their own: that warning is the one sign of it a program gets.
bool saysConnectionBroke(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void sayWhenBroken(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysConnectionBroke(message)) {
        // Wayland's event thread and the main thread may both find the connection
        // gone at once: the user hears of it once, and the thread that comes second
        // waits until the first has said it and ended the program.
        static std::atomic_flag saying;
        if (saying.test_and_set()) saying.wait(true);
        say(text(desktoptexts::kConnectionLost));
        std::_Exit(1);
    }
    if (const std::optional<QString> line = runtimeFolderLine(message)) return say(*line);
    handlerBeforeWatch(type, context, message);
}

}  // namespace

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    say(text(desktoptexts::kNoSession));
    return false;
}

void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

DisplayConnection::DisplayConnection() {
    previousHandler = qInstallMessageHandler(holdOrFail);
}

void DisplayConnection::dropHeldMessages() {
    heldMessages.clear();
}

DisplayConnection::~DisplayConnection() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        if (const std::optional<QString> line = runtimeFolderLine(message.text)) {
            say(*line);
            continue;
        }
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

bool screenIsUsable() {
    // Without a screen (a frame buffer platform that found none), Qt goes on with a
    // guess, and the windows would be sized against nothing.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        say(text(desktoptexts::kNoScreen));
        return false;
    }
    if (screen->depth() >= kFewestColourBits) return true;
    say(text(desktoptexts::kShallowScreen).arg(screen->depth()).arg(kFewestColourBits));
    return false;
}

void sayWhenTheConnectionBreaks() {
    handlerBeforeWatch = qInstallMessageHandler(sayWhenBroken);
}

void belongToLauncher() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}

}  // namespace session
