// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold in the windows after every input, whatever came before: the
// program speaks only its own messages, the polynomial dialog's edits agree with
// their bars, the grid button stays enabled once enabled, and the help text
// stays as it is. Also counts what the soak has reached.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace toolkit {
class SpinEdit;
}

namespace soak {

/// What the soak reached, so that a run can show it did more than idle.
struct Coverage {
    std::map<std::string, int> reports;     ///< texts of the default error report
    std::map<std::string, int> lafunktion;  ///< kinds of text seen in `Lafunktion`
    std::map<std::string, int> gridCounts;  ///< helper-point counts the grid ran with
    std::map<std::string, int> modals;      ///< modal windows opened
    int barChanges = 0;
    int countsAccepted = 0;
    int countsRefused = 0;
};

// A QObject only as the context of its connections: they end with it.
class WindowChecks : public QObject {
public:
    /// Watches the windows of the current window set; create it after them.
    /// Also takes every warning Qt gives meanwhile for a fault.
    WindowChecks();
    ~WindowChecks() override;
    WindowChecks(const WindowChecks&) = delete;
    WindowChecks& operator=(const WindowChecks&) = delete;

    /// Checks the state every input must leave behind.
    void afterEvent();

    /// A modal window has opened; `below` is the one that was open already, if any.
    void modalOpened(QWidget& modal, QWidget* below);

    /// Records a fault found outside these checks, such as an input handled too slowly.
    void fault(std::string what);
    /// A message from Qt: a warning or worse is a fault.
    void qtMessage(QtMsgType type, const QString& message);

    /// The faults found since the last call.
    std::vector<std::string> takeFaults();

    const Coverage& coverage() const { return coverage_; }

private:
    void checkButton2();
    void checkLafunktion();
    void checkLaposition();
    void checkOptionsMessage();
    void checkPolynomialRows();
    void checkHelpText();
    void checkReport(const QWidget& modal);
    /// A closed window keeps its texts, bar positions and place until it shows again.
    void checkKeptWhileHidden();
    void checkShownAsLeft(const QWidget& window);
    void barChanged(int row);
    void spinChanged(const toolkit::SpinEdit& spin);
    void focusChanged(const QWidget* old, const QWidget* now);
    void gridClicked();
    void okClicked();

    // What a window held when it was last seen hidden.
    struct Contents {
        QStringList texts;
        QList<int> positions;
        QPoint place;
        bool operator==(const Contents&) const = default;
    };
    static Contents contentsOf(const QWidget& window);

    QtMessageHandler previousHandler_;
    std::map<const QWidget*, Contents> hidden_;
    std::set<const QWidget*> everShown_;
    std::vector<std::string> faults_;
    Coverage coverage_;
    QString helpText_;
    /// The surface's generation when last looked at: a drawing since shows as a change.
    std::uint64_t generationSeen_ = 0;
    bool button2Enabled_ = false;
    bool lafunktionWritten_ = false;
    bool countRefused_ = false;
};

}  // namespace soak
