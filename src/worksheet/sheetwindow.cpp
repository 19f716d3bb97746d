// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/sheetwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "graphexport/graphcommands.h"
#include "graphexport/graphprint.h"
#include "plot/numbertext.h"
#include "plot/schoolnotation.h"
#include "plot/sheetlayout.h"
#include "plot/sheetsvg.h"
#include "plot/sheettexts.h"
#include "plot/sheetticks.h"
#include "plot/showncurve.h"
#include "tactile/sheettactile.h"
#include "toolkit/form.h"
#include "toolkit/text.h"
#include "worksheet/sheetfile.h"
#include "worksheet/sheetpainter.h"
#include "worksheet/worksheettexts.h"

namespace worksheet {

namespace {

QString plain(std::string_view utf8) {
    return toolkit::fromUtf8(utf8).remove(u'&');
}

// The copy is as sharp as a 300 dpi printer.
constexpr double kCopyDotsPerMm = 300 / 25.4;

graphexport::SaveRequest saveRequest(std::string_view title, std::string_view filter,
                                     const QString& suffix) {
    return {toolkit::fromUtf8(title),
            {{toolkit::fromUtf8(filter), suffix}},
            toolkit::fromUtf8(texts::kDefaultName) + u'.' + suffix,
            toolkit::fromUtf8(texts::kNotSaved),
            QStandardPaths::DocumentsLocation};
}

SheetWindow::CloseAnswer askBeforeClosing(QWidget& parent) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    toolkit::fromUtf8(texts::kUnsavedQuestion), QMessageBox::NoButton, &parent);
    QPushButton* save =
        box.addButton(toolkit::fromUtf8(texts::kSaveAnswer), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(toolkit::fromUtf8(texts::kDiscardAnswer), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(toolkit::fromUtf8(texts::kCancelAnswer), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SheetWindow::CloseAnswer::Save;
    if (box.clickedButton() == discard) return SheetWindow::CloseAnswer::Discard;
    return SheetWindow::CloseAnswer::Cancel;
}

std::string_view lineName(plot::LineStyle line) {
    switch (line) {
        case plot::LineStyle::Solid:
            return texts::kSolid;
        case plot::LineStyle::Dashed:
            return texts::kDashed;
        case plot::LineStyle::Dotted:
            return texts::kDotted;
        case plot::LineStyle::DashDotted:
            return texts::kDashDotted;
    }
    return texts::kSolid;
}

class Keeper : public QObject {
public:
    explicit Keeper(QWidget& owner) : QObject(&owner), owner_(owner) {
        setObjectName(QStringLiteral("ArbeitsblattHalter"));
        owner.installEventFilter(this);
    }
    SheetWindow& window() {
        if (!window_) window_ = std::make_unique<SheetWindow>(owner_);
        return *window_;
    }

protected:
    // Before the owner closes (and the program ends with it), a sheet not saved is asked about.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &owner_ && event->type() == QEvent::Close && window_ &&
            !window_->mayClose()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& owner_;
    std::unique_ptr<SheetWindow> window_;
};

}  // namespace

/// The page at the size the window gives it, redrawn only when the sheet changes.
class SheetPreview : public QWidget {
public:
    explicit SheetPreview(QWidget* parent) : QWidget(parent) {
        setMinimumSize(297, 420);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFocusPolicy(Qt::StrongFocus);
    }
    void showPage(std::optional<plot::PageLayout> layout) {
        layout_ = std::move(layout);
        image_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!layout_) return;
        const double dotsPerMm = std::min(width() / layout_->widthMm, height() / layout_->heightMm);
        if (image_.isNull() ||
            image_.width() != static_cast<int>(std::ceil(layout_->widthMm * dotsPerMm)))
            image_ = pageImage(*layout_, {0, 0, layout_->widthMm, layout_->heightMm}, dotsPerMm);
        painter.drawImage((width() - image_.width()) / 2, (height() - image_.height()) / 2, image_);
    }

private:
    std::optional<plot::PageLayout> layout_;
    QImage image_;
};

SheetWindow::SheetWindow(QWidget& owner)
    : QWidget(nullptr, Qt::Dialog),
      owner_(owner),
      separator_(toolkit::decimalSeparator()),
      preview_(new SheetPreview(this)),
      curves_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      style_(new QComboBox(this)),
      bounds_{new QLineEdit(this), new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)},
      xTick_(new QLineEdit(this)),
      yTick_(new QLineEdit(this)),
      grid_(new QCheckBox(toolkit::fromUtf8(texts::kGrid), this)),
      title_(new QLineEdit(this)),
      paper_(new QComboBox(this)),
      unit_(new QLineEdit(this)),
      table_(new QLineEdit(this)),
      decimals_(new QSpinBox(this)),
      blank_(new QCheckBox(toolkit::fromUtf8(texts::kBlank), this)),
      status_(new QLabel(this)),
      sheetSaver_(saveRequest(texts::kSaveTitle, texts::kSheetFilter, QStringLiteral("kurvato"))),
      pdfSaver_(saveRequest(texts::kPdfTitle, texts::kPdfFilter, QStringLiteral("pdf"))),
      svgSaver_(saveRequest(texts::kSvgTitle, texts::kSvgFilter, QStringLiteral("svg"))),
      openChoice_([this](QWidget& parent, const QString& suggestion) {
          return graphexport::askFileToOpen(parent, openRequest(),
                                            QFileInfo(suggestion).absolutePath());
      }),
      closeQuestion_(askBeforeClosing) {
    setObjectName(QStringLiteral("Arbeitsblatt"));
    setFont(toolkit::programFont());
    preview_->setObjectName(QStringLiteral("Vorschau"));
    preview_->setAccessibleName(toolkit::fromUtf8(texts::kPreviewName));
    curves_->setObjectName(QStringLiteral("Kurven"));
    status_->setObjectName(QStringLiteral("Blattstand"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    for (const std::string_view line :
         {texts::kSolid, texts::kDashed, texts::kDotted, texts::kDashDotted})
        style_->addItem(toolkit::fromUtf8(line));
    paper_->addItem(toolkit::fromUtf8(texts::kA4Portrait));
    paper_->addItem(toolkit::fromUtf8(texts::kA4Landscape));
    xTick_->setPlaceholderText(toolkit::fromUtf8(texts::kAutomatic));
    yTick_->setPlaceholderText(toolkit::fromUtf8(texts::kAutomatic));
    unit_->setPlaceholderText(toolkit::fromUtf8(texts::kUnitFit));
    table_->setPlaceholderText(toolkit::fromUtf8(texts::kTableNone));
    decimals_->setRange(0, plot::kMaxTableDecimals);
    decimals_->setValue(plot::SheetTable{}.decimals);

    auto* form = new QFormLayout;
    auto* settings = new QFormLayout;
    auto addField = [this](QFormLayout& to, std::string_view label, QWidget* field,
                           const char* name) {
        field->setObjectName(QString::fromLatin1(name));
        auto* caption = new QLabel(toolkit::fromUtf8(label), this);
        caption->setBuddy(field);
        // The label's words are the field's name for a screen reader, without the key mark.
        field->setAccessibleName(plain(label).remove(u':'));
        to.addRow(caption, field);
    };
    auto* curvesLabel = new QLabel(toolkit::fromUtf8(texts::kCurvesLabel), this);
    curvesLabel->setBuddy(curves_);
    curves_->setAccessibleName(plain(texts::kCurvesLabel).remove(u':'));
    auto* remove = new QPushButton(toolkit::fromUtf8(texts::kRemove), this);
    auto* up = new QPushButton(toolkit::fromUtf8(texts::kUp), this);
    auto* down = new QPushButton(toolkit::fromUtf8(texts::kDown), this);
    auto* rename = new QPushButton(toolkit::fromUtf8(texts::kRename), this);
    remove->setObjectName(QStringLiteral("Entfernen"));
    up->setObjectName(QStringLiteral("NachOben"));
    down->setObjectName(QStringLiteral("NachUnten"));
    rename->setObjectName(QStringLiteral("Umbenennen"));
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(remove);
    listButtons->addWidget(up);
    listButtons->addWidget(down);
    addField(*form, texts::kNameLabel, name_, "Name");
    addField(*form, texts::kStyleLabel, style_, "Linie");
    const std::string_view boundLabels[4] = {texts::kXmin, texts::kXmax, texts::kYmin,
                                             texts::kYmax};
    const char* boundNames[4] = {"xmin", "xmax", "ymin", "ymax"};
    for (int i = 0; i < 4; ++i) addField(*settings, boundLabels[i], bounds_[i], boundNames[i]);
    addField(*settings, texts::kXTick, xTick_, "TeilungX");
    addField(*settings, texts::kYTick, yTick_, "TeilungY");
    addField(*settings, texts::kTitleLabel, title_, "Titel");
    addField(*settings, texts::kPaper, paper_, "Papier");
    addField(*settings, texts::kUnit, unit_, "Laengeneinheit");
    addField(*settings, texts::kTableLabel, table_, "TabelleX");
    addField(*settings, texts::kDecimals, decimals_, "Nachkommastellen");
    blank_->setObjectName(QStringLiteral("TabelleLeer"));
    grid_->setObjectName(QStringLiteral("Gitter"));
    auto* applyButton = new QPushButton(toolkit::fromUtf8(texts::kApply), this);
    applyButton->setObjectName(QStringLiteral("Uebernehmen"));

    auto* side = new QVBoxLayout;
    side->addWidget(curvesLabel);
    side->addWidget(curves_, 1);
    side->addLayout(listButtons);
    side->addLayout(form);
    side->addWidget(rename);
    side->addLayout(settings);
    side->addWidget(grid_);
    side->addWidget(blank_);
    side->addWidget(applyButton);
    side->addWidget(status_);

    struct Command {
        std::string_view caption;
        const char* name;
        void (SheetWindow::*run)();
    };
    auto* files = new QHBoxLayout;
    std::vector<QWidget*> fileButtons;
    const Command commands[] = {
        {texts::kOpen, "Oeffnen", &SheetWindow::openSheet},
        {texts::kSave, "Speichern", nullptr},
        {texts::kPdf, "AlsPdf", &SheetWindow::savePdf},
        {texts::kSvg, "AlsSvg", &SheetWindow::saveSvg},
        {texts::kPrint, "Drucken", &SheetWindow::print},
        {texts::kCopy, "AlsBildKopieren", &SheetWindow::copyPicture},
    };
    for (const Command& c : commands) {
        auto* button = new QPushButton(toolkit::fromUtf8(c.caption), this);
        button->setObjectName(QString::fromLatin1(c.name));
        files->addWidget(button);
        fileButtons.push_back(button);
        if (c.run)
            connect(button, &QPushButton::clicked, this, c.run);
        else
            connect(button, &QPushButton::clicked, this, [this] { saveSheet(); });
    }
    fileButtons.push_back(tactile::addSheetTactileButton(*this, sheet_));
    files->addWidget(fileButtons.back());

    auto* top = new QHBoxLayout;
    top->addWidget(preview_, 3);
    top->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(files);
    // At least what the controls need, so that the first centring has the final size.
    resize(QSize(900, 640).expandedTo(minimumSizeHint()));
    // Tab goes as the eye does: down the side, then along the commands.
    std::vector<QWidget*> order = {
        preview_,   curves_,    remove,     up,         down,   name_,      style_, rename,
        bounds_[0], bounds_[1], bounds_[2], bounds_[3], xTick_, yTick_,     title_, paper_,
        unit_,      table_,     decimals_,  grid_,      blank_, applyButton};
    order.insert(order.end(), fileButtons.begin(), fileButtons.end());
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    connect(remove, &QPushButton::clicked, this, &SheetWindow::removeCurrent);
    connect(up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrent(+1); });
    connect(rename, &QPushButton::clicked, this, &SheetWindow::renameCurrent);
    connect(name_, &QLineEdit::returnPressed, this, &SheetWindow::renameCurrent);
    connect(applyButton, &QPushButton::clicked, this, &SheetWindow::apply);
    for (QLineEdit* field :
         {bounds_[0], bounds_[1], bounds_[2], bounds_[3], xTick_, yTick_, title_, unit_})
        connect(field, &QLineEdit::returnPressed, this, &SheetWindow::apply);
    connect(curves_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= static_cast<int>(sheet_.curves.size())) return;
        const plot::SheetCurve& curve = sheet_.curves[static_cast<std::size_t>(row)];
        name_->setText(toolkit::fromUtf8(curve.name));
        const QSignalBlocker quiet(style_);
        style_->setCurrentIndex(static_cast<int>(curve.style.line));
    });
    connect(style_, &QComboBox::activated, this, [this](int index) {
        const int row = curves_->currentRow();
        if (row < 0 || row >= static_cast<int>(sheet_.curves.size())) return;
        sheet_.curves[static_cast<std::size_t>(row)].style.line =
            static_cast<plot::LineStyle>(index);
        changed();
    });
    connect(grid_, &QCheckBox::toggled, this, [this](bool on) {
        if (sheet_.grid == on) return;
        sheet_.grid = on;
        changed();
    });
    connect(paper_, &QComboBox::activated, this, [this](int index) {
        plot::Sheet next = sheet_;
        next.paper = index == 0 ? plot::Paper::A4Portrait : plot::Paper::A4Landscape;
        if (std::holds_alternative<plot::UnitTooLarge>(plot::layoutSheet(next, separator_))) {
            paper_->setCurrentIndex(sheet_.paper == plot::Paper::A4Portrait ? 0 : 1);
            say(toolkit::fromUtf8(texts::kRefused)
                    .arg(plain(texts::kPaper).remove(u':'),
                         tooLargeText(
                             std::get<plot::UnitTooLarge>(plot::layoutSheet(next, separator_)))));
            return;
        }
        if (next.paper == sheet_.paper) return;
        sheet_.paper = next.paper;
        changed();
    });
    refresh();
    showFields();
}

void SheetWindow::open() {
    show();
    raise();
    activateWindow();
}

void SheetWindow::showEvent(QShowEvent* event) {
    if (windowHandle() && owner_.windowHandle())
        windowHandle()->setTransientParent(owner_.windowHandle());
    QWidget::showEvent(event);
}

// Like every window of the program, in the middle of the screen the first time: by
// the client size before the native window exists (so that the window manager places
// the frame there), and by the outer size once the frame has come.
void SheetWindow::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        awaitingFrame_ = true;
        // The size the layout settles on first: a resize after the move would let the
        // window system take the position for the client's rather than the frame's.
        ensurePolished();
        layout()->activate();
        toolkit::centreOnScreen(*this);
    }
    if (!visible) awaitingFrame_ = false;
    QWidget::setVisible(visible);
}

bool SheetWindow::event(QEvent* event) {
    if (awaitingFrame_ && event->type() == QEvent::Move && toolkit::hasFrame(*this)) {
        awaitingFrame_ = false;
        toolkit::centreOnScreen(*this);
    }
    return QWidget::event(event);
}

QString SheetWindow::statusText() const {
    return status_->text();
}

QString SheetWindow::tooLargeText(const plot::UnitTooLarge& tooLarge) const {
    auto cm = [this](double v) {
        return toolkit::fromUtf8(plot::writeFloat(std::floor(v * 10 + 0.5L) / 10, separator_));
    };
    return toolkit::fromUtf8(plot::sheettexts::kUnitTooLarge)
        .arg(cm(tooLarge.neededWidthCm), cm(tooLarge.neededHeightCm), cm(tooLarge.roomWidthCm),
             cm(tooLarge.roomHeightCm));
}

void SheetWindow::say(const QString& words) {
    status_->setText(words);
}

void SheetWindow::changed() {
    modified_ = true;
    refresh();
}

void SheetWindow::refresh() {
    QString title = toolkit::fromUtf8(texts::kTitle);
    if (!path_.isEmpty()) title += QStringLiteral(" – ") + QFileInfo(path_).fileName();
    setWindowTitle(title + (modified_ ? QStringLiteral(" *") : QString()));
    const int row = curves_->currentRow();
    curves_->clear();
    for (const plot::SheetCurve& curve : sheet_.curves) {
        curves_->addItem(toolkit::fromUtf8(texts::kCurveEntry)
                             .arg(toolkit::fromUtf8(
                                      plot::schoolNotation(curve.name, curve.function, separator_)),
                                  toolkit::fromUtf8(lineName(curve.style.line))));
    }
    if (!sheet_.curves.empty())
        curves_->setCurrentRow(std::clamp(row, 0, static_cast<int>(sheet_.curves.size()) - 1));
    auto layout = plot::layoutSheet(sheet_, separator_);
    if (auto* page = std::get_if<plot::PageLayout>(&layout))
        preview_->showPage(std::move(*page));
    else
        preview_->showPage(std::nullopt);
    if (sheet_.curves.empty()) say(toolkit::fromUtf8(texts::kEmpty));
    describePreview();
}

// The preview says in words what it shows: the window and every curve's equation.
void SheetWindow::describePreview() {
    QStringList equations;
    for (const plot::SheetCurve& curve : sheet_.curves)
        equations.append(
            toolkit::fromUtf8(plot::schoolNotation(curve.name, curve.function, separator_)));
    const plot::SheetWindow& w = sheet_.window;
    auto number = [this](long double v) {
        return toolkit::fromUtf8(plot::sheetNumber(v, separator_));
    };
    preview_->setAccessibleDescription(
        toolkit::fromUtf8(texts::kPreviewShows)
            .arg(number(w.xmin), number(w.xmax), number(w.ymin), number(w.ymax),
                 equations.isEmpty() ? toolkit::fromUtf8(texts::kPreviewEmpty)
                                     : equations.join(QStringLiteral("; "))));
}

void SheetWindow::showFields() {
    const plot::SheetWindow& w = sheet_.window;
    const long double values[4] = {w.xmin, w.xmax, w.ymin, w.ymax};
    for (int i = 0; i < 4; ++i) {
        shownBounds_[i] = toolkit::fromUtf8(plot::writeFloat(values[i], separator_));
        bounds_[i]->setText(shownBounds_[i]);
    }
    xTick_->setText(sheet_.xTick ? toolkit::fromUtf8(plot::writeFloat(*sheet_.xTick, separator_))
                                 : QString());
    yTick_->setText(sheet_.yTick ? toolkit::fromUtf8(plot::writeFloat(*sheet_.yTick, separator_))
                                 : QString());
    unit_->setText(sheet_.unitCm ? toolkit::fromUtf8(plot::writeFloat(*sheet_.unitCm, separator_))
                                 : QString());
    title_->setText(toolkit::fromUtf8(sheet_.title));
    shownTable_.clear();
    if (sheet_.table) {
        QStringList xs;
        for (const long double x : sheet_.table->xs)
            xs.append(toolkit::fromUtf8(plot::writeFloat(x, separator_)));
        shownTable_ = xs.join(QStringLiteral("; "));
    }
    table_->setText(shownTable_);
    decimals_->setValue(sheet_.table ? sheet_.table->decimals : plot::SheetTable{}.decimals);
    const QSignalBlocker quietBlank(blank_);
    blank_->setChecked(sheet_.table && sheet_.table->blank);
    const QSignalBlocker quietGrid(grid_);
    grid_->setChecked(sheet_.grid);
    paper_->setCurrentIndex(sheet_.paper == plot::Paper::A4Portrait ? 0 : 1);
}

void SheetWindow::addShown(const plot::DrawnCurve* curve) {
    if (!curve) {
        say(toolkit::fromUtf8(texts::kNoCurveShown));
        return;
    }
    if (plot::addCurve(sheet_, *curve) == plot::AddOutcome::SheetFull) {
        say(toolkit::fromUtf8(texts::kSheetFull));
        return;
    }
    showFields();
    changed();
    curves_->setCurrentRow(static_cast<int>(sheet_.curves.size()) - 1);
    const plot::SheetCurve& added = sheet_.curves.back();
    const QString notation =
        toolkit::fromUtf8(plot::schoolNotation(added.name, added.function, separator_));
    const auto layout = plot::layoutSheet(sheet_, separator_);
    const auto* page = std::get_if<plot::PageLayout>(&layout);
    const bool unseen =
        page && plot::samplePieces(added.function, sheet_.window, page->scale).empty();
    say(toolkit::fromUtf8(unseen ? texts::kAddedUnseen : texts::kAdded).arg(notation));
}

void SheetWindow::removeCurrent() {
    const int row = curves_->currentRow();
    if (row < 0 || row >= static_cast<int>(sheet_.curves.size())) return;
    sheet_.curves.erase(sheet_.curves.begin() + row);
    changed();
}

void SheetWindow::moveCurrent(int direction) {
    const int row = curves_->currentRow();
    if (row < 0 || !plot::moveCurve(sheet_, static_cast<std::size_t>(row), direction)) return;
    curves_->setCurrentRow(row + direction);
    changed();
}

void SheetWindow::renameCurrent() {
    const int row = curves_->currentRow();
    if (row < 0 || row >= static_cast<int>(sheet_.curves.size())) return;
    const std::string name = toolkit::toUtf8(name_->text());
    if (const auto problem = plot::nameProblem(sheet_, static_cast<std::size_t>(row), name)) {
        say(toolkit::fromUtf8(texts::kRefused)
                .arg(plain(texts::kNameLabel).remove(u':'), toolkit::fromUtf8(*problem)));
        return;
    }
    sheet_.curves[static_cast<std::size_t>(row)].name = name;
    changed();
}

void SheetWindow::apply() {
    plot::Sheet next = sheet_;
    long double* targets[4] = {&next.window.xmin, &next.window.xmax, &next.window.ymin,
                               &next.window.ymax};
    // The reason is also the field's description, which a screen reader says as the
    // focus comes to it.
    auto refuse = [this](QLineEdit* field, const QString& reason) {
        say(toolkit::fromUtf8(texts::kRefused).arg(field->accessibleName(), reason));
        field->setAccessibleDescription(reason);
        field->setFocus();
    };
    for (QLineEdit* field :
         {bounds_[0], bounds_[1], bounds_[2], bounds_[3], xTick_, yTick_, title_, unit_, table_})
        field->setAccessibleDescription(QString());
    for (int i = 0; i < 4; ++i) {
        // A bound whose text is as it was shown keeps its exact value.
        if (bounds_[i]->text() == shownBounds_[i]) continue;
        const auto v = plot::readFloat(toolkit::toUtf8(bounds_[i]->text()), separator_);
        if (!v) return refuse(bounds_[i], toolkit::fromUtf8(plot::sheettexts::kNotANumber));
        *targets[i] = *v;
    }
    // Each axis alone first, so that the message names a bound of the axis at fault.
    const plot::SheetWindow& w = next.window;
    if (const auto problem = plot::windowProblem({w.xmin, w.xmax, 0, 1}))
        return refuse(bounds_[1], toolkit::fromUtf8(*problem));
    if (const auto problem = plot::windowProblem({0, 1, w.ymin, w.ymax}))
        return refuse(bounds_[3], toolkit::fromUtf8(*problem));
    next.windowSet = true;
    auto optionalNumber = [&](QLineEdit* field, std::optional<long double>& target,
                              std::string_view notPositive) {
        if (field->text().trimmed().isEmpty()) {
            target.reset();
            return true;
        }
        const auto v = plot::readFloat(toolkit::toUtf8(field->text()), separator_);
        if (!v) {
            refuse(field, toolkit::fromUtf8(plot::sheettexts::kNotANumber));
            return false;
        }
        if (!(*v > 0)) {
            refuse(field, toolkit::fromUtf8(notPositive));
            return false;
        }
        target = *v;
        return true;
    };
    if (!optionalNumber(xTick_, next.xTick, plot::sheettexts::kTickNotPositive) ||
        !optionalNumber(yTick_, next.yTick, plot::sheettexts::kTickNotPositive) ||
        !optionalNumber(unit_, next.unitCm, plot::sheettexts::kUnitNotPositive))
        return;
    next.title = toolkit::toUtf8(title_->text());
    // A table whose x values read as they were shown keeps its exact values.
    if (table_->text().trimmed().isEmpty()) {
        next.table.reset();
    } else if (table_->text() != shownTable_ || !next.table) {
        auto xs = plot::tableXs(toolkit::toUtf8(table_->text()), separator_);
        if (const auto* problem = std::get_if<std::string_view>(&xs))
            return refuse(table_, toolkit::fromUtf8(*problem));
        next.table = plot::SheetTable{std::move(std::get<std::vector<long double>>(xs)), 0, false};
    }
    if (next.table) {
        next.table->decimals = decimals_->value();
        next.table->blank = blank_->isChecked();
    }
    const auto layout = plot::layoutSheet(next, separator_);
    if (const auto* tooLarge = std::get_if<plot::UnitTooLarge>(&layout))
        return refuse(unit_, tooLargeText(*tooLarge));
    const plot::PageLayout& page = std::get<plot::PageLayout>(layout);
    for (const auto& [field, step, mmPerUnit] :
         {std::tuple{xTick_, next.xTick, page.scale.xMmPerUnit},
          std::tuple{yTick_, next.yTick, page.scale.yMmPerUnit}}) {
        if (step && !(static_cast<double>(*step) * mmPerUnit >= plot::kClosestTicksMm))
            return refuse(field, toolkit::fromUtf8(plot::sheettexts::kTickTooSmall));
    }
    const bool different = next.window != sheet_.window || next.xTick != sheet_.xTick ||
                           next.yTick != sheet_.yTick || next.unitCm != sheet_.unitCm ||
                           next.title != sheet_.title || next.table != sheet_.table;
    sheet_ = std::move(next);
    showFields();
    say(QString());
    if (different)
        changed();
    else
        refresh();
}

bool SheetWindow::haveCurves() {
    if (!sheet_.curves.empty()) return true;
    say(toolkit::fromUtf8(texts::kNothingToWrite));
    return false;
}

graphexport::SaveRequest SheetWindow::openRequest() const {
    graphexport::SaveRequest request = sheetSaver_.request();
    request.title = toolkit::fromUtf8(texts::kOpenTitle);
    return request;
}

void SheetWindow::setFileChoice(graphexport::FileSaver::FileChoice choice) {
    for (graphexport::FileSaver* saver : {&sheetSaver_, &pdfSaver_, &svgSaver_})
        saver->setFileChoice(choice);
    openChoice_ = std::move(choice);
}

// Every file of the sheet, saved or opened, starts the next question in its
// folder; once the sheet has a file, each save suggests its name and folder.
void SheetWindow::chosen(const QString& path) {
    const QString folder = QFileInfo(path_.isEmpty() ? path : path_).absolutePath();
    const QString base = path_.isEmpty() ? toolkit::fromUtf8(texts::kDefaultName)
                                         : QFileInfo(path_).completeBaseName();
    for (graphexport::FileSaver* saver : {&sheetSaver_, &pdfSaver_, &svgSaver_})
        saver->suggest(QDir(folder).filePath(base + u'.' + saver->request().types.front().suffix));
}

bool SheetWindow::saveSheet() {
    const QByteArray json = sheetJson(sheet_);
    QString written;
    if (!sheetSaver_.save(*this, [&](const QString& path) {
            written = path;
            chosen(path);
            return graphexport::Contents(json);
        }))
        return false;
    path_ = QFileInfo(written).absoluteFilePath();
    chosen(path_);
    modified_ = false;
    refresh();
    return true;
}

void SheetWindow::openSheet() {
    const std::optional<QString> path = openChoice_(*this, sheetSaver_.suggestion());
    if (!path) return;
    chosen(*path);
    openSheetFile(*path);
}

bool SheetWindow::openSheetFile(const QString& path) {
    auto read = readSheetFile(path);
    if (const auto* reason = std::get_if<QString>(&read)) {
        graphexport::tellFailure(*this, toolkit::fromUtf8(texts::kNotOpened),
                                 graphexport::fileLine(path), *reason);
        return false;
    }
    sheet_ = std::move(std::get<plot::Sheet>(read));
    path_ = QFileInfo(path).absoluteFilePath();
    chosen(path_);
    modified_ = false;
    showFields();
    say(QString());
    refresh();
    curves_->setCurrentRow(sheet_.curves.empty() ? -1 : 0);
    return true;
}

graphexport::Contents SheetWindow::pdfFile(const plot::PageLayout& page, const QString& path) {
    chosen(path);
    const std::optional<QByteArray> pdf =
        pdfDocument(page, toolkit::fromUtf8(sheet_.title.empty() ? texts::kTitle : sheet_.title));
    if (!pdf) return toolkit::fromUtf8(texts::kPageFailed);
    return *pdf;
}

bool SheetWindow::savePdfOver(QWidget& parent) {
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet_, separator_));
    return pdfSaver_.save(parent, [&](const QString& path) { return pdfFile(page, path); });
}

void SheetWindow::savePdf() {
    if (haveCurves()) savePdfOver(*this);
}

void SheetWindow::saveSvg() {
    if (!haveCurves()) return;
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet_, separator_));
    svgSaver_.save(*this, [&](const QString& path) {
        chosen(path);
        return graphexport::Contents(QByteArray::fromStdString(plot::sheetSvg(page)));
    });
}

void SheetWindow::print() {
    if (!haveCurves()) return;
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet_, separator_));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toolkit::fromUtf8(texts::kDefaultName));
    printer.setPageOrientation(page.widthMm > page.heightMm ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    const QString notPrinted = toolkit::fromUtf8(texts::kNotPrinted);
    graphexport::takeOverPrinting(preview, printer, notPrinted, [&] {
        if (savePdfOver(preview)) preview.accept();
    });
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        if (const auto failure = graphexport::printPage(
                *target, [&](QPagedPaintDevice& device) { return paintPage(device, page); }))
            graphexport::tellPrintFailure(preview, *target, notPrinted, *failure);
    });
    preview.exec();
}

void SheetWindow::copyPicture() {
    if (!haveCurves()) return;
    const auto page = std::get<plot::PageLayout>(plot::layoutSheet(sheet_, separator_));
    QGuiApplication::clipboard()->setImage(pageImage(page, page.content, kCopyDotsPerMm));
}

bool SheetWindow::mayClose() {
    if (!modified_) return true;
    switch (closeQuestion_(isVisible() ? *this : owner_)) {
        case CloseAnswer::Save:
            return saveSheet();
        case CloseAnswer::Discard:
            modified_ = false;
            return true;
        case CloseAnswer::Cancel:
            return false;
    }
    return false;
}

void attachWorksheet(QWidget& owner, graphexport::GraphCommands& commands,
                     std::function<const plot::DrawnCurve*()> shownCurve) {
    commands.contextMenu().addSeparator();
    QAction& open = commands.addCommand("Arbeitsblatt", toolkit::fromUtf8(texts::kOpenCommand),
                                        QKeySequence(Qt::CTRL | Qt::Key_B));
    QAction& add = commands.addCommand("ZumArbeitsblatt", toolkit::fromUtf8(texts::kAddCommand),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    auto* keeper = new Keeper(owner);
    QObject::connect(&open, &QAction::triggered, keeper, [keeper] { keeper->window().open(); });
    QObject::connect(&add, &QAction::triggered, keeper,
                     [keeper, shownCurve = std::move(shownCurve)] {
                         SheetWindow& window = keeper->window();
                         window.addShown(shownCurve());
                         window.open();
                     });
}

SheetWindow* worksheetOf(QWidget& owner) {
    auto* keeper =
        owner.findChild<Keeper*>(QStringLiteral("ArbeitsblattHalter"), Qt::FindDirectChildrenOnly);
    return keeper ? &keeper->window() : nullptr;
}

}  // namespace worksheet
