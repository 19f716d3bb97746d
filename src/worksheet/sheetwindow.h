// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's window: a preview of the page as it prints, the list of its
// curves, the sheet's window, ticks, grid, title and paper; open and save the
// .kurvato file; the page as PDF, SVG, on the printer or the clipboard. Beside
// the main window and modeless; the sheet changes only by what is done here or
// by "Zum Arbeitsblatt hinzufügen", never by the drawing alone.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "graphexport/saveflow.h"
#include "plot/sheet.h"
#include "plot/sheetlayout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace graphexport {
class GraphCommands;
}

namespace plot {
struct DrawnCurve;
}

namespace worksheet {

class SheetPreview;

class SheetWindow : public QWidget {
    Q_OBJECT

public:
    enum class CloseAnswer { Save, Discard, Cancel };
    using CloseQuestion = std::function<CloseAnswer(QWidget& parent)>;

    explicit SheetWindow(QWidget& owner);

    /// Shows the window in front.
    void open();
    void setVisible(bool visible) override;
    /// Adds the curve the drawing shows; says why not where it cannot.
    void addShown(const plot::DrawnCurve* curve);

    void removeCurrent();
    void moveCurrent(int direction);
    void renameCurrent();
    /// Reads every field (bounds, ticks, title, unit length) and takes them all,
    /// or none, saying which was refused.
    void apply();

    /// True when the sheet was saved (or nothing needed saving).
    bool saveSheet();
    void openSheet();
    /// Opens the file at `path`; a refused file leaves the sheet as it was.
    bool openSheetFile(const QString& path);
    void savePdf();
    void saveSvg();
    void print();
    void copyPicture();

    /// Asked when the program is to end: true when it may.
    bool mayClose();

    const plot::Sheet& sheet() const { return sheet_; }
    bool isModified() const { return modified_; }
    QString statusText() const;
    /// Replaces Qt's file dialog for every save and the opening, where a test names the file.
    void setFileChoice(graphexport::FileSaver::FileChoice choice);
    void setCloseQuestion(CloseQuestion question) { closeQuestion_ = std::move(question); }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void changed();
    void refresh();
    void showFields();
    void describePreview();
    void say(const QString& text);
    QString tooLargeText(const plot::UnitTooLarge& tooLarge) const;
    bool haveCurves();
    graphexport::SaveRequest openRequest() const;
    void chosen(const QString& path);
    graphexport::Contents pdfFile(const plot::PageLayout& page, const QString& path);
    /// The PDF save, its dialog and its failure over `parent`; true when written.
    bool savePdfOver(QWidget& parent);

    QWidget& owner_;
    std::string separator_;
    plot::Sheet sheet_;
    bool modified_ = false;
    bool placed_ = false;
    bool awaitingFrame_ = false;
    QString path_;
    SheetPreview* preview_;
    QListWidget* curves_;
    QLineEdit* name_;
    QComboBox* style_;
    QLineEdit* bounds_[4];
    QString shownBounds_[4];
    QLineEdit* xTick_;
    QLineEdit* yTick_;
    QCheckBox* grid_;
    QLineEdit* title_;
    QComboBox* paper_;
    QLineEdit* unit_;
    QLineEdit* table_;
    QString shownTable_;
    QSpinBox* decimals_;
    QCheckBox* blank_;
    QLabel* status_;
    graphexport::FileSaver sheetSaver_;
    graphexport::FileSaver pdfSaver_;
    graphexport::FileSaver svgSaver_;
    graphexport::FileSaver::FileChoice openChoice_;
    CloseQuestion closeQuestion_;
};

/// Adds "Arbeitsblatt …" (Ctrl+B) and "Zum Arbeitsblatt hinzufügen" (Ctrl+Shift+B)
/// to the drawing's menu, and the question before the owner closes with a sheet
/// not saved; the window is made at its first use and deleted with `owner`.
void attachWorksheet(QWidget& owner, graphexport::GraphCommands& commands,
                     std::function<const plot::DrawnCurve*()> shownCurve);

/// The window attached to `owner`, made now if it was not yet; nothing when none is attached.
SheetWindow* worksheetOf(QWidget& owner);

}  // namespace worksheet
