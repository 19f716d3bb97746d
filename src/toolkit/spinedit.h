// SPDX-License-Identifier: GPL-3.0-or-later
// A spin edit: a line edit with up and down arrow buttons whose value is its
// text read as a whole number. Not QSpinBox: typed values may leave the range,
// unreadable text reads as the minimum, and the change signal fires once per
// actual change of the text, whatever caused it.
#pragma once

#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QEvent;
class QKeyEvent;
class QResizeEvent;
class QToolButton;
class QTimer;

namespace toolkit {

class SpinEdit : public QWidget {
    Q_OBJECT

public:
    /// Starts with the text of 0, or of the nearer limit when 0 lies outside the range.
    SpinEdit(std::int32_t minimum, std::int32_t maximum, QWidget* parent = nullptr);
    ~SpinEdit() override;

    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }

    /// The text read by the integer parser; the minimum where it cannot be read.
    std::int32_t value() const;
    QString text() const;
    /// Sets the text; `changed` fires when it differs from the current text.
    void setText(const QString& text);

    /// The value read plus or minus one, limited to the range.
    void stepUp();
    void stepDown();

    QLineEdit* editor() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    /// Drives the repeat of a held arrow button: first after kRepeatDelayMs, then every
    /// kRepeatIntervalMs.
    QTimer* repeatTimer() const { return repeat_; }

    /// What a refused key does; the platform's beep unless replaced.
    void setBeep(std::function<void()> beep);

    QSize sizeHint() const override;

    /// Whether the key would type text that cannot belong to a number; such a
    /// key is refused with a beep.
    static bool refusesTyping(const QKeyEvent& key);

    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void editTextChanged(const QString& text);
    void step(int direction);
    /// True when the key was dealt with here and must not reach the line edit.
    bool handleKey(const QKeyEvent& key);
    void limitToRange();
    void startRepeat(QToolButton* button);
    void repeatStep();
    void stopRepeat();
    void placeButtons();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    QTimer* repeat_;
    std::int32_t minimum_;
    std::int32_t maximum_;
    QToolButton* held_ = nullptr;
    std::function<void()> beep_;
    /// The text of the last change, against which the next one is measured.
    QString shownText_;
};

}  // namespace toolkit
