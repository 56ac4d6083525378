#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

class FeatureRequest;

// A timed refresh of one request (counter dialogs, the port chart's sampling): each tick starts a read
// of the request; a tick that finds the request busy (its read or a write still under way) is skipped,
// so reads never pile up. It stops with its dialog (TFeatureForm stops it when the dialog closes) and
// once the request is closed. A paused refresh keeps ticking without reading, so that what the dialog
// does on every tick (a clock) goes on. While a message box is open over its dialog (raised by the
// dialog, its request, or a dialog it owns) a tick does nothing at all: no read, no OnTick, so that no
// second box comes of the same event under the first.
class AutoRefresh : public QObject {
    Q_OBJECT
public:
    AutoRefresh(QObject* parent, FeatureRequest* request, int milliseconds);

    void Start();
    void Stop();
    bool Running() const { return timer_.isActive(); }
    void SetInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    int Interval() const { return timer_.interval(); }

    // While paused, ticks start no read.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    // Runs on every tick, paused or not, before the tick's read.
    std::function<void()> OnTick;
    // One tick as the timer gives it (tests drive the ticks themselves).
    void Tick();

    // The ticks that started a read, those skipped because the request was busy, and those held
    // because a message box was open over the dialog.
    int Started() const { return started_; }
    int Skipped() const { return skipped_; }
    int Held() const { return held_; }

private:
    QTimer timer_;
    FeatureRequest* request_ = nullptr;
    bool paused_ = false;
    int started_ = 0;
    int skipped_ = 0;
    int held_ = 0;
};
