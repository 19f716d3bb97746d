// A spin edit: a line edit with up and down arrow buttons whose value is its
// text read as a whole number. Not QSpinBox: typed values may leave the range,
// unreadable text reads as the minimum, and the change signal fires once per
// actual change of the text, whatever caused it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cstdint>

class QToolButton;
class QTimer;

namespace toolkit {

class SpinEdit : public QWidget {
    Q_OBJECT

public:
    SpinEdit(std::int32_t minimum, std::int32_t maximum, QWidget* parent = nullptr);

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

    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

signals:
    void changed();

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    std::int32_t minimum_;
    std::int32_t maximum_;
};

}  // namespace toolkit
