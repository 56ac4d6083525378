#pragma once

#include <functional>

#include <QPushButton>

// A push button that may show a picture (its glyph) in place of its caption, and whose click handler
// can be read, replaced and run by code: the panel that owns a button column sets the handlers, a
// dialog may replace one, and some operations run a button's handler directly, whether the button is
// shown or enabled. The handler gets the button as its sender. A failure in the handler is shown, never
// thrown into the event loop.
class BitmapButton : public QPushButton {
    Q_OBJECT
public:
    using Handler = std::function<void(QObject* sender)>;

    BitmapButton(const QString& caption, QWidget* parent);

    Handler OnClick;

    // Runs OnClick with this button as sender (nothing when no handler is set); failures are shown.
    void RunClick();
};
