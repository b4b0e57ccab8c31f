#pragma once

#include <QComboBox>

namespace trinca {

// A drop-down list whose closed box shows the chosen entry whole, on up to three lines, and
// whose open list shows every entry whole. An entry too long even for that loses letters from
// the middle of its last line, so that its end (the friction value of a surface, say) stays.
class ChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The open list is as wide as the box, never wider than the window.
    void showPopup() override;

    // The lines the closed box shows for a text in a width, at most three.
    static QStringList closedLines(const QString& text, const QFont& font, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect textRect(int width, int height) const;
};

} // namespace trinca
