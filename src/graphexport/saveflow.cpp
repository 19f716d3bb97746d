// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/saveflow.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <climits>
#include <utility>

#include "graphexport/exporttexts.h"
#include "graphexport/graphfile.h"

namespace graphexport {

namespace {

// Qt's file dialog keeps its history in the user's settings when it closes.
// The program writes no settings, so they are pointed where no file can ever
// be made: below a device, which is no folder, for root as for everyone.
void keepQtSettingsUnwritten() {
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

QString startFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

long longestName(const QString& folder) {
    const long longest = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// Qt's dialog greys out its save button, without a word, when the typed name is
// longer than its folder allows; this line says why, and it is what a screen
// reader gives on the name field.
void sayWhenTheNameIsTooLong(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!name || !grid) return;
    auto* warning = new QLabel(&dialog);
    warning->setObjectName(QStringLiteral("NameZuLang"));
    warning->setWordWrap(true);
    warning->setTextFormat(Qt::PlainText);
    warning->hide();
    grid->addWidget(warning, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(name, &QLineEdit::textChanged, warning, [&dialog, name, warning] {
        const QFileInfo typed(dialog.directory().filePath(name->text()));
        const qsizetype bytes = QFile::encodeName(typed.fileName()).size();
        const long longest = longestName(typed.absolutePath());
        const QString words = bytes > longest
                                  ? QString::fromUtf8(texts::kNameTooLong).arg(longest).arg(bytes)
                                  : QString();
        warning->setText(words);
        warning->setVisible(!words.isEmpty());
        name->setAccessibleDescription(words);
    });
}

// What a dialog to save and one to open share.
void prepareFileDialog(QFileDialog& dialog, const SaveRequest& request,
                       QFileDialog::AcceptMode mode, QFileDialog::FileMode files,
                       const QString& folder) {
    keepQtSettingsUnwritten();
    dialog.setWindowTitle(request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // F2 in Qt's list renames a file at once, and F2 is also a key of the main
    // window: no dialog of the program may change the user's files.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    QStringList filters;
    for (const FileType& type : request.types) filters.append(type.filter);
    dialog.setNameFilters(filters);
    if (!request.types.empty()) dialog.selectNameFilter(request.types.front().filter);
    dialog.setDirectory(folder);
}

std::optional<QString> fileChosenIn(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

FileSaver::FileSaver(SaveRequest request)
    : request_(std::move(request)),
      fileChoice_([this](QWidget& parent, const QString& suggestion) {
          return askFileToSave(parent, request_, suggestion);
      }),
      folder_(startFolder(request_.firstFolder)) {}

bool FileSaver::save(QWidget& parent, const MakeContents& contents) {
    const std::optional<QString> path = fileChoice_(parent, suggestion());
    if (!path) return false;
    folder_ = QFileInfo(*path).absolutePath();
    const Contents made = contents(*path);
    const QString* reason = std::get_if<QString>(&made);
    const std::optional<QString> failure =
        reason ? std::optional<QString>(*reason) : writeFile(std::get<QByteArray>(made), *path);
    if (!failure) return true;
    tellFailure(parent, request_.notSaved, fileLine(*path), *failure);
    return false;
}

void FileSaver::suggest(const QString& path) {
    const QFileInfo file(path);
    folder_ = file.absolutePath();
    request_.suggestedName = file.fileName();
}

QString FileSaver::suggestion() const {
    return QDir(folder_).filePath(request_.suggestedName);
}

bool FileSaver::save(QWidget& parent, const QByteArray& contents) {
    return save(parent, [&contents](const QString&) { return Contents(contents); });
}

void prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request, const QString& suggestion) {
    prepareFileDialog(dialog, request, QFileDialog::AcceptSave, QFileDialog::AnyFile,
                      QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
    if (!request.types.empty()) dialog.setDefaultSuffix(request.types.front().suffix);
    // A name typed without an ending gets the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, types = request.types](const QString& filter) {
                         for (const FileType& type : types)
                             if (type.filter == filter) dialog.setDefaultSuffix(type.suffix);
                     });
    sayWhenTheNameIsTooLong(dialog);
}

void prepareOpenDialog(QFileDialog& dialog, const SaveRequest& request, const QString& folder) {
    prepareFileDialog(dialog, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, folder);
}

std::optional<QString> askFileToOpen(QWidget& parent, const SaveRequest& request,
                                     const QString& folder) {
    QFileDialog dialog(&parent);
    prepareOpenDialog(dialog, request, folder);
    return fileChosenIn(dialog);
}

std::optional<QString> askFileToSave(QWidget& parent, const SaveRequest& request,
                                     const QString& suggestion) {
    QFileDialog dialog(&parent);
    prepareSaveDialog(dialog, request, suggestion);
    return fileChosenIn(dialog);
}

QString fileLine(const QString& path) {
    return QString::fromUtf8(texts::kFileLine).arg(QDir::toNativeSeparators(path));
}

void tellFailure(QWidget& parent, const QString& what, const QString& where,
                 const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    what + QStringLiteral("\n\n") + where + u'\n' + reason, QMessageBox::Ok,
                    &parent);
    box.exec();
}

}  // namespace graphexport
