#pragma once

#include "main/frontpanellayout.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

class QLabel;
class VkSNMPRequest2Edits;
class VkSNMPRequest2Leds;

// The front panel of a switch model as the main window shows it: the model's front picture with one
// indicator panel over every LED and port socket, each holding the coloured shape that its LED request
// paints. The two models' forms differ only by their layout and by what they do when shown and closed.
class TFrontPanelForm : public QWidget {
public:
    // Built from the model's layout; no request exists yet. Status lines of the LED request will go to
    // `statusPanel` (the main window's status panel 0).
    TFrontPanelForm(QWidget* owner, FrontModel model, QLabel* statusPanel);
    // Stops the LED request's polling (every LED dark) and frees both requests.
    ~TFrontPanelForm() override;

    // Builds the media read and the LED request, binds every indicator, decides the combo ports' LEDs by
    // the media read and starts polling every five seconds. A failure ends it quietly with what was bound
    // so far; the LED request, when it exists, still reports to the status panel.
    void SetupLeds();

    const FrontPanelLayout& Layout() const { return layout_; }
    // The indicator panel of that name, or null.
    QWidget* Panel(std::string_view name) const;

    QLabel* Image1 = nullptr;
    // Holds the hexadecimal text of the LED status string after the media read.
    QLabel* portspeedled = nullptr;

    std::unique_ptr<VkSNMPRequest2Leds> LedRequest;
    std::unique_ptr<VkSNMPRequest2Edits> MediaRequest;

protected:
    // Stops polling, and frees the LED request; with waitForReply, first lets a read in flight end.
    void ReleaseLedRequest(bool waitForReply);

    const FrontPanelLayout& layout_;
    QPointer<QLabel> statusPanel_;

private:
    void Bind(const LedBinding& binding);
    void DetectMedia();

    std::map<std::string, QWidget*, std::less<>> panels_;
};
