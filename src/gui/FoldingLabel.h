#pragma once

#include <QLabel>
#include <functional>

namespace trinca {

// A label that shows only the first line of its text, cut with "…", until it is unfolded; the
// result bar's advice is read this way so that the bar leaves room for the form.
class FoldingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FoldingLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return full_; }
    void setFolded(bool folded);
    bool folded() const { return folded_; }
    // Whether the folded line leaves some of the text out.
    bool cut() const { return cut_; }
    // Runs when cut() changes, so that the owner shows or hides its "more" control.
    std::function<void()> onCutChanged;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void relayout();

    QString full_;
    bool folded_ = true;
    bool cut_ = false;
};

} // namespace trinca
