#pragma once

#include "ui/kit/KitText.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;

namespace velmora {
class QyroResultView;

class HomeView;
class SettingsMenuField;

namespace homeparts {

// A small button of the kit with an optional symbol, running `action` on click.
SettingsSmallButton* smallButton(const QString& title, SettingsSmallButtonKind kind, const QString& symbol,
                                 std::function<void()> action);
// A wrapping caption in the inset colour on a rounded box (the page's notes).
QWidget* noteBox(const QString& text);
// A caption text in the secondary colour.
ThemedLabel* caption(const QString& text, ColorRef color = SystemColor::secondaryLabel);
// A hairline between two rows of a list, 15 px in from either side.
QWidget* rowDivider();

// A rounded surface in the inset colour (behind notes and segmented choices).
class InsetSurface : public QWidget {
    Q_OBJECT
public:
    explicit InsetSurface(double radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
};

// A borderless button that is only an assistant symbol (20 x 20 px).
class SymbolButton : public QAbstractButton {
    Q_OBJECT
public:
    SymbolButton(const QString& symbol, const QString& tooltip, std::function<void()> action,
                 QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    const QString& symbol() const { return symbol_; }
    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString symbol_;
    bool hovered_ = false;
};

// A small turning arc while something runs.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int edge, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    int angle_ = 0;
};

} // namespace homeparts

// The Overview's quick test: notice, action picker and Run, the input and the result. It lives as
// long as the page, so the typed text and the cursor survive every redraw; sync() re-reads the page.
class QuickTestView : public QWidget {
    Q_OBJECT
public:
    explicit QuickTestView(HomeView& home, QWidget* parent = nullptr);
    void sync();

    QPlainTextEdit* input() const { return input_; }
    QAbstractButton* runButton() const { return run_; }
    QAbstractButton* clearButton() const { return clear_; }
    QAbstractButton* stopButton() const { return stop_; }
    QAbstractButton* copyButton() const { return copy_; }
    QAbstractButton* editButton() const { return edit_; }
    ThemedLabel* counter() const { return counter_; }
    ThemedLabel* stateLine() const { return stateLine_; }
    ThemedLabel* footerLine() const { return footer_; }
    ThemedLabel* resultPlaceholder() const { return resultPlaceholder_; }
    QyroResultView* resultView() const { return resultView_; }
    QPlainTextEdit* resultEditor() const { return resultEditor_; }
    SettingsMenuField* actionPicker() const { return picker_; }
    QWidget* notice() const { return notice_; }

private:
    void rebuildPicker();
    void rebuildNotice();
    void syncResult();

    HomeView& home_;
    QWidget* noticeHolder_ = nullptr;
    QWidget* notice_ = nullptr;
    QWidget* pickerHolder_ = nullptr;
    SettingsMenuField* picker_ = nullptr;
    QAbstractButton* run_ = nullptr;
    QAbstractButton* clear_ = nullptr;
    ThemedLabel* counter_ = nullptr;
    QPlainTextEdit* input_ = nullptr;
    QLabel* inputPlaceholder_ = nullptr;
    homeparts::Spinner* spinner_ = nullptr;
    homeparts::SymbolButton* stop_ = nullptr;
    homeparts::SymbolButton* edit_ = nullptr;
    homeparts::SymbolButton* copy_ = nullptr;
    QStackedWidget* resultStack_ = nullptr;
    QyroResultView* resultView_ = nullptr;
    QPlainTextEdit* resultEditor_ = nullptr;
    ThemedLabel* resultPlaceholder_ = nullptr;
    ThemedLabel* stateLine_ = nullptr;
    ThemedLabel* footer_ = nullptr;
    QString shownText_;
    bool shownAsMarkdown_ = false;
    QString pickerKey_;
    int noticeKind_ = -1;
};

// The own endpoint's fields, status row, key buttons and the connection test.
class ServiceConnectionView : public QWidget {
    Q_OBJECT
public:
    explicit ServiceConnectionView(HomeView& home, QWidget* parent = nullptr);
    void sync();

private:
    HomeView& home_;
    QWidget* dot_ = nullptr;
    ThemedLabel* statusText_ = nullptr;
    QAbstractButton* saveKey_ = nullptr;
    QAbstractButton* testButton_ = nullptr;
};

} // namespace velmora
