// SPDX-License-Identifier: GPL-3.0-or-later
// Every save of the program takes the same steps: the folder to start in, Qt's
// file dialog, the contents made for the chosen file, the one writer, and the
// box that says in German what failed.
#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QFileDialog;
class QWidget;

namespace graphexport {

/// A type the dialog offers: its filter line ("PNG-Bild (*.png)") and the
/// ending a name without one is given ("png").
struct FileType {
    QString filter;
    QString suffix;
};

/// What one kind of save asks and says.
struct SaveRequest {
    /// The dialog's title.
    QString title;
    /// The types offered, the first one chosen at the start.
    std::vector<FileType> types;
    /// The name the dialog suggests, without a folder.
    QString suggestedName;
    /// The first line of the box when the save fails ("Die Grafik wurde nicht gespeichert.").
    QString notSaved;
    /// Where the first save of a run starts; the home folder where this one does not exist.
    QStandardPaths::StandardLocation firstFolder = QStandardPaths::DocumentsLocation;
};

/// A file's contents, or the German reason they could not be made.
using Contents = std::variant<QByteArray, QString>;
/// Makes the contents for the file the user chose.
using MakeContents = std::function<Contents(const QString& path)>;

/// One kind of save: it remembers the folder of its last file for the next
/// save in this run.
class FileSaver {
public:
    /// Asks which file, given a suggested path; nothing when the user cancels.
    using FileChoice =
        std::function<std::optional<QString>(QWidget& parent, const QString& suggestion)>;

    explicit FileSaver(SaveRequest request);
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    /// Asks for a file, makes its contents and writes them; says in a box,
    /// over `parent`, what failed. True when the file was written.
    bool save(QWidget& parent, const MakeContents& contents);
    /// The same for contents that do not depend on the file chosen.
    bool save(QWidget& parent, const QByteArray& contents);

    /// Replaces Qt's file dialog: where a test names the file itself, or where a
    /// save asks more than the file.
    void setFileChoice(FileChoice choice) { fileChoice_ = std::move(choice); }
    /// The next save suggests `path`, its folder and its name, in place of the
    /// last folder and the request's name.
    void suggest(const QString& path);
    /// The path the next save suggests.
    QString suggestion() const;
    const SaveRequest& request() const { return request_; }

private:
    SaveRequest request_;
    FileChoice fileChoice_;
    QString folder_;
};

/// Sets Qt's own file dialog up to save (not the desktop's, so that a save may
/// add choices of its own): the title and types of `request` (a name without
/// an ending gets the chosen type's), the folder and name of `suggestion`. No file can be renamed,
/// deleted or moved from it, and a name too long for its folder is said below the name.
void prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request, const QString& suggestion);

/// Qt's file dialog set up as above; nothing when the user cancels.
std::optional<QString> askFileToSave(QWidget& parent, const SaveRequest& request,
                                     const QString& suggestion);

/// Sets Qt's own file dialog up to open one existing file, as a save is set up:
/// the title and types of `request` (its other fields are not asked), starting
/// in `folder`. No file can be renamed, deleted or moved from it.
void prepareOpenDialog(QFileDialog& dialog, const SaveRequest& request, const QString& folder);

/// Qt's file dialog set up to open; nothing when the user cancels.
std::optional<QString> askFileToOpen(QWidget& parent, const SaveRequest& request,
                                     const QString& folder);

/// The line of a failure box that names the file.
QString fileLine(const QString& path);

/// The box a failed save or print shows: `what` failed, `where` (the file or
/// the printer), the reason.
void tellFailure(QWidget& parent, const QString& what, const QString& where, const QString& reason);

}  // namespace graphexport
