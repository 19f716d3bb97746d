// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>

#include "FunctionCommand.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "plot/coordinates.h"
#include "plot/functions.h"
#include "plot/functiontext.h"
#include "plot/grid.h"
#include "plot/readout.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"

// Builds the main window and turns its input into drawing. A coefficient change or Button1 first
// runs init, which sets up the shared PlotState and the surface from the four bound texts, and
// then draws the polynomial of the six spin edits. Button2 draws the helper grid over what is
// there, and mouse moves are translated through PlotState into the position caption. Drawing goes
// to surface_ and becomes visible when the paint box ksystem is refreshed. Messages about bad
// bounds or failed arithmetic share the label of the function text, so the order of the steps
// decides which text remains.
TMainProgram* MainProgram = nullptr;

namespace {

constexpr int kCoefficientMinimum = -100;
constexpr int kCoefficientMaximum = 100;

plot::Colour colourOf(const QColor& colour) {
    return colour.rgb() & 0xFFFFFFu;
}

// A label of fixed size. The substitute font runs a little wider than the one
// the layout was made for, so a caption that would be cut off widens its label.
QLabel* fixedLabel(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
    QLabel* label = toolkit::newLabel(parent, name, QString::fromUtf8(caption), geometry.topLeft());
    // The requested width is a minimum: 28 asked for and a caption measured at 31 give 31, while a
    // caption of 20 still gives 28. The height is taken as requested.
    label->resize(std::max(geometry.width(), label->width()), geometry.height());
    return label;
}

QLabel* sizedLabel(QWidget* parent, const char* name, const char* caption, const QPoint& at) {
    return toolkit::newLabel(parent, name, QString::fromUtf8(caption), at);
}

QLineEdit* boundEdit(QWidget* parent, const char* name, const char* text, const QPoint& at,
                     const char* role) {
    return toolkit::newEdit(parent, name, QString::fromLatin1(text), {at, QSize(50, 21)},
                            QString::fromLatin1(role));
}

// The edit and its arrows are announced too: the text by the coefficient's role.
toolkit::SpinEdit* coefficientEdit(QWidget* parent, const char* name, const QPoint& at,
                                   const char* role) {
    const QString named = QString::fromUtf8(role);
    auto* spin =
        toolkit::placed(new toolkit::SpinEdit(kCoefficientMinimum, kCoefficientMaximum, parent),
                        name, {at, QSize(50, 22)}, named);
    spin->editor()->setAccessibleName(named);
    spin->upButton()->setAccessibleName(QStringLiteral("Erhöhen"));
    spin->downButton()->setAccessibleName(QStringLiteral("Verringern"));
    return spin;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const QPoint& at) {
    return toolkit::newButton(parent, name, QString::fromUtf8(caption), {at, QSize(140, 25)});
}

// A popup is a window of its own and does not inherit the bar's font by itself.
QMenu* submenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(bar->font());
    return menu;
}

// Application-wide, so that the keys act from the modeless dialogs as well; while a
// modal window is open, Qt and the application object hold them back.
QAction* menuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& key) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(key);
    item->setShortcutContext(Qt::ApplicationShortcut);
    return item;
}

// show() does nothing for a window that is already open, so raise and activate bring it to the
// front when its command is chosen again.
void showModeless(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// Shows the surface on leaving its scope, also when a failure leaves it: what
// was drawn before the failure is on screen while the failure is reported.
class ShownOnExit {
public:
    explicit ShownOnExit(toolkit::PaintBox& box) : box_(box) {}
    ShownOnExit(const ShownOnExit&) = delete;
    ShownOnExit& operator=(const ShownOnExit&) = delete;
    // Runs during stack unwinding too, which is what covers the failure case.
    ~ShownOnExit() { box_.refresh(); }

private:
    // Not owned; the box must outlive the scope.
    toolkit::PaintBox& box_;
};

// The helper points go over whatever curve the surface shows, which stays shown.
class CurveKept {
public:
    // The generation is read here, before any drawing, so this object must be created ahead of the
    // first stroke. The destructor passes it on as the state the surface had when the curve was
    // last known to be shown.
    CurveKept(plot::ShownCurve& curve, const plot::Surface& surface)
        : curve_(curve), surface_(surface), before_(surface.generation()) {}
    CurveKept(const CurveKept&) = delete;
    CurveKept& operator=(const CurveKept&) = delete;
    ~CurveKept() { curve_.overdrawn(before_, surface_); }

private:
    plot::ShownCurve& curve_;
    const plot::Surface& surface_;
    const std::uint64_t before_;
};

}  // namespace

// MainProgram is dereferenced without a check, so the main window must exist and be assigned to it
// before any command can fail into this function.
void showInvalidFunction() {
    MainProgram->Lafunktion->setText(toolkit::fromUtf8(plot::messages::kInvalidFunction));
}

// The base form is already constructed when surface_ is initialised, so its palette can be asked
// for the button colour. In the body the controls and the menu must exist before the connect calls
// use their pointers; connecting afterwards also keeps signals sent while the controls are being
// set up away from the handlers.
TMainProgram::TMainProgram()
    : toolkit::MainForm("MainProgram",
                        toolkit::fromUtf8(plot::messages::kApplicationTitle) + u' ' +
                            toolkit::fromUtf8(plot::messages::kMakersNotice),
                        {522, 434}, toolkit::kMainFrame),
      surface_(colourOf(palette().color(QPalette::Button))) {
    setWindowIcon(QIcon(QStringLiteral(":/kurvato/icon.png")));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    createControls(*client);
    createMenu();
    connectMenu();
    connectControls();
    fixClientSize(*client);
    FormCreate();
}

// Every control is announced by its caption, or by its role where it shows none.
// The two readouts keep their changing text as their name, which Qt announces at
// every change; their role is their description.
void TMainProgram::createControls(QWidget& client) {
    ksystempanel = toolkit::placed(new QFrame(&client), "ksystempanel", {10, 10, 340, 340},
                                   QStringLiteral("Rahmen der Zeichenfläche"));
    ksystempanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without tracking Qt delivers mouse moves only while a button is held, and the panel needs
    // the plain ones to clear the position readout.
    ksystempanel->setMouseTracking(true);
    // Placed at 20 with a size of 301, the box ends at 321 of the panel's 340. The strip of 20
    // pixels on the left and top and 19 on the right and bottom belongs to the panel; the pointer
    // there is off the drawing.
    ksystem = toolkit::placed(new toolkit::PaintBox(surface_, ksystempanel), "ksystem",
                              {20, 20, 301, 301}, QStringLiteral("Zeichenfläche"));

    // Positions of the children count from the box's own corner: the right-hand edits start at 80
    // and are 50 wide, so they end at 130 of 140.
    Koordinatensystem = toolkit::newGroupBox(
        &client, "Koordinatensystem", QStringLiteral("Koordinatensystem"), {370, 10, 140, 130});
    Label1 = fixedLabel(Koordinatensystem, "Label1", "xmin:", {10, 20, 28, 17});
    Label2 = sizedLabel(Koordinatensystem, "Label2", "xmax:", {80, 20});
    Label3 = fixedLabel(Koordinatensystem, "Label3", "ymin", {10, 70, 21, 13});
    Label4 = fixedLabel(Koordinatensystem, "Label4", "ymax", {80, 70, 28, 13});
    // The bounds are kept as text only; they are read and checked when init runs, not while they
    // are typed.
    edxmin = boundEdit(Koordinatensystem, "edxmin", "-10", {10, 40}, "xmin");
    edxmax = boundEdit(Koordinatensystem, "edxmax", "10", {80, 40}, "xmax");
    edymin = boundEdit(Koordinatensystem, "edymin", "-10", {9, 90}, "ymin");
    edymax = boundEdit(Koordinatensystem, "edymax", "10", {80, 90}, "ymax");

    GroupBox1 = toolkit::newGroupBox(&client, "GroupBox1", QStringLiteral("Funktion"),
                                     {370, 155, 140, 195});
    Label5 = sizedLabel(GroupBox1, "Label5", "x^5", {10, 20});
    Label6 = sizedLabel(GroupBox1, "Label6", "x^4", {80, 20});
    Label7 = sizedLabel(GroupBox1, "Label7", "x^3", {10, 70});
    Label8 = sizedLabel(GroupBox1, "Label8", "x^2", {80, 70});
    Label9 = sizedLabel(GroupBox1, "Label9", "x", {14, 120});
    Label10 = sizedLabel(GroupBox1, "Label10", "a", {80, 120});
    spx5 = coefficientEdit(GroupBox1, "spx5", {10, 40}, "Koeffizient von x^5");
    spx4 = coefficientEdit(GroupBox1, "spx4", {80, 40}, "Koeffizient von x^4");
    spx3 = coefficientEdit(GroupBox1, "spx3", {10, 90}, "Koeffizient von x^3");
    spx2 = coefficientEdit(GroupBox1, "spx2", {80, 90}, "Koeffizient von x^2");
    spx = coefficientEdit(GroupBox1, "spx", {10, 140}, "Koeffizient von x");
    spa = coefficientEdit(GroupBox1, "spa", {80, 140}, "Konstante a");

    Button1 = button(&client, "Button1", "&Berechnen", {370, 360});
    Button2 = button(&client, "Button2", "&Hilfspunkte einblenden", {370, 395});
    // Stays off until initkurve has run, because the helper grid is drawn from the PlotState that
    // init sets up.
    Button2->setEnabled(false);

    Label11 = fixedLabel(&client, "Label11", "Funktion:", {10, 365, 47, 17});
    // An empty caption measures next to nothing, so the given 275 is what reserves the room for
    // later text.
    Lafunktion = fixedLabel(&client, "Lafunktion", "", {70, 365, 275, 17});
    Label12 = fixedLabel(&client, "Label12", "Position:", {10, 395, 40, 17});
    Laposition = fixedLabel(&client, "Laposition", "", {70, 395, 275, 17});
    Lafunktion->setAccessibleDescription(QStringLiteral("Funktionstext"));
    Laposition->setAccessibleDescription(QStringLiteral("Position"));

    // Panels and group boxes take no focus; what remains, in the order of each
    // parent in turn, is one chain.
    toolkit::chainTabOrder(
        {edxmin, edxmax, edymin, edymax, spx5, spx4, spx3, spx2, spx, spa, Button1, Button2});
}

void TMainProgram::createMenu() {
    MainMenu1 = menuBar();
    toolkit::named(MainMenu1, "MainMenu1", QStringLiteral("Hauptmenü"));
    Prog1 = submenu(MainMenu1, "Prog1", "&Programm");
    Optionen1 = menuItem(Prog1, "Optionen1", "&Optionen", Qt::Key_F10);
    AndereFunktionenplotten1 =
        menuItem(Prog1, "AndereFunktionenplotten1", "&Andere Funktionen plotten", Qt::Key_F2);
    SinusCosinusaddieren1 =
        menuItem(Prog1, "SinusCosinusaddieren1", "&Sinus/Cosinus addieren", Qt::Key_F3);
    AnderePolynomeplotten1 =
        menuItem(Prog1, "AnderePolynomeplotten1", "Andere &Polynome plotten", Qt::Key_F4);
    // An empty key sequence means no shortcut for this item.
    Beenden1 = menuItem(Prog1, "Beenden1", "&Beenden", QKeySequence());
    Hilfe1 = submenu(MainMenu1, "Hilfe1", "&?");
    Hilfe2 = menuItem(Hilfe1, "Hilfe2", "&Hilfe", Qt::Key_F1);
    Info1 = menuItem(Hilfe1, "Info1", "&Info", Qt::Key_F12);
}

void TMainProgram::connectMenu() {
    connect(Optionen1, &QAction::triggered, this, &TMainProgram::Optionen1Click);
    connect(AndereFunktionenplotten1, &QAction::triggered, this,
            &TMainProgram::AndereFunktionenplotten1Click);
    connect(SinusCosinusaddieren1, &QAction::triggered, this,
            &TMainProgram::SinusCosinusaddieren1Click);
    connect(AnderePolynomeplotten1, &QAction::triggered, this,
            &TMainProgram::AnderePolynomeplotten1Click);
    connect(Beenden1, &QAction::triggered, this, &TMainProgram::Beenden1Click);
    connect(Hilfe2, &QAction::triggered, this, &TMainProgram::Hilfe2Click);
    connect(Info1, &QAction::triggered, this, &TMainProgram::Info1Click);
}

// The four bound edits are not connected: a new bound takes effect with the next coefficient
// change or with Button1.
void TMainProgram::connectControls() {
    connect(spx5, &toolkit::SpinEdit::changed, this, &TMainProgram::spx5Change);
    connect(spx4, &toolkit::SpinEdit::changed, this, &TMainProgram::spx4Change);
    connect(spx3, &toolkit::SpinEdit::changed, this, &TMainProgram::spx3Change);
    connect(spx2, &toolkit::SpinEdit::changed, this, &TMainProgram::spx2Change);
    connect(spx, &toolkit::SpinEdit::changed, this, &TMainProgram::spxChange);
    connect(spa, &toolkit::SpinEdit::changed, this, &TMainProgram::spaChange);
    connect(Button1, &QPushButton::clicked, this, &TMainProgram::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMainProgram::Button2Click);
    connect(ksystem, &toolkit::PaintBox::mouseMoved, this, &TMainProgram::ksystemMouseMove);
    // A plain QFrame has no signal for mouse moves, so the panel's events are watched through
    // eventFilter.
    ksystempanel->installEventFilter(this);
}

// Highest power first, the constant last: x^2 + x + 1 gives {0, 0, 0, 1, 1, 1}. The function text
// and the drawn polynomial both take this order, so it must not change for one of them alone.
std::array<std::int32_t, 6> TMainProgram::coefficients() const {
    return {spx5->value(), spx4->value(), spx3->value(), spx2->value(), spx->value(), spa->value()};
}

// No coefficient can make the text fail; only memory running out while it is
// built or shown can. Then the label says so, and the change goes on with `init`.
void TMainProgram::funkrefresh() {
    try {
        Lafunktion->setText(toolkit::fromUtf8(plot::functionText(coefficients())));
    } catch (const std::bad_alloc&) {
        showInvalidFunction();
    }
}

// The text is written first because init and plotfunktion may replace it with a message in the
// same label; written last, it would hide that message. init must also precede the drawing, which
// relies on the bounds it sets.
void TMainProgram::coefficientChanged() {
    funkrefresh();
    initkurve();
    plotfunktion();
}

// All six handlers do the same: coefficients() reads every spin edit afresh, so none has to say
// which one changed.
void TMainProgram::spx5Change() {
    coefficientChanged();
}

void TMainProgram::spx4Change() {
    coefficientChanged();
}

void TMainProgram::spx3Change() {
    coefficientChanged();
}

void TMainProgram::spx2Change() {
    coefficientChanged();
}

void TMainProgram::spxChange() {
    coefficientChanged();
}

void TMainProgram::spaChange() {
    coefficientChanged();
}

// Refreshes after each single point, so the point shows at once at the price of a refresh per
// call.
void TMainProgram::plot(plot::Ext x, plot::Ext y, plot::Colour colour) {
    plot::plotPoint(PlotState, surface_, x, y, colour);
    ksystem->refresh();
}

// Reads the edits anew on every call and leaves parsing and checking to initPlot. Refused bounds
// are reported in the label; the refresh follows in either case. Nothing is returned, so the
// callers go on to their next step after a refusal as well.
void TMainProgram::init() {
    const std::string xmin = toolkit::toUtf8(edxmin->text());
    const std::string xmax = toolkit::toUtf8(edxmax->text());
    const std::string ymin = toolkit::toUtf8(edymin->text());
    const std::string ymax = toolkit::toUtf8(edymax->text());
    if (!plot::initPlot(PlotState, surface_, {xmin, xmax, ymin, ymax}))
        Lafunktion->setText(toolkit::fromUtf8(plot::messages::kInvalidBounds));
    ksystem->refresh();
}

void TMainProgram::initkurve() {
    init();
    Button2->setEnabled(true);
}

// Unlike a coefficient change this leaves the function text alone: the coefficients are the same,
// only the bounds may be new.
void TMainProgram::Button1Click() {
    initkurve();
    plotfunktion();
}

// An arithmetic failure ends here as a message in the label; other exceptions pass on to the
// caller.
void TMainProgram::plotfunktion() {
    try {
        plotkurve(plot::Polynomial5{coefficients()});
    } catch (const plot::ArithmeticError&) {
        showInvalidFunction();
    }
}

void TMainProgram::Beenden1Click() {
    QGuiApplication::quit();
}

void TMainProgram::Button2Click() {
    toolkit::reportingFailures([this] {
        // Destructors run in reverse order, so this object is declared first: kept settles the
        // curve's record, then the surface is refreshed. Both sit inside the lambda, so a failure
        // unwinds them before reportingFailures gets to handle it.
        const ShownOnExit shown(*ksystem);
        const CurveKept kept(shownCurve_, surface_);
        plot::drawHelperGrid(PlotState, surface_);
    });
}

// The paint box reports a failure of this handler itself.
void TMainProgram::ksystemMouseMove(int X, int Y) {
    const std::optional<std::string> caption =
        plot::positionCaption(PlotState, X, Y, toolkit::decimalSeparator());
    // Without a caption for this position the previous one stays in the label.
    if (!caption) return;
    const QString text = toolkit::fromUtf8(*caption);
    // Many neighbouring moves can give the same caption; the label is touched only when the text
    // differs.
    if (Laposition->text() != text) Laposition->setText(text);
}

// exec() runs the dialog modally and returns once it is closed, as for the help and the options;
// the three function dialogs are shown modeless, so the main window stays usable beside them.
void TMainProgram::Info1Click() {
    AboutBox->exec();
}

void TMainProgram::Hilfe2Click() {
    Hilfe->exec();
}

// Called from eventFilter when the pointer moves over the panel, where a position left in the
// label would no longer match the pointer.
void TMainProgram::ksystempanelMouseMove() {
    Laposition->setText(QString());
}

void TMainProgram::AndereFunktionenplotten1Click() {
    showModeless(*anderefunktionen);
}

void TMainProgram::SinusCosinusaddieren1Click() {
    showModeless(*anderefunktionen2);
}

void TMainProgram::AnderePolynomeplotten1Click() {
    showModeless(*anderepolynome);
}

// Nothing is redrawn here on return; a changed helper-point count is used when the grid is next
// drawn.
void TMainProgram::Optionen1Click() {
    optionen->exec();
}

// Gives the helper-point count its start value, so that the grid has one even if the options
// dialog is never opened.
void TMainProgram::FormCreate() {
    PlotState.hilfspunkte = 20;
}

// By default Qt ends the event loop only with the last visible window. The explicit quit ends it
// with this one, even while modeless dialogs are open, and lets run() go on to destroy the
// windows.
void TMainProgram::closeEvent(QCloseEvent* event) {
    toolkit::MainForm::closeEvent(event);
    QGuiApplication::quit();
}

// Only looks at the event and never consumes it: the base class decides the result, so the panel
// still gets its mouse moves. The check of watched keeps moves over other filtered objects from
// clearing the position.
bool TMainProgram::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ksystempanel && event->type() == QEvent::MouseMove) ksystempanelMouseMove();
    return toolkit::MainForm::eventFilter(watched, event);
}
