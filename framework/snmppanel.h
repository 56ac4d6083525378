#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QSplitter;
class TCtrlBtnPanel;
class TMsgPanel;
class VkSNMPRequest2Edits;

// The frame of every generic view: one request's panel with a status bar at the bottom, the button
// column at the right (behind a splitter the user can move) and one child control in the client area.
// It runs Refresh, Stop and Close for its request and sizes the form it fills. The request is never
// owned by the panel.
class TSNMPPanel : public QWidget {
    Q_OBJECT
public:
    // With a shared message panel the request reports there and the panel has none of its own.
    TSNMPPanel(QWidget* owner, TMsgPanel* sharedMsgPanel, VkSNMPRequest2Edits* request);

    // Makes the control the shown child (the previous one stays hidden in the client area) and sizes
    // the panel around it and the button column.
    void ShowChild(QWidget* control);
    // Sizes the form around the panel (client area 350 to 800 wide, at most 550 high), centres it on
    // the main window and lets the panel fill its parent.
    void FitHostForm(QWidget* form);

    void RefreshClick(QObject* sender);
    void CloseClick(QObject* sender);
    void StopClick(QObject* sender);

    QSize sizeHint() const override;

    VkSNMPRequest2Edits* Request = nullptr;
    TCtrlBtnPanel* Buttons = nullptr;
    QWidget* ClientPanel = nullptr;
    TMsgPanel* MsgPanel = nullptr;
    QPointer<QWidget> HostForm;
    QWidget* Child = nullptr;
    QSplitter* Splitter = nullptr;

    static constexpr int kSplitterWidth = 3;
    static constexpr int kMinFormWidth = 350;
    static constexpr int kMaxFormWidth = 800;
    static constexpr int kMaxFormHeight = 550;

private:
    void FillParent();

    QSize designSize_{0, 0};
};

// The request panel that shows a control (the nearest one among its parents), or null.
TSNMPPanel* HostPanel(const QWidget* control);
// That panel's button column, or null.
TCtrlBtnPanel* HostButtonColumn(const QWidget* control);
