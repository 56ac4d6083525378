#pragma once

class QWidget;
class VkSNMPRequest2Controls;

// Stops a read under way on a request (clears its Active flag) and lets window messages run until the
// request is no longer busy, at most for as long as the request's own time-out with its retries allows
// (plus a margin). The window being waited on is disabled meanwhile, so that nothing the user does can
// start another operation on the request or close the window under the wait. Returns true when the
// request is idle. Active stays cleared; callers that go on to write set it again.
bool StopAndWait(VkSNMPRequest2Controls& request, QWidget* window);
