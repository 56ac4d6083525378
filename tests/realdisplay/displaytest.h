#pragma once

#include "tests/common/dialogtest.h"
#include "tests/realdisplay/realdisplay.h"

#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class ReportListView;

// The SETs the switch received, one line each, their varbinds joined by ", ".
std::vector<std::string> PerSet(const std::vector<SimSet>& sets);

// Where the program delivered keys: every key press and release that reached a widget, with its window.
// A key the press guard refused never reaches one, so the witness sees what acted.
class KeyWitness : public QObject {
public:
    struct Seen {
        const QWidget* Window = nullptr;
        // The widget it reached (compared, never used: it may be gone).
        const QObject* Receiver = nullptr;
        QString Title;
        bool Press = false;
        int Key = 0;
        // Marked by Qt as a held key's repeat.
        bool AutoRepeat = false;
        // The X server's time when it was made.
        quint64 Stamp = 0;
    };

    void Clear() { seen_.clear(); }
    const std::vector<Seen>& All() const { return seen_; }
    // What reached a window other than `window`, one line each ("Return press in <title>").
    std::vector<std::string> ElsewhereThan(const QWidget* window) const;
    // The stamps of the presses, or the releases, of the key that reached the widget, not marked as
    // repeats by Qt.
    std::vector<quint64> UnmarkedAt(const QWidget* widget, int key, bool press) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Seen> seen_;
};

// The fixture of the tests on a real display: the shared dialog fixture (the program's session on the
// simulated switch, every feature dialog registered) with the main window's stand-in shown on the
// display, as the program's main window is, and a witness of where the keys went. Input goes through
// the X server only (ServerHands), never through the test library, whose own stamps would teach the
// press guard another clock.
class RealDisplayTest : public DialogTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The widget's window given the keyboard focus at the X server (and the program told so), then the
    // focus on the widget, as Tab puts it there.
    static void FocusOn(QWidget* widget);
    // Holds the key on the widget for heldMs, repeated as `repeats` says (the focus put there first, the
    // pointer left where it is), and waits until the key has been let go. Returns the server's time
    // just before it was let go.
    quint64 HoldOn(QWidget* widget, int key, ServerHands::Repeats repeats = ServerHands::Repeats::ByServer,
                   int heldMs = 1500);
    // Presses the key twice on the widget, gapMs apart (the focus put there first).
    void PressTwice(QWidget* widget, int key, int gapMs = 60);
    // The middle of the row whose first column reads `first`, on the screen; a null point when no row does.
    static QPoint RowOnScreen(ReportListView* list, const QString& first);
    // Waits until a SET has been logged and the program has handled what came after it, then a little
    // longer, so that a second write would have been logged too.
    bool SettleAfterSets(int limitMs = 10000);

    QWidget* MainWindow() const;

    KeyWitness keys_;

private:
    bool set_ = false;
};
