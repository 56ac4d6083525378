#pragma once

#include <string>

class QWidget;

// The flag of a feature dialog that must not act before its read has ended: false from the start of each
// read that the dialog waits for until that read ends (with data, an error or a stop), or until the
// dialog's handler meets a failure before anything was sent. While it is false the handlers it guards
// answer with the dialog's own refusal text, and a dialog whose gate refuses closing stays open.
class DataCompleteGate {
public:
    DataCompleteGate(std::string refusal, bool refusesClose)
        : refusal_(std::move(refusal)), refusesClose_(refusesClose) {}

    bool Complete() const { return complete_; }
    void Begin() { complete_ = false; }
    void End() { complete_ = true; }

    // True when the data is complete; otherwise shows the refusal (a plain message box) and returns false.
    bool Pass(QWidget* parent) const;
    // The same test for closing, when the gate refuses closing.
    bool AllowsClose(QWidget* parent) const;

    const std::string& Refusal() const { return refusal_; }
    bool RefusesClose() const { return refusesClose_; }

private:
    std::string refusal_;
    bool refusesClose_ = false;
    bool complete_ = false;
};
