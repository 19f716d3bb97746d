// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphexport/graphcommands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <string>
#include <string_view>
#include <vector>

#include "graphexport/boundframe.h"
#include "graphexport/exporttexts.h"
#include "graphexport/graphfile.h"
#include "graphexport/graphprint.h"
#include "graphexport/pagecaption.h"
#include "graphexport/vectortexts.h"
#include "plot/drawingrecord.h"
#include "plot/vectorpicture.h"
#include "toolkit/form.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"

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

// The pictures folder where there is one, the home folder otherwise.
QString firstFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

void tellFailure(QWidget& parent, const QString& what, const QString& where,
                 const QString& reason) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    what + QStringLiteral("\n\n") + where + u'\n' + reason, QMessageBox::Ok,
                    &parent);
    box.exec();
}

void tellPrintFailure(QWidget& parent, const QPrinter& printer, const QString& reason) {
    const QString where = printer.outputFileName().isEmpty()
                              ? QString::fromUtf8(texts::kPrinterLine).arg(printer.printerName())
                              : QString::fromUtf8(texts::kFileLine)
                                    .arg(QDir::toNativeSeparators(printer.outputFileName()));
    tellFailure(parent, QString::fromUtf8(texts::kNotPrinted), where, reason);
}

QString fileNameFor(GraphFormat format) {
    const QString name = QString::fromUtf8(texts::kDefaultFileName);
    if (format == GraphFormat::Png) return name;
    return QFileInfo(name).completeBaseName() + QStringLiteral(".svg");
}

QImage pngPicture(const QImage& shown, const plot::DrawingRecord& record,
                  const SaveChoice& choice) {
    const QImage picture = enlarged(shown, choice.factor);
    if (!choice.bounds || !record.window()) return picture;
    return framedWithBounds(picture, *record.window(), choice.factor);
}

std::optional<QString> writeSvg(const plot::DrawingRecord& record, const SaveChoice& choice) {
    const std::optional<std::string> svg = plot::svgPicture(record, choice.bounds);
    if (!svg) return QString::fromUtf8(texts::kTooManyShapes);
    return writeFile(QByteArray::fromStdString(*svg), choice.path);
}

}  // namespace

GraphCommands::GraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                             const PolynomialControls& polynomial, const plot::TPlotState& state)
    : QObject(&window),
      window_(window),
      drawing_(drawing),
      shownFunction_(*new ShownFunction(*this, drawing.surface(), polynomial)),
      state_(state),
      menu_(new QMenu(&drawing)),
      fileChoice_(askWhereToSave),
      folder_(firstFolder()) {
    setObjectName(QStringLiteral("GraphCommands"));
    keepQtSettingsUnwritten();
    menu_->setObjectName(QStringLiteral("GrafikMenue"));
    menu_->setAccessibleName(QString::fromUtf8(texts::kMenuName));
    // A popup is a window of its own and does not inherit the program's font.
    menu_->setFont(toolkit::programFont());
    command("GrafikKopieren", texts::kCopy, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            &GraphCommands::copy);
    command("GrafikSpeichern", texts::kSave, QKeySequence(Qt::CTRL | Qt::Key_S),
            &GraphCommands::save);
    command("GrafikDrucken", texts::kPrint, QKeySequence(Qt::CTRL | Qt::Key_P),
            &GraphCommands::print);
    drawing.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&drawing, &QWidget::customContextMenuRequested, this, &GraphCommands::showMenu);
}

// Application-wide like the menu's keys, so that they act from the modeless
// function dialogs as well, whose drawing this is; Qt and the application object
// hold them back while a modal window is open.
void GraphCommands::command(const char* name, std::string_view caption, const QKeySequence& key,
                            void (GraphCommands::*run)()) {
    connect(&addCommand(name, QString::fromUtf8(caption), key), &QAction::triggered, this, run);
}

QAction& GraphCommands::addCommand(const char* name, const QString& caption,
                                   const QKeySequence& key) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
    window_.addAction(action);
    menu_->addAction(action);
    return *action;
}

void GraphCommands::showMenu(const QPoint& at) {
    menu_->popup(drawing_.mapToGlobal(at));
}

void GraphCommands::copy() {
    QGuiApplication::clipboard()->setImage(drawing_.image());
}

void GraphCommands::save() {
    const QImage shown = drawing_.image();
    const plot::DrawingRecord record = drawing_.surface().record();
    const SaveChoice suggestion{QDir(folder_).filePath(fileNameFor(last_.format)), last_.factor,
                                last_.format, last_.bounds};
    const std::optional<SaveChoice> choice = fileChoice_(window_, suggestion);
    if (!choice) return;
    folder_ = QFileInfo(choice->path).absolutePath();
    last_ = *choice;
    const std::optional<QString> failure =
        choice->format == GraphFormat::Svg
            ? writeSvg(record, *choice)
            : writePng(pngPicture(shown, record, *choice), choice->path);
    if (failure) tellNotSaved(window_, choice->path, *failure);
}

void GraphCommands::print() {
    const std::optional<plot::Window> window = drawing_.surface().record().window();
    GraphSheet sheet{drawing_.image(), caption(), printBounds_ ? window : std::nullopt};
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(QString::fromUtf8(texts::kDefaultFileName)).baseName());
    QPrintPreviewDialog preview(&printer, &window_);
    if (auto* tools = preview.findChild<QToolBar*>()) {
        // First in the tool bar, so that printing stays its last button.
        auto* bounds = new QAction(QString::fromUtf8(texts::kBoundsOption).remove(u'&'), tools);
        QAction* before = tools->actions().value(0);
        tools->insertAction(before, bounds);
        tools->insertSeparator(before);
        bounds->setObjectName(QStringLiteral("Achsengrenzen"));
        bounds->setCheckable(true);
        bounds->setChecked(printBounds_);
        connect(bounds, &QAction::toggled, &preview, [&, window](bool on) {
            printBounds_ = on;
            sheet.bounds = on ? window : std::nullopt;
            if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->updatePreview();
        });
        // Once shown at its own size, wide enough for the whole tool bar, so that
        // no button hides behind its overflow.
        QTimer::singleShot(0, &preview, [&preview, tools] {
            const int needed = tools->sizeHint().width() + 2 * tools->pos().x();
            if (preview.width() < needed) preview.resize(needed, preview.height());
        });
    }
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        if (const std::optional<QString> failure = printSheet(*target, sheet))
            tellPrintFailure(preview, *target, *failure);
    });
    preview.exec();
}

QStringList GraphCommands::caption() const {
    QStringList lines;
    for (const std::string& line : pageCaption(state_, toolkit::toUtf8(shownFunction_.text())))
        lines.append(toolkit::fromUtf8(line));
    return lines;
}

void tellNotSaved(QWidget& parent, const QString& path, const QString& reason) {
    tellNotSaved(parent, QString::fromUtf8(texts::kNotSaved), path, reason);
}

void tellNotSaved(QWidget& parent, const QString& what, const QString& path,
                  const QString& reason) {
    tellFailure(parent, what,
                QString::fromUtf8(texts::kFileLine).arg(QDir::toNativeSeparators(path)), reason);
}

GraphCommands& attachGraphCommands(QWidget& window, toolkit::PaintBox& drawing,
                                   const PolynomialControls& polynomial,
                                   const plot::TPlotState& state) {
    return *new GraphCommands(window, drawing, polynomial, state);
}

}  // namespace graphexport
