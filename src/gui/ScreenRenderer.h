#pragma once

#include "base/Element.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace trinca {

class App;
class DocumentsFolder;
struct ScreenDef;

// Draws the application's current screen on widgets, one per element, named after it. Core
// changes are applied with the widgets' signals blocked, so drawing never comes back as a user
// event; what the user does goes to the core through its user entry points.
class ScreenRenderer : public QObject {
    Q_OBJECT
  public:
    ScreenRenderer(App& app, const DocumentsFolder& documents, QString imagesDir,
                   QObject* parent = nullptr);

    // Brings the widgets up to date. Returns a new page when the screen changed (the caller
    // shows it and disposes of the old one), else nullptr.
    QWidget* sync();
    QWidget* page() const { return page_; }
    // The bar the current page keeps at the bottom of the window, or nullptr; it belongs to the
    // page's screen and goes with it.
    QWidget* bar() const { return bar_; }
    // Opens the folded group that holds the element, as a user would tap its title. Returns
    // whether it had to open one.
    bool reveal(const std::string& name);

    // The widget that stands for the element on the page, or nullptr.
    QWidget* widget(const std::string& name) const;
    // The user chose this picture file for the screen's photo button.
    void photoChosen(const std::string& file);
    // The row buttons of a scrolling list, in the order shown.
    std::vector<QWidget*> rowWidgets(const std::string& name) const;

    // Runs after every user input the core has taken, so the window can redraw.
    std::function<void()> afterInput;
    // Runs when the user goes to a field or types in it, with the field's widget.
    std::function<void(QWidget*)> fieldActive;
    // Runs when the bar changed its size by itself (its advice unfolded), so the window fits it.
    std::function<void()> barChanged;
    // The fields whose error line appeared since the last call, in screen order.
    std::vector<std::string> takeNewErrors() { return std::exchange(newErrors_, {}); }

  private:
    struct Cell {
        std::string name;
        ElementKind kind;
        QWidget* cell = nullptr;
        QWidget* main = nullptr;
        QLabel* caption = nullptr;
        QLabel* hint = nullptr;
        QLabel* error = nullptr;
        QPushButton* more = nullptr; // unfolds a label of the bar
        QHBoxLayout* line = nullptr; // a field and the help buttons beside it
        bool besideField = false;    // a help button drawn as "?" beside its field
        std::string fold;
        std::vector<std::string> options;
        // Every row widget made for the list, shown or not, with the row each one stands for;
        // `shown` holds the ones on screen, in order.
        std::vector<QWidget*> rowPool;
        std::vector<Row> pooledRows;
        std::vector<QWidget*> shown;
        std::vector<Row> shownRows;
    };

    struct Fold {
        std::string id;
        QWidget* box = nullptr;
        QPushButton* header = nullptr;
        QWidget* body = nullptr;
        QString title;
    };

    QWidget* build();
    static QLabel* lineUnder(Cell& c, QLabel* Cell::*which);
    static QVBoxLayout* cellLayout(QWidget* cell);
    static void giveCell(Cell& c);
    Fold& fold(const std::string& id, QVBoxLayout* page);
    void setFoldOpen(Fold& f, bool open);
    Cell makeCell(const Element& e, QWidget* parent);
    void update(Cell& cell, const Element& e);
    void updateRows(Cell& cell, const Element& e);
    QWidget* makeRow(Cell& cell);
    void rowClicked(const std::string& list, QWidget* row);
    bool sameStructure() const;
    void forward(const std::function<void()>& action);
    void buttonPressed(const std::string& name);
    // A photo button asks for a picture file, as a phone's camera or chooser would.
    void choosePhoto(QWidget* from);
    const Element* element(const std::string& name) const;

    App& app_;
    const DocumentsFolder& documents_;
    QString imagesDir_;
    const ScreenDef* def_ = nullptr;
    QPointer<QWidget> page_;
    QPointer<QWidget> bar_;
    std::vector<Cell> cells_;
    std::vector<Fold> folds_;
    std::vector<std::string> newErrors_;
    unsigned long revision_ = ~0UL;
    unsigned long serial_ = 0;
    bool syncing_ = false;
};

} // namespace trinca
