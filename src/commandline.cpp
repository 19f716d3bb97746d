// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <span>

#include "desktoptexts.h"
#include "qttranslations.h"

namespace commandline {
namespace {

constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 4;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool print(std::FILE* stream, const QString& line) {
    const int written = std::fputs(line.toLocal8Bit().constData(), stream);
    const int flushed = std::fflush(stream);
    return written >= 0 && flushed == 0 && std::ferror(stream) == 0;
}

Decision refused(const QString& reason) {
    print(stderr, text(desktoptexts::kLine).arg(reason) + text(desktoptexts::kSeeHelp) + u'\n');
    return {.exitCode = 2, .scale = std::nullopt, .sheet = std::nullopt};
}

// Help and version end with 0 once written; a write that fails (a full disk, a closed
// pipe) is said on standard error and ends with 1.
Decision printed(const QString& output) {
    if (print(stdout, output)) return {.exitCode = 0, .scale = std::nullopt, .sheet = std::nullopt};
    print(stderr, text(desktoptexts::kLine).arg(text(desktoptexts::kNotWritten)));
    return {.exitCode = 1, .scale = std::nullopt, .sheet = std::nullopt};
}

std::optional<int> scaleFrom(const QString& value) {
    bool isNumber = false;
    const int scale = value.toInt(&isNumber);
    if (!isNumber || scale < kSmallestScale || scale > kLargestScale) return std::nullopt;
    return scale;
}

// What is wrong with the options among the arguments, said with the option as it was
// typed. Qt's parser names an unknown option without its dashes, and one typed with a
// single dash letter by letter; the program names it whole.
std::optional<QString> wrongOption(const QStringList& arguments,
                                   std::span<const QCommandLineOption> options) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) return std::nullopt;
        if (!argument.startsWith(u'-') || argument.size() == 1) continue;
        const qsizetype equals = argument.indexOf(u'=');
        const QString typed = equals < 0 ? argument : argument.left(equals);
        const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        const QCommandLineOption* option = nullptr;
        for (const QCommandLineOption& candidate : options) {
            if (candidate.names().contains(name)) option = &candidate;
        }
        if (option == nullptr) return text(desktoptexts::kUnknownOption).arg(typed);
        const bool takesValue = !option->valueName().isEmpty();
        if (!takesValue && equals >= 0) return text(desktoptexts::kUnexpectedValue).arg(typed);
        if (takesValue && equals < 0) {
            if (i + 1 == arguments.size()) return text(desktoptexts::kMissingValue).arg(typed);
            ++i;
        }
    }
    return std::nullopt;
}

}  // namespace

Decision read(int argc, char** argv) {
    // The parser's own texts (the help's headings) come translated through an
    // application object; this one lives only while the arguments are read.
    QCoreApplication reader(argc, argv);
    qttranslations::installGerman(reader);
    QCoreApplication::setApplicationName(QStringLiteral("kurvato"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KURVATO_VERSION));

    // The program passes no option on to Qt, so the help names none of Qt's; --help-all,
    // which other Qt programs know, still shows this help.
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption options[] = {
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                           text(desktoptexts::kHelpOption)),
        helpAll,
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           text(desktoptexts::kVersionOption)),
        QCommandLineOption(QStringLiteral("scale"), text(desktoptexts::kScaleOption),
                           QStringLiteral("N")),
    };
    const auto& [help, allHelp, version, scale] = options;

    QCommandLineParser parser;
    parser.setApplicationDescription(text(desktoptexts::kDescription));
    // "-platform" is one option, as Qt's own programs read it, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption& option : options) parser.addOption(option);
    parser.addPositionalArgument(
        text(desktoptexts::kSheetArgumentName), text(desktoptexts::kSheetArgument),
        QStringLiteral("[%1]").arg(text(desktoptexts::kSheetArgumentName)));

    const QStringList arguments = QCoreApplication::arguments();
    if (const std::optional<QString> wrong = wrongOption(arguments, options)) {
        return refused(*wrong);
    }
    if (!parser.parse(arguments)) return refused(parser.errorText());
    if (parser.isSet(help) || parser.isSet(allHelp)) return printed(parser.helpText());
    if (parser.isSet(version)) {
        return printed(
            text(desktoptexts::kVersionLine).arg(QCoreApplication::applicationVersion()));
    }
    // One worksheet at most; anything else is no file the program opens.
    const QStringList files = parser.positionalArguments();
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0 || !files.at(i).endsWith(QLatin1String(".kurvato"), Qt::CaseInsensitive))
            return refused(text(desktoptexts::kUnexpectedArgument).arg(files.at(i)));
    }
    const std::optional<QString> sheet =
        files.isEmpty() ? std::nullopt : std::optional<QString>(files.constFirst());
    if (!parser.isSet(scale))
        return {.exitCode = std::nullopt, .scale = std::nullopt, .sheet = sheet};
    const QString scaleText = parser.value(scale);
    const std::optional<int> factor = scaleFrom(scaleText);
    if (!factor) {
        return refused(
            text(desktoptexts::kWrongScale).arg(kSmallestScale).arg(kLargestScale).arg(scaleText));
    }
    return {.exitCode = std::nullopt, .scale = factor, .sheet = sheet};
}

void applyScale(int scale) {
    // Qt's whole-program factor: a whole number scales every pixel of an image shown
    // unsmoothed to an exact square block, and every layout by the same factor.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace commandline
