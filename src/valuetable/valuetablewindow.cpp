// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuetable/valuetablewindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "graphexport/graphcommands.h"
#include "plot/numbertext.h"
#include "plot/showncurve.h"
#include "plot/valuetable.h"
#include "plot/valuetabletexts.h"
#include "toolkit/form.h"
#include "toolkit/lineedit.h"
#include "toolkit/paintbox.h"
#include "toolkit/text.h"
#include "valuetable/tablemodel.h"

namespace valuetable {

namespace texts = plot::tabletexts;

namespace {

using toolkit::fromUtf8;

// Ctrl+C in the table is the table's copy, not the current cell's alone as a
// view would copy it.
class CellView : public QTableView {
public:
    CellView(ValueTableWindow& window, QWidget* parent) : QTableView(parent), window_(window) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
        return QTableView::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            window_.copy();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    ValueTableWindow& window_;
};

graphexport::SaveRequest csvSaveRequest() {
    return graphexport::SaveRequest{fromUtf8(texts::kSaveTitle),
                                    {{fromUtf8(texts::kCsvFilter), QStringLiteral("csv")}},
                                    fromUtf8(texts::kDefaultFileName),
                                    fromUtf8(texts::kNotSaved),
                                    QStandardPaths::DocumentsLocation};
}

QString refusalText(plot::StepRefusal refusal, const plot::DrawnCurve& curve,
                    const std::string& separator) {
    switch (refusal) {
        case plot::StepRefusal::Unreadable:
            return fromUtf8(texts::kStepUnreadable);
        case plot::StepRefusal::NotPositive:
            return fromUtf8(texts::kStepNotPositive);
        case plot::StepRefusal::BeyondRange:
            return fromUtf8(texts::kStepBeyondRange)
                .arg(
                    fromUtf8(plot::writeFloat(std::numeric_limits<long double>::max(), separator)));
        case plot::StepRefusal::BelowRange:
            return fromUtf8(texts::kStepBelowRange)
                .arg(fromUtf8(
                    plot::writeFloat(std::numeric_limits<long double>::denorm_min(), separator)));
        case plot::StepRefusal::TooManyRows:
            break;
    }
    return fromUtf8(texts::kStepTooSmall)
        .arg(plot::kMaxTableRows)
        .arg(fromUtf8(plot::writeFloat(plot::smallestStep(curve.state).value(), separator)));
}

class TableKeeper : public QObject {
public:
    explicit TableKeeper(QObject& owner) : QObject(&owner) {
        setObjectName(QStringLiteral("WertetabelleHalter"));
    }
    std::unique_ptr<ValueTableWindow> window;
};

}  // namespace

ValueTableWindow::ValueTableWindow(QWidget& owner, toolkit::PaintBox& drawing,
                                   plot::CurveSource shownCurve)
    : QWidget(nullptr, Qt::Dialog),
      placement_(
          [](QWidget& window) { static_cast<ValueTableWindow&>(window).placeBesideOwner(); }),
      owner_(owner),
      shownCurve_(std::move(shownCurve)),
      separator_(toolkit::decimalSeparator()),
      step_(new toolkit::LineEdit(fromUtf8(plot::writeInteger(1)), this)),
      status_(new QLabel(this)),
      view_(new CellView(*this, this)),
      model_(new TableModel(separator_, this)),
      copyButton_(new QPushButton(fromUtf8(texts::kCopy), this)),
      saveButton_(new QPushButton(fromUtf8(texts::kSaveCsv), this)),
      saver_(csvSaveRequest()) {
    setObjectName(QStringLiteral("Wertetabelle"));
    setWindowTitle(fromUtf8(texts::kTitle));
    setFont(toolkit::programFont());
    step_->setObjectName(QStringLiteral("Schrittweite"));
    status_->setObjectName(QStringLiteral("Tabellenstand"));
    status_->setWordWrap(true);
    // Plain and not selectable: a label that lets its text be selected keeps a
    // whole text document, laid out anew for each new text, which comes with
    // every step of the drawing.
    status_->setTextFormat(Qt::PlainText);
    view_->setObjectName(QStringLiteral("Tabelle"));
    view_->setAccessibleName(fromUtf8(texts::kTableName));
    view_->setModel(model_);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->setWordWrap(false);
    copyButton_->setObjectName(QStringLiteral("Kopieren"));
    saveButton_->setObjectName(QStringLiteral("CsvSpeichern"));

    auto* stepLabel = new QLabel(fromUtf8(texts::kStepLabel), this);
    stepLabel->setBuddy(step_);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(stepLabel);
    stepRow->addWidget(step_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stepRow);
    layout->addWidget(status_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    resize(320, 420);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WindowShortcut);
    addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, &ValueTableWindow::copy);
    connect(copyButton_, &QPushButton::clicked, this, &ValueTableWindow::copy);
    connect(saveButton_, &QPushButton::clicked, this, &ValueTableWindow::saveCsv);
    connect(step_, &QLineEdit::textChanged, this, &ValueTableWindow::refresh);
    toolkit::followRedraws(
        drawing, *this, [this] { return isVisible(); }, [this] { refresh(); });
}

void ValueTableWindow::setVisible(bool visible) {
    placement_.settingVisible(*this, visible);
    QWidget::setVisible(visible);
}

bool ValueTableWindow::event(QEvent* event) {
    placement_.sawEvent(*this, *event);
    return QWidget::event(event);
}

void ValueTableWindow::placeBesideOwner() {
    const QScreen* screen = owner_.screen() ? owner_.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize frame = frameGeometry().size() - size();
    const QRect outer =
        toolkit::besideOwner(screen->availableGeometry(), owner_.frameGeometry(),
                             frameGeometry().size(), minimumSizeHint().width() + frame.width());
    resize(outer.size() - frame);
    move(outer.topLeft());
}

void ValueTableWindow::open() {
    show();
    raise();
    activateWindow();
}

// Before the window is mapped, so that a window manager keeps it above its
// owner: X names the owner of a dialog-type window only.
void ValueTableWindow::showEvent(QShowEvent* event) {
    if (windowHandle() && owner_.windowHandle())
        windowHandle()->setTransientParent(owner_.windowHandle());
    refresh();
    QWidget::showEvent(event);
}

// The line above the table is also the table's description, which a screen
// reader gives on entering it, so that it says which curve the numbers are of.
void ValueTableWindow::describe(const QString& words) {
    status_->setText(words);
    view_->setAccessibleDescription(words);
}

void ValueTableWindow::say(const QString& words) {
    describe(words);
    model_->setRows({});
    copyButton_->setEnabled(false);
    saveButton_->setEnabled(false);
}

// The table lists the curve as it was drawn, with the bounds of its drawing,
// even when the bound fields have been edited since; the line above the table
// names those bounds.
void ValueTableWindow::refresh() {
    const plot::DrawnCurve* curve = shownCurve_();
    if (!curve) return say(fromUtf8(texts::kNoCurve));
    const auto step = plot::readStep(toolkit::toUtf8(step_->text()), separator_);
    if (const auto* refused = std::get_if<plot::StepRefusal>(&step))
        return say(refusalText(*refused, *curve, separator_));
    auto rows = plot::tableRows(*curve, std::get<plot::Ext>(step));
    if (const auto* refused = std::get_if<plot::StepRefusal>(&rows))
        return say(refusalText(*refused, *curve, separator_));
    describe(fromUtf8(texts::kShows)
                 .arg(fromUtf8(plot::curveText(curve->function, separator_)))
                 .arg(curve->state.xmin)
                 .arg(curve->state.xmax));
    model_->setRows(std::move(std::get<std::vector<plot::TableRow>>(rows)));
    copyButton_->setEnabled(true);
    saveButton_->setEnabled(true);
}

void ValueTableWindow::copy() {
    const std::vector<plot::TableRow>& rows = model_->rows();
    if (rows.empty()) return;
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(fromUtf8(plot::tabText(rows, separator_)));
        return;
    }
    std::vector<int> rowNumbers;
    bool x = false;
    bool y = false;
    for (const QModelIndex& index : selected) {
        rowNumbers.push_back(index.row());
        (index.column() == 0 ? x : y) = true;
    }
    std::sort(rowNumbers.begin(), rowNumbers.end());
    rowNumbers.erase(std::unique(rowNumbers.begin(), rowNumbers.end()), rowNumbers.end());
    std::vector<plot::TableRow> chosen;
    chosen.reserve(rowNumbers.size());
    for (const int row : rowNumbers) chosen.push_back(rows[static_cast<std::size_t>(row)]);
    const plot::TableColumns columns =
        x && y ? plot::TableColumns::Both : (x ? plot::TableColumns::X : plot::TableColumns::Y);
    QGuiApplication::clipboard()->setText(fromUtf8(plot::tabText(chosen, columns, separator_)));
}

void ValueTableWindow::saveCsv() {
    if (model_->rows().empty()) return;
    saver_.save(*this, QByteArray::fromStdString(plot::csvText(model_->rows(), separator_)));
}

void attachValueTable(QWidget& owner, graphexport::GraphCommands& commands,
                      toolkit::PaintBox& drawing, plot::CurveSource shownCurve) {
    commands.contextMenu().addSeparator();
    QAction& command = commands.addCommand("Wertetabelle", fromUtf8(texts::kCommand),
                                           QKeySequence(Qt::CTRL | Qt::Key_T));
    // Made when first asked for, so that the program starts with its windows
    // alone; owned by a plain object among the owner's children, so that the
    // owner's widgets stay the ones of its own layout.
    auto* keeper = new TableKeeper(owner);
    QObject::connect(&command, &QAction::triggered, keeper,
                     [keeper, &owner, &drawing, shownCurve = std::move(shownCurve)] {
                         if (!keeper->window)
                             keeper->window =
                                 std::make_unique<ValueTableWindow>(owner, drawing, shownCurve);
                         keeper->window->open();
                     });
}

}  // namespace valuetable
