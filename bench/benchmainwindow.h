#pragma once

#include "platform/promptservice.h"

#include <string>
#include <vector>

#include <QString>

class TMainForm;

// Answers every prompt with OK and prints its text on standard error, so that no box waits for a user.
class SilentPrompt final : public PromptService {
public:
    PromptResult Show(PromptKind kind, const QString& caption, const QString& text, PromptButtons buttons,
                      QWidget* parent) override;
};

// Writes the registry file and the device file that start the main window for the switch at 127.0.0.1 on
// that port into `folder`, makes it the working directory and returns the window's command-line
// parameters (v1, communities "public" and "private").
std::vector<std::string> PrepareMainWindowStart(const QString& folder, int port);

// Waits, processing events, until the front panel's first LED read has been painted; false when that
// took longer than the limit.
bool WaitForPaintedPanel(TMainForm& form, int limitMilliseconds);
