#include "framework/autorefresh.h"

#include "framework/featurerequest.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"

AutoRefresh::AutoRefresh(QObject* parent, FeatureRequest* request, int milliseconds)
    : QObject(parent), request_(request) {
    timer_.setInterval(milliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { RunGuarded([this] { Tick(); }); });
}

void AutoRefresh::Start() {
    if (!request_->Closed()) {
        timer_.start();
    }
}

void AutoRefresh::Stop() {
    timer_.stop();
}

void AutoRefresh::Tick() {
    if (request_->Closed()) {
        Stop();
        return;
    }
    if (PromptOpenOver(parent())) {
        ++held_;
        return;
    }
    if (OnTick) {
        OnTick();
    }
    if (paused_ || request_->Closed()) {
        return;
    }
    if (request_->Busy != 0) {
        ++skipped_;
        return;
    }
    if (request_->StartRead()) {
        ++started_;
    }
}

#include "moc_autorefresh.cpp"
