#pragma once

#include <vector>

#include <QtGlobal>

class QWidget;
class VkSNMPRequest2Controls;

// A dialog that closes takes its status line with it. The outcome of a write that its requests told
// after the user asked it to close (the switch answered after the user's Escape, Close or the window's
// close; the dialog waited for it) is therefore told in the main window's status line as well
// (MainWindow.TellClosedWrite), naming the dialog by its caption without the switch address, and the
// switch. A request's last outcome counts; of several requests, the one told last comes last.
void TellWritesEndedAfterClose(const QWidget* dialog,
                               const std::vector<const VkSNMPRequest2Controls*>& requests,
                               qint64 closeAskedAt);
