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
//
// A write that still waits its turn on a request (a read of it is out) when the dialog closes is not sent:
// it is dropped (VkSNMPRequest2Controls::DropWriteNotSent), as is one that a dialog found closed once its
// turn came, and the main window says that nothing was written, for the user pressed it and the dialog
// that would have told it is gone.
void TellWritesEndedAfterClose(const QWidget* dialog, const std::vector<VkSNMPRequest2Controls*>& requests,
                               qint64 closeAskedAt);

// A dialog of a list that is no dialog of its own (a list's Add or Edit dialog, whose write goes through
// the list's request) closed while its write waited its turn behind the list's read: the write is
// dropped, not sent, and the status line of the window the list stands in, which stays open, says that
// nothing was written, until the user's next press there. Returns whether a write was dropped.
bool DropWriteOfClosedRowDialog(const QWidget* dialog, VkSNMPRequest2Controls& request);
